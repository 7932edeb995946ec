#pragma once

#include "ui/me_window/me_window_settings.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::showcase {

class SampleMeHost;

/// A window whose buttons open the other sample windows. All are in the catalog "showcase/samples/catalog".
class SampleHome final : public ui::AbstractWindowViewController {
 public:
  /// What its button opens the Me window with.
  ui::MeWindowSettings MeSettings;

  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "sample_home"; }
  SampleMeHost& MeHost() const;

 private:
  void OnInit() override;
  void OpenTour(std::string_view pages);
  void OpenMe();
  void OpenWeek();

  base::Ref<ui::ZorButton> _tour;
  base::Ref<ui::ZorButton> _otherTour;
  base::Ref<ui::ZorButton> _me;
  base::Ref<ui::ZorButton> _week;
};

}  // namespace tessaly::showcase
