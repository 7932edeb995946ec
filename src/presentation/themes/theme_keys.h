#pragma once

#include <string_view>

#include "base/enum_names.h"

namespace tessaly::presentation {

/// The colours that every theme has. A key is the name of the value.
enum class CommonThemeColor {
  None = 0,
  MainColor = 10,
  Separator,
  Background = 30,
  Background2,
  Label = 50,
  Label2,
  Label3,
  Label4,
  CalloutText,
  ZorBlue = 70,
  ZorGray,
  ZorOrange,
  ZorGreen,
  ZorRed,
  ZorPink,
  ZorIndigo,
  ZorYellow,
  ZorGray1 = 90,
  ZorGray2,
  ZorGray3,
  ZorGray4,
  ZorGray5,
  BackgroundTransparent = 110,
};
TESSALY_ENUM_NAMES(CommonThemeColor, None, MainColor, Separator, Background, Background2, Label, Label2, Label3, Label4,
                   CalloutText, ZorBlue, ZorGray, ZorOrange, ZorGreen, ZorRed, ZorPink, ZorIndigo, ZorYellow, ZorGray1,
                   ZorGray2, ZorGray3, ZorGray4, ZorGray5, BackgroundTransparent)

enum class CommonThemeSprite { None = 0, Background = 30, Background2 };
TESSALY_ENUM_NAMES(CommonThemeSprite, None, Background, Background2)

/// The domains for `Fields::Key`, by which the content builder refuses a key that no theme has.
namespace ThemedKeyType {
inline constexpr std::string_view kColor = "theme colour";
inline constexpr std::string_view kSprite = "theme sprite";
inline constexpr std::string_view kState = "theme state";
}  // namespace ThemedKeyType

}  // namespace tessaly::presentation
