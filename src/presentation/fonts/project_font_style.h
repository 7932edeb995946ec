/*
 * Defines the text roles that key a font lookup and gives the same list to the name macro; the two
 * lists have to change together.
 */
#pragma once

#include "base/enum_names.h"

namespace tessaly::presentation {

/// The roles by which labels ask for a font, a size and spacings.
enum class ProjectFontStyle {
  // Its value is zero, so a value-initialized style is this one; `TextFont::Style` and a label's
  // style also start from it.
  BodyDefault,
  BodyBold,
  BodyItalic,
  BodyBoldItalic,
  BodyBlack,
  CalloutDefault,
  CalloutBold,
  CalloutItalic,
  CalloutBoldItalic,
  CalloutBlack,
  Caption1Default,
  Caption1Bold,
  Caption1Italic,
  Caption1BoldItalic,
  Caption2Default,
  Caption2Bold,
  Caption2Italic,
  Caption2BoldItalic,
  // The families are uneven, so a variant cannot be computed by offset: `BodyDefault` + 1 is
  // `BodyBold`, but this one, 18, + 1 is `FootnoteDefault`.
  Caption3Medium,
  FootnoteDefault,
  FootnoteBold,
  FootnoteItalic,
  FootnoteBoldItalic,
  FootnoteMedium,
  LargeTitleDefault,
  LargeTitleBold,
  ExtraTitleBold,
  HeadlineBold,
  HeadlineBoldItalic,
  SubheadlineDefault,
  SubheadlineBold,
  SubheadlineItalic,
  SubheadlineBoldItalic,
  Title1Default,
  Title1Bold,
  Title2Default,
  Title2Bold,
  Title3Default,
  Title3Bold
};
TESSALY_ENUM_NAMES(ProjectFontStyle, BodyDefault, BodyBold, BodyItalic, BodyBoldItalic, BodyBlack, CalloutDefault,
                   CalloutBold, CalloutItalic, CalloutBoldItalic, CalloutBlack, Caption1Default, Caption1Bold,
                   Caption1Italic, Caption1BoldItalic, Caption2Default, Caption2Bold, Caption2Italic,
                   Caption2BoldItalic, Caption3Medium, FootnoteDefault, FootnoteBold, FootnoteItalic,
                   FootnoteBoldItalic, FootnoteMedium, LargeTitleDefault, LargeTitleBold, ExtraTitleBold, HeadlineBold,
                   HeadlineBoldItalic, SubheadlineDefault, SubheadlineBold, SubheadlineItalic, SubheadlineBoldItalic,
                   Title1Default, Title1Bold, Title2Default, Title2Bold, Title3Default, Title3Bold)

}  // namespace tessaly::presentation
