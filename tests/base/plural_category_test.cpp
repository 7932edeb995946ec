#include <gmock/gmock.h>

#include <limits>

#include "base/plural_category.h"

namespace tessaly::base {
namespace {

// Counts past 32 bits take the category of their own number, not of what is left of it in 32 bits (2^32 + 1 is no
// "one" in English, nor is 2^32 + 2 a "two" in Arabic).
TEST(PluralCategory, OfEveryCountItsOwn) {
  constexpr std::int64_t kTwoTo32 = std::int64_t{1} << 32;
  const struct {
    const char* language;
    std::int64_t count;
    const char* category;
  } cases[] = {
      {"en", 1, "one"},
      {"en", 2, "other"},
      {"en", -1, "one"},
      {"en", kTwoTo32 + 1, "other"},
      {"en", std::numeric_limits<std::int64_t>::min(), "other"},
      {"de", 1, "one"},
      {"ar", 0, "zero"},
      {"ar", 2, "two"},
      {"ar", 103, "few"},
      {"ar", 111, "many"},
      {"ar", kTwoTo32 + 2, "many"},
      {"ar", -(kTwoTo32 + 2), "many"},
      {"ar", 100 * kTwoTo32 + 3, "few"},
      {"fr", 3'000'000'000, "many"},
      {"fr", 1'000'001, "other"},
      {"xx", 1, "other"},
  };
  for (const auto& [language, count, category] : cases) {
    EXPECT_EQ(PluralCategory(language, count), category) << language << " " << count;
  }
}

}  // namespace
}  // namespace tessaly::base
