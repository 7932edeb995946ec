/*
 * Builds the popup's data through one full constructor, to which the two shorter ones delegate
 * after filling in what the caller left out.
 */
#include "ui/popups/zor_popup_data.h"

namespace tessaly::ui {

// `button1Data` is passed on as a copy because the last argument still reads it, and C++ does not
// fix the order in which arguments are evaluated. With no first button, the back action is null.
ZorPopupData::ZorPopupData(std::string titleKey, std::string textKey, std::string screenId, Button button1Data,
                           Button button2Data, bool overrideSorting, int sortingOrder)
    : ZorPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), button1Data, std::move(button2Data),
                   overrideSorting, sortingOrder, button1Data ? button1Data->ButtonClick : nullptr) {}

// A caller that names its own back action here gets no sorting override, with order 0.
ZorPopupData::ZorPopupData(std::string titleKey, std::string textKey, std::string screenId, Button button1Data,
                           Button button2Data, base::Action backButtonClick)
    : ZorPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1Data),
                   std::move(button2Data), false, 0, std::move(backButtonClick)) {}

ZorPopupData::ZorPopupData(std::string titleKey, std::string textKey, std::string screenId, Button button1Data,
                           Button button2Data, bool overrideSorting, int sortingOrder, base::Action backButtonClick)
    : TitleKey(std::move(titleKey)),
      TextKey(std::move(textKey)),
      ScreenId(std::move(screenId)),
      Button1Data(std::move(button1Data)),
      Button2Data(std::move(button2Data)),
      OverrideSorting(overrideSorting),
      SortingOrder(sortingOrder),
      BackButtonClick(std::move(backButtonClick)) {}

}  // namespace tessaly::ui
