/*
 * Holds the record checks that depend on dates, number parsing or paths. A check returns silently
 * when the value is usable and otherwise ends in Fail, which throws.
 */
#include "base/record_check.h"

#include <string>

#include "base/date_time.h"
#include "base/numbers.h"
#include "base/safe_path.h"

namespace tessaly::base {

void RecordCheck::UnixSeconds(std::int64_t seconds, std::string_view field) const {
  Within(seconds, DateTime::MinValue().ToUnixSeconds(), DateTime::MaxValue().ToUnixSeconds(), field);
}

void RecordCheck::PackedDate(std::int64_t packed, std::string_view field) const {
  try {
    // The decoding itself is the test, so its result is dropped.
    DateTime::FromBinary(packed);
  } catch (const ArgumentOutOfRangeError&) {
    Fail(field);
  }
}

void RecordCheck::PackedDate(std::string_view text, std::string_view field) const {
  const std::optional<std::int64_t> packed = ParseInt64(text);
  // Throws when the text is no number, so the dereference below needs no test.
  Require(packed.has_value(), field);
  PackedDate(*packed, field);
}

void RecordCheck::FileName(std::string_view name, std::string_view field) const {
  Require(name.empty() || SafePath("folder", name).has_value(), field);
}

void RecordCheck::Fail(std::string_view field) const {
  throw DamagedRecordError("The stored " + TypeName(_record) + " holds an impossible " + std::string(field));
}

}  // namespace tessaly::base
