/*
 * Builds the data of the alert popups and follows their buttons from a press to the calls it
 * makes. The first test goes through a table of kinds and looks up their texts in three languages.
 * The second opens one popup in a real window stack and taps it, then clicks a button of another
 * straight from its data, with no window at all.
 */
#include "ui/popups/alert_popups.h"
#include "engine/text/label.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/ui/sample_windows.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::ui {
namespace {

using test::FindComponent;
using test::FindNode;
using test::Tap;

class AlertPopups : public test::SampleWindowsTest {};

TEST_F(AlertPopups, EachKindHasItsMainTextsInEveryLanguage) {
  const struct {
    AlertPopupKind kind;
    const char* screenId;
    bool hasContact;
  } cases[] = {{AlertPopupKind::NoInternet, "no_internet_popup", false},
               {AlertPopupKind::StorageFull, "storage_full_popup", false},
               {AlertPopupKind::SomethingWrong, "smth_wrong_popup", true}};
  for (const auto& [kind, screenId, hasContact] : cases) {
    const ZorPopupData data = BuildAlertPopup(kind, {});
    EXPECT_EQ(data.ScreenId, screenId);
    EXPECT_EQ(data.Button1Data->ButtonTextKey, "common_ok");
    // A second button exists just for kinds with a contact, so its text key may be read below only
    // when hasContact is true.
    EXPECT_EQ(data.Button2Data.has_value(), hasContact);
    for (const char* language : {"en", "de", "ar"}) {
      Localization().SetLanguage(language);
      std::vector keys{data.TitleKey, data.TextKey};
      if (hasContact) keys.push_back(data.Button2Data->ButtonTextKey);
      for (const std::string& key : keys) EXPECT_NE(Localization().GetValueByKey(key), "") << key << " " << language;
    }
  }
}

TEST_F(AlertPopups, AButtonReportsThenActsThenGoesBack) {
  Start();
  std::vector<std::string> calls;
  // The returned closure holds its own copy of the name but refers to the shared list, so calls
  // must outlive the actions.
  const auto note = [&](std::string call) { return [&calls, call] { calls.push_back(call); }; };
  AlertPopupActions actions{.analytics =
                                [&](AlertPopupKind kind, std::string_view action) {
                                  calls.push_back(std::string(base::EnumName(kind)) + " " + std::string(action));
                                },
                            .onOk = note("ok"),
                            .onContact = note("contact"),
                            .openSupport = note("support"),
                            .back = &Windows()};
  Windows().Open<ZorPopupController>(BuildAlertPopup(AlertPopupKind::SomethingWrong, actions), true);
  Settle();
  EXPECT_EQ(FindComponent<engine::Label>("popup/title").Text(), "Something went wrong");
  Tap(FindNode("popup/button2"));
  Settle();
  // Analytics come first, then the contact action, then support. The popup is gone after settling
  // because back points at the window stack.
  EXPECT_EQ(calls, (std::vector<std::string>{"SomethingWrong contact_us", "contact", "support"}));
  EXPECT_FALSE(Windows().IsOpened<ZorPopupController>());

  calls.clear();
  // With no stack to go back on, the click below runs its two reports and closes nothing.
  actions.back = nullptr;
  // Texts given by the caller replace those of the kind, the screen id included, while analytics
  // still name the kind.
  const ZorPopupData own = BuildAlertPopup(AlertPopupKind::NoInternet, actions,
                                           AlertPopupTexts{"common_level", "common_level", "own_popup", "common_ok"});
  EXPECT_EQ(own.ScreenId, "own_popup");
  EXPECT_FALSE(own.Button2Data);
  own.Button1Data->ButtonClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"NoInternet ok", "ok"}));
}

}  // namespace
}  // namespace tessaly::ui
