#pragma once

#include <memory>
#include <string>

#include "base/object.h"
#include "base/ref.h"
#include "base/time_span.h"
#include "tournaments/ui/formatter_utils.h"

namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
class FeatureRegistrations;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::tournaments {

class TournamentsBundleData;

/// What an installed tournament bundle brings to the application: its texts, as the provider "Tournaments", and its
/// screens, in the host's windows manager; and the time-left texts in the current language.
class TournamentsLocalizationController final : public base::Object {
 public:
  static constexpr const char* kProviderType = "Tournaments";

  /// Without a windows manager the screens are not registered.
  TournamentsLocalizationController(std::shared_ptr<presentation::LocalizationControllerBase> localization,
                                    base::Ref<ui::IWindowsManager> windows);
  ~TournamentsLocalizationController() override;

  /// Replaces what the previous bundle registered; null only removes it.
  void Install(const TournamentsBundleData* bundle);
  bool HasTexts() const;
  void TryRemoveProvider();

  std::string FormatTime(base::TimeSpan left) const { return _formatter.FormatTime(left); }
  const FormatterUtils& Formatter() const { return _formatter; }

 private:
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  std::shared_ptr<ui::FeatureRegistrations> _registrations;
  FormatterUtils _formatter;
};

}  // namespace tessaly::tournaments
