/*
 * Turns YAML files of the server folder into the bytes of records. BuildRecords makes a step that
 * claims the record files; for each one, WriteRecord finds the kind that the file names and lets
 * it write the fields.
 */
#include "content/server/records.h"

#include <algorithm>

#include "content/documents/overrides.h"
#include "content/project/project.h"
#include "preparation_event/records/containers.h"
#include "presentation/localization/files/localization_data.h"
#include "storage/serializer/generated.h"

namespace tessaly::content {
namespace {

constexpr std::string_view kRecordSuffix = ".record.yaml";

// The text is what a file gives under `record`; WriteRecord takes the first kind whose name
// matches, so names must differ.
constexpr RecordKind kGameRecords[] = {
    RecordKindOf<presentation::LocalizationDataGeneratedContainer>("LocalizationData"),
    RecordKindOf<preparation_event::EventBalanceGeneratedContainer>("EventBalance"),
    RecordKindOf<preparation_event::PreparationEventSpecificConfigGeneratedContainer>("PreparationEventSpecificConfig"),
};

}  // namespace

std::span<const RecordKind> GameRecordKinds() {
  return kGameRecords;
}

base::Bytes WriteRecord(const Source& source, std::span<const RecordKind> kinds) {
  base::Value fields = source.ReadYaml();
  if (!fields.IsMap()) source.Fail(1, "a record is a map of its fields, with the key \"record\" naming its kind");
  const std::optional<base::Value> name = TakeMember(fields, "record");
  if (!name) source.Fail(1, "a record names its kind with the key \"record\"");
  const auto kind = std::ranges::find(kinds, name->AsText(), &RecordKind::name);
  if (kind == kinds.end()) {
    std::string known;
    for (const RecordKind& each : kinds) known += (known.empty() ? "" : ", ") + std::string(each.name);
    throw base::ValueError("unknown record '" + name->AsText() + "' (known: " + known + ")", name->Origin());
  }
  return kind->write(fields);
}

Step BuildRecords(std::span<const RecordKind> kinds) {
  // Captures the span and not the kinds, so their array must outlive the step; kGameRecords lasts
  // as long as the program.
  return [kinds](Project& project) {
    for (const Source& source : project.Claim("server/*" + std::string(kRecordSuffix))) {
      // One Try for each file, so a bad record does not keep the others from being built.
      project.Try(source.Origin(), [&] {
        if (source.path.find(".zvr/") != std::string::npos) {
          source.Fail(1, "a package's record is built with its package, whose step runs before this one");
        }
        // The claimed pattern ends in the suffix, so there is always enough to cut:
        // `server/a.bin.record.yaml` makes `server/a.bin`.
        const std::string path = source.path.substr(0, source.path.size() - kRecordSuffix.size());
        project.AddFile(path, std::string(base::AsText(WriteRecord(source, kinds))));
      });
    }
  };
}

}  // namespace tessaly::content
