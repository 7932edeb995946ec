#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "presentation/localization/providers/localization_providers.h"
#include "storage/serializer/schema.h"

// The texts of one language are stored in one of two forms. The game's own are a serializer container of the records
// below. A feature's are JSON: {"LocalizationList": [{"Key": "common_ok", "Value": "OK"}, ...]}.

namespace tessaly::presentation {

struct LocalizationItem {
  /// The container stores an empty key as an absent one.
  std::optional<std::string> Key;
  std::string Value;

  void Describe(base::Fields& fields);
  bool operator==(const LocalizationItem& other) const { return Key == other.Key; }

  using Schema =
      storage::RecordSchema<storage::ZorSerializerClassAttribute<2>, storage::Field<1, &LocalizationItem::Key>,
                            storage::Field<2, &LocalizationItem::Value>>;
};

struct LocalizationData {
  /// The container stores an empty list as an absent one.
  std::optional<std::vector<LocalizationItem>> LocalizationList = std::vector<LocalizationItem>();

  // Filled in by parsing, and not stored.
  TextsByKey LocalizationDictionary;
  bool IsArabic = false;
  bool IsDefault = false;

  void Describe(base::Fields& fields);

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>,
                                       storage::Field<1, &LocalizationData::LocalizationList>>;
};

using LocalizationItemGeneratedClass = storage::GeneratedClassV1<LocalizationItem>;
using LocalizationDataGeneratedClass = storage::GeneratedClassV1<LocalizationData>;
using LocalizationDataGeneratedContainer = storage::GeneratedContainerV1<LocalizationData>;

/// The container as it is. The serializer reports what it cannot read.
struct LocalizationDataSerializer {
  static base::Bytes Serialize(const LocalizationData& data);
  static bool TryDeserialize(base::ByteView bytes, std::shared_ptr<LocalizationData>& data);
};

struct LocalizationDataSerializerFacade : LocalizationDataSerializer {
  /// Also throws `base::FormatError` for a readable container without a list.
  static bool TryDeserialize(base::ByteView bytes, std::shared_ptr<LocalizationData>& data);
};

/// Turns either form into data with its dictionary. An absent or repeated key spoils the whole file.
struct LocalizationTextFileUtils {
  static bool TryParse(std::string_view text, bool isArabic, bool isDefault, std::shared_ptr<LocalizationData>& result,
                       std::string& error);
  static bool TryParse(base::ByteView bytes, bool isArabic, bool isDefault, std::shared_ptr<LocalizationData>& result,
                       std::string& error);
};

}  // namespace tessaly::presentation
