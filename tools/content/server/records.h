#pragma once

#include <span>
#include <string_view>

#include "base/bytes.h"
#include "base/strict_read.h"
#include "content/builder.h"

namespace tessaly::content {

struct Source;

/// A record that a YAML source may name with its key "record", written with the record's own generated container.
struct RecordKind {
  std::string_view name;
  /// Throws `base::ValueError` at the field that the record does not know, or cannot read.
  base::Bytes (*write)(const base::Value& fields);
};

/// The kind of a record whose `Describe` names its fields as its sources do, such as
/// `RecordKindOf<presentation::LocalizationDataGeneratedContainer>("LocalizationData")`.
template <class Container>
constexpr RecordKind RecordKindOf(std::string_view name) {
  return {name, [](const base::Value& fields) {
            return Container::SerializeContainer(base::ReadStrictly<typename Container::Record>(fields));
          }};
}

/// The records of the game's server content. A new one is a line in records.cpp.
std::span<const RecordKind> GameRecordKinds();

/// The container of a source "NAME.record.yaml": its key "record" names the kind, and its other keys are the
/// record's fields. Throws `base::ValueError` at the file and line of what is wrong.
base::Bytes WriteRecord(const Source& source, std::span<const RecordKind> kinds);

/// Makes each "server/.../NAME.record.yaml" that is in no package the file "server/.../NAME".
Step BuildRecords(std::span<const RecordKind> kinds = GameRecordKinds());

}  // namespace tessaly::content
