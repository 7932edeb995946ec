#pragma once

#include <optional>
#include <string>

#include "base/guard.h"

namespace tessaly::ui {

struct ZorPopupButtonData {
  std::string ButtonTextKey;
  /// The button does not close the popup: this decides.
  base::Action ButtonClick;
};

/// What the generic popup says and does. Texts are given by their keys.
struct ZorPopupData {
  using Button = std::optional<ZorPopupButtonData>;

  // Without a `backButtonClick`, the back key does what the first button does.
  ZorPopupData(std::string titleKey, std::string textKey, std::string screenId, Button button1Data,
               Button button2Data = {}, bool overrideSorting = false, int sortingOrder = 0);
  ZorPopupData(std::string titleKey, std::string textKey, std::string screenId, Button button1Data, Button button2Data,
               base::Action backButtonClick);
  ZorPopupData(std::string titleKey, std::string textKey, std::string screenId, Button button1Data, Button button2Data,
               bool overrideSorting, int sortingOrder, base::Action backButtonClick);

  std::string TitleKey;
  std::string TextKey;
  std::string ScreenId;
  Button Button1Data;
  Button Button2Data;
  bool OverrideSorting;
  int SortingOrder;
  base::Action BackButtonClick;
};

}  // namespace tessaly::ui
