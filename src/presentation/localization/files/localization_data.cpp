/*
 * Turns JSON or a serializer container into texts with a dictionary by key. Each form has its own
 * reader, and both end in one shared step that fills the dictionary, sets the flags and turns a
 * thrown `base::Error` into a message. The inner helpers therefore throw, while `TryParse` returns
 * false.
 */
#include "presentation/localization/files/localization_data.h"

#include "base/json.h"
#include "storage/serializer/generated.h"

namespace tessaly::presentation {
namespace {

using Data = std::shared_ptr<LocalizationData>;

void RequireList(const Data& data) {
  if (!data || !data->LocalizationList) throw base::FormatError("The file has no list of texts");
}

void FillDictionary(LocalizationData& data) {
  // The list is dereferenced unchecked, so `RequireList` must have passed first.
  for (const LocalizationItem& item : *data.LocalizationList) {
    if (!item.Key) throw base::FormatError("A text has no key");
    // `emplace` leaves an existing entry alone and reports false, which is how a second
    // "common_ok" is noticed.
    if (!data.LocalizationDictionary.emplace(*item.Key, item.Value).second) {
      throw base::FormatError("The key occurs twice: " + *item.Key);
    }
  }
}

/// `read` gives null for a container that the serializer refuses.
template <class Read>
bool Parse(Read read, bool isArabic, bool isDefault, Data& result, std::string& error) {
  result = nullptr;
  error.clear();
  try {
    if (const Data data = read()) {
      FillDictionary(*data);
      data->IsArabic = isArabic;
      data->IsDefault = isDefault;
      // Assigned last, so a file that fails halfway leaves `result` null rather than partly
      // filled.
      result = data;
    } else {
      error = "Can't deserialize bytes with zor serializer";
    }
  } catch (const base::Error& failure) {
    error = base::DescribeError(failure);
  }
  return result != nullptr;
}

}  // namespace

void LocalizationItem::Describe(base::Fields& fields) {
  fields.Optional("Key", Key);
  fields.Optional("Value", Value);
}

void LocalizationData::Describe(base::Fields& fields) {
  fields.Optional("LocalizationList", LocalizationList);
}

base::Bytes LocalizationDataSerializer::Serialize(const LocalizationData& data) {
  return LocalizationDataGeneratedContainer::SerializeContainer(data);
}

bool LocalizationDataSerializer::TryDeserialize(base::ByteView bytes, Data& data) {
  return LocalizationDataGeneratedContainer::DeserializeContainerSafe(bytes, data);
}

bool LocalizationDataSerializerFacade::TryDeserialize(base::ByteView bytes, Data& data) {
  // False stands for a container that was refused; one that was read but has no list throws
  // instead.
  if (!LocalizationDataSerializer::TryDeserialize(bytes, data)) return false;
  RequireList(data);
  return true;
}

bool LocalizationTextFileUtils::TryParse(std::string_view text, bool isArabic, bool isDefault, Data& result,
                                         std::string& error) {
  const auto read = [&] {
    const Data data = std::make_shared<LocalizationData>();
    // The member starts as an empty list, which would hide that the JSON has none. After the
    // reset, {} is rejected, while {"LocalizationList": []} is a valid file without texts.
    data->LocalizationList.reset();
    base::ReadContext context;
    base::FromValue(base::ParseJson(text), *data, context);
    RequireList(data);
    return data;
  };
  return Parse(read, isArabic, isDefault, result, error);
}

bool LocalizationTextFileUtils::TryParse(base::ByteView bytes, bool isArabic, bool isDefault, Data& result,
                                         std::string& error) {
  const auto read = [&] {
    Data data;
    // The returned flag is not needed, since `Parse` recognizes a refusal by the null data.
    LocalizationDataSerializerFacade::TryDeserialize(bytes, data);
    return data;
  };
  return Parse(read, isArabic, isDefault, result, error);
}

}  // namespace tessaly::presentation
