#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/ref.h"
#include "ui/popups/zor_popup_data.h"

namespace tessaly::ui {

class IWindowsManager;

/// The three alerts that a feature shows when it cannot open: its packages need a connection, the device's storage, or
/// something else went wrong.
enum class AlertPopupKind { NoInternet, StorageFull, SomethingWrong };
TESSALY_ENUM_NAMES(AlertPopupKind, NoInternet, StorageFull, SomethingWrong)

/// Keys of the alert's texts, and its screen id. The contact button shows only where it has a key.
struct AlertPopupTexts {
  std::string titleKey, textKey, screenId;
  std::string okKey = "common_ok";
  std::string contactKey;

  /// The main texts' "um_..." keys and the screen ids "no_internet_popup", "storage_full_popup", "smth_wrong_popup";
  /// only something-wrong has a contact button. These texts are in the main files, since the alerts show exactly when
  /// a feature's own texts are missing.
  static AlertPopupTexts Of(AlertPopupKind kind);
};

/// What the buttons do. A click runs, in this order: `analytics`, the button's own action, for contact
/// `openSupport`, then `back`'s `Back` when it is set.
struct AlertPopupActions {
  /// Told the kind and "ok" or "contact_us".
  std::function<void(AlertPopupKind kind, std::string_view action)> analytics;
  base::Action onOk;
  base::Action onContact;
  /// Opens the support desk, such as its list of the player's tickets.
  base::Action openSupport;
  /// The manager whose `Back` closes the alert; without one the actions close it.
  base::Ref<IWindowsManager> back;
};

/// The generic popup's record for the alert.
///
///     windows.Open<ZorPopupController>(
///         BuildAlertPopup(AlertPopupKind::NoInternet, {.analytics = report, .back = &windows}), true);
/// `texts` replaces the main texts' keys, for a feature that words its alerts itself.
ZorPopupData BuildAlertPopup(AlertPopupKind kind, AlertPopupActions actions,
                             std::optional<AlertPopupTexts> texts = std::nullopt, bool overrideSorting = false,
                             int sortingOrder = 0);

}  // namespace tessaly::ui
