#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine.h"
#include "tournaments/ui/tournaments_texts.h"

namespace tessaly::awards {
class AwardsManager;
}

namespace tessaly::presentation {
class LocalizationControllerBase;
class TextFontsControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::tournaments {

class TournamentsController;

/// Starts a routine on a host that outlives every screen and runs on while the game is paused.
using RoutineStarter = std::function<engine::RoutineHandle(engine::Routine)>;

/// What the tournaments' screens, banner and widget reach, of the module and of the application around it. The host
/// fills it once when it makes the module, and hands it to the module's `Initialize`, to the banner and to the widget;
/// the module hands it to each window it opens. Each getter answers null while what it stands for is not there.
struct TournamentsServices {
  /// The module, as long as the host keeps it.
  std::weak_ptr<TournamentsController> root;
  /// The application's texts in the current language; they come later than the module.
  std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> texts;
  /// The fonts of the current language; they come later than the texts.
  std::function<std::shared_ptr<presentation::TextFontsControllerBase>()> fonts;
  RoutineStarter startRoutine;

  /// Null once the host dropped the module.
  TournamentsController* Root() const;
  /// The module once its `Initialize` went through; null before, when remote configuration keeps it off, and once it
  /// is gone.
  TournamentsController* EnabledRoot() const;
  /// The one road by which the screens read the bundle's texts.
  TournamentsTexts Texts() const;
  /// The application's texts themselves, into which the bundle's are installed; screens read through `Texts`.
  std::shared_ptr<presentation::LocalizationControllerBase> Localization() const;
  std::shared_ptr<presentation::TextFontsControllerBase> Fonts() const;
  /// The awards manager that the host gave the module, which grants its trophies and serves their pictures.
  std::shared_ptr<awards::AwardsManager> Awards() const;
  /// An empty handle without a host.
  engine::RoutineHandle StartRoutine(engine::Routine routine) const;
};

/// Screens keep the services for as long as they live; the module may go before them.
using TournamentsServicesPtr = std::shared_ptr<const TournamentsServices>;

}  // namespace tessaly::tournaments
