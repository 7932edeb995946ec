/*
 * Turns an alert kind and its actions into the record that the generic popup is opened with; it
 * opens nothing itself.
 */
#include "ui/popups/alert_popups.h"

#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {

AlertPopupTexts AlertPopupTexts::Of(AlertPopupKind kind) {
  switch (kind) {
    case AlertPopupKind::NoInternet:
      return {"um_no_internet_popup_title", "um_no_internet_popup_text", "no_internet_popup"};
    case AlertPopupKind::StorageFull:
      return {"um_storage_full_popup_title", "um_storage_full_popup_text", "storage_full_popup"};
    case AlertPopupKind::SomethingWrong:
      break;
  }
  // Something-wrong leaves the switch for this line, as would a value outside the enum. The other
  // kinds keep the default OK key and an empty contact key.
  return {"um_smth_wrong_popup_title", "um_smth_wrong_popup_text", "smth_wrong_popup", "common_ok",
          "um_smth_wrong_popup_button"};
}

namespace {

ZorPopupButtonData Button(std::string textKey, AlertPopupKind kind, const char* action, const AlertPopupActions& all,
                          base::Action own, base::Action support) {
  // The closure holds its own copies, so it can outlive `all`. Only `action` is a bare pointer,
  // which must stay valid as long as the button does; the string literals passed below do.
  return {std::move(textKey), [kind, action, analytics = all.analytics, own = std::move(own),
                               support = std::move(support), back = all.back] {
            base::Invoke(analytics, kind, std::string_view(action));
            base::Invoke(own);
            base::Invoke(support);
            if (back) back->Back();
          }};
}

}  // namespace

ZorPopupData BuildAlertPopup(AlertPopupKind kind, AlertPopupActions actions, std::optional<AlertPopupTexts> own,
                             bool overrideSorting, int sortingOrder) {
  // The caller's texts replace the whole set, not key by key: without a `contactKey` of their own,
  // even something-wrong gets no contact button.
  const AlertPopupTexts texts = own ? std::move(*own) : AlertPopupTexts::Of(kind);
  ZorPopupData::Button contact;
  if (!texts.contactKey.empty()) {
    contact = Button(texts.contactKey, kind, "contact_us", actions, actions.onContact, actions.openSupport);
  }
  ZorPopupData::Button ok = Button(texts.okKey, kind, "ok", actions, actions.onOk, nullptr);
  return {texts.titleKey,     texts.textKey,   texts.screenId, std::move(ok),
          std::move(contact), overrideSorting, sortingOrder};
}

}  // namespace tessaly::ui
