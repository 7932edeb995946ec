/*
 * Builds ready-made settings for the finish, reward and tutorial popups, with texts in three
 * languages and page templates from the showcase resources. `Pick` chooses each text by the
 * current language, and `Fill` sets what the two paged popups have in common. The callbacks append
 * words to `calls`, so a test can check what happened and in which order. They hold a bare pointer
 * to the fixture, which must outlive any use of the settings.
 */
#include "support/events/events_ui_test.h"

#include "awards/register_components.h"
#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "events/register_components.h"
#include "events/ui/common_finish_popup_content.h"
#include "events/ui/common_slider_pages.h"

namespace tessaly::test {

namespace {

// Each key is also the last part of a template's path under showcase/events. "step_more" has no
// text of its own in the translator and gets its closing line.
const char* const kTutorialKeys[] = {"step_words", "step_tiles", "step_prize", "step_more"};

}  // namespace

// Registers the component types of awards and events up front, before a test can ask this fixture
// for settings that load templates.
EventsUiTest::EventsUiTest() {
  awards::RegisterComponents(engine::TypeRegistry::Instance());
  events::RegisterComponents(engine::TypeRegistry::Instance());
}

// The language is read at the time of the call: "de" and "ar" get their own text, and any other
// language, or no localization controller at all, gets the English one. Texts that were picked
// before a change of language stay as they were.
presentation::OutsideText EventsUiTest::Pick(const char* en, const char* de, const char* ar) {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  const std::string language = texts ? texts->GetActual() : "en";
  return presentation::OutsideText(language == "de" ? de : language == "ar" ? ar : en);
}

events::CommonFinishPopupSettings EventsUiTest::FinishSettings() {
  events::CommonFinishPopupSettings settings;
  settings.LocalizedTitle = Pick("The event is over", "Das Event ist vorbei", "انتهت الفعالية");
  settings.LocalizedText = Pick("You captured 42 tiles and won two awards. See you at the next event!",
                                "Du hast 42 Felder erobert und zwei Auszeichnungen gewonnen. Bis zum nächsten Event!",
                                "استوليت على 42 مربعًا وفزت بجائزتين. نراك في الفعالية القادمة!");
  settings.LocalizedButton = Pick("Got it", "Verstanden", "حسنًا");
  settings.LocalizedTimer = Pick("Ended 2h ago", "Vor 2 Std. beendet", "انتهت قبل ساعتين");
  settings.PopupContentTemplate =
      engine::Resources::Load<events::CommonFinishPopupContent>("showcase/events/finish_medal");
  settings.AnalyticsEventMeta = {"ev_7", 7, "holiday", "2.0.0"};
  settings.Segment = 3;
  settings.OpenPlacement = "g_startscreen";
  // A popup that is opened, pressed and then closed, with each callback run once in that order,
  // leaves "open", "pressed", "closed" in `calls`.
  settings.OnOpen = [this] { calls.push_back("open"); };
  settings.OnClosed = [this] { calls.push_back("closed"); };
  settings.OnButtonPressed = [this] { calls.push_back("pressed"); };
  return settings;
}

// Leaves the title and the pages to the caller, since those differ between the reward and the
// tutorial popup.
void EventsUiTest::Fill(events::CommonPagedPopupSettingsBase& settings) {
  settings.LocalizedButtonNext = Pick("Next", "Weiter", "التالي");
  settings.LocalizedButtonDone = Pick("Done", "Fertig", "تم");
  settings.AnalyticsEventMeta = {"ev_7", 7, "holiday", "2.0.0"};
  settings.Segment = 3;
  settings.OnOpen = [this] { calls.push_back("open"); };
  settings.OnClosed = [this] { calls.push_back("closed"); };
  // The number is written as it arrives, so a change to page 1 is recorded as "page 1".
  settings.OnPageChanged = [this](int page) { calls.push_back("page " + std::to_string(page)); };
  settings.SoundClick = [this] { calls.push_back("click"); };
  // Unlike the titles and buttons, these texts are picked each time a key is asked for, so they
  // follow a change of language.
  settings.Translator = [](const std::string& key) -> presentation::OutsideText {
    if (key == "step_words") {
      return Pick("Find words on the board to capture their tiles.",
                  "Finde Wörter auf dem Brett, um ihre Felder zu erobern.",
                  "اعثر على كلمات في اللوحة للاستيلاء على مربعاتها.");
    }
    if (key == "step_tiles") {
      return Pick("Protected tiles count double. Surround them to keep them safe.",
                  "Geschützte Felder zählen doppelt. Umschließe sie, um sie zu halten.",
                  "المربعات المحمية تُحتسب مرتين. أحِطها لتحافظ عليها.");
    }
    if (key == "step_prize") {
      return Pick("Win levels during the event to earn its award.",
                  "Gewinne während des Events Level, um seine Auszeichnung zu verdienen.",
                  "اربح المستويات خلال الفعالية لتحصل على جائزتها.");
    }
    if (key == "reward_hints") {
      return Pick("Three hints for your next matches.", "Drei Tipps für deine nächsten Partien.",
                  "ثلاثة تلميحات لمبارياتك القادمة.");
    }
    if (key == "reward_award") {
      return Pick("The holiday medal, now in your awards.", "Die Feiertagsmedaille, jetzt bei deinen Auszeichnungen.",
                  "ميدالية العطلة، الآن ضمن جوائزك.");
    }
    // Any key not named above ends here, so an unknown key gives a text and no error.
    return Pick("One more thing to know.", "Noch etwas Wissenswertes.", "شيء آخر يجب معرفته.");
  };
}

// Pages alternate between hints and an award, starting with hints. Three pages give "x3", 3001,
// "x3"; zero pages leave both lists empty.
events::CommonRewardPopupSettings EventsUiTest::RewardSettings(int pages) {
  events::CommonRewardPopupSettings settings;
  Fill(settings);
  settings.LocalizedTitle = Pick("Your rewards", "Deine Belohnungen", "مكافآتك");
  for (int i = 0; i < pages; ++i) {
    const bool counted = i % 2 == 0;
    // The template and its object are added in the same turn, so both lists stay equally long and
    // index i means the same page in each.
    settings.PageTemplates.push_back(&engine::Resources::Require<events::CommonRewardSliderPage>(
        counted ? "showcase/events/reward_hints" : "showcase/events/reward_award"));
    // The type tells the two kinds apart: a string for the counted reward, an unsigned 32-bit
    // number for the award. The explicit types keep the literals from being taken as something
    // else.
    settings.SpecificPagesObjects.push_back(counted ? events::SpecificPageObject(std::string("x3"))
                                                    : events::SpecificPageObject(std::uint32_t{3001}));
  }
  return settings;
}

events::CommonTutorialPopupSettings EventsUiTest::TutorialSettings(int pages) {
  events::CommonTutorialPopupSettings settings;
  Fill(settings);
  settings.LocalizedTitle = Pick("How the event works", "So funktioniert das Event", "كيف تعمل الفعالية");
  for (int i = 0; i < pages; ++i) {
    // The keys repeat after four pages, so a fifth page shows "step_words" again. The 4 is the
    // length of `kTutorialKeys` and has to change along with it.
    settings.PageTemplates.push_back(&engine::Resources::Require<events::CommonTutorialSliderPage>(
        std::string("showcase/events/") + kTutorialKeys[i % 4]));
  }
  return settings;
}

}  // namespace tessaly::test
