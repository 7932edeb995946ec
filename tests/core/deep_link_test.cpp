#include <gtest/gtest.h>

#include "core/links/deep_link.h"

namespace tessaly::test {
namespace {

using core::DeepLink;

struct LinkCase {
  const char* text;
  /// Empty for a text that is no deep link; otherwise the parse written back by `ToString`.
  const char* parsed;
  const char* scheme = "";
  const char* target = "";
};

class DeepLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(DeepLinks, ParseAsTheFeaturesExpect) {
  const LinkCase& link = GetParam();
  const std::optional<DeepLink> parsed = DeepLink::Parse(link.text);
  EXPECT_EQ(DeepLink::IsDeepLink(link.text), parsed.has_value());
  if (std::string_view(link.parsed).empty()) {
    EXPECT_FALSE(parsed);
    return;
  }
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToString(), link.parsed);
  EXPECT_EQ(parsed->Scheme(), link.scheme);
  EXPECT_EQ(parsed->Target(), link.target);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeepLinks,
    testing::Values(
        LinkCase{"app://liveops?eventid=12&eventtype=themed", "app://liveops?eventid=12&eventtype=themed", "app",
                 "liveops"},
        LinkCase{"APP://LiveOps?EventId=12&EventType=Themed", "app://liveops?eventid=12&eventtype=themed", "app",
                 "liveops"},
        LinkCase{"tessaly://tournaments", "tessaly://tournaments", "tessaly", "tournaments"},
        LinkCase{"myapp://event?EventId=17", "myapp://event?eventid=17", "myapp", "event"},
        // A bare "?" or none: no parameters at all.
        LinkCase{"app://liveops?", "app://liveops", "app", "liveops"},
        // A name without "=" or with nothing after it has an empty value; a piece starting with "=" is skipped.
        LinkCase{"app://x?a&=b&c=", "app://x?a=&c=", "app", "x"},
        LinkCase{"app://x?k=a=b", "app://x?k=a=b", "app", "x"},
        // A repeated name keeps its first value; empty pieces do no harm.
        LinkCase{"app://x?id=1&&id=2&", "app://x?id=1&=", "app", "x"},
        // A "?" in front of the target does not cut it, nor start the parameters.
        LinkCase{"a?b://liveops?id=3", "a?b://liveops?id=3", "a?b", "liveops"},
        LinkCase{"a?b://liveops", "a?b://liveops", "a?b", "liveops"},
        // Schemes made only of h, t, p and s are web links.
        LinkCase{"https://example.org/liveops", ""}, LinkCase{"http://example.org", ""}, LinkCase{"app://", ""},
        LinkCase{"liveops", ""}, LinkCase{"", ""}));

TEST(DeepLink, GivesParametersByNameAndNothingForAMissingOne) {
  const auto link = DeepLink::Parse("tessaly://preparation?EventId=12&flag");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->Parameter("eventid"), "12");
  EXPECT_EQ(link->Parameter("flag"), "");
  EXPECT_EQ(link->Parameter("EventId"), std::nullopt);
  EXPECT_EQ(DeepLink::Parse("tessaly://preparation")->Parameter("eventid"), std::nullopt);
}

}  // namespace
}  // namespace tessaly::test
