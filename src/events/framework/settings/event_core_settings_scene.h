#pragma once

#include <vector>

#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::events {

class EventsUiSceneSettingsProcessor;

/// The framework's window templates (the common finish, tutorial and reward popups) for phones and tablets. The
/// windows manager asks it like any catalog; it hands every lookup to the scene-settings processor, which puts an
/// event's own templates first. Templates cannot be replaced or listed through it.
class EventCoreSettingsSceneScriptable final : public ui::UiSceneSettingsBase {
 public:
  void Describe(base::Fields& fields) override;

  const std::vector<base::Ref<ui::AbstractWindowViewController>>& VcsPhone() const { return _vcsPhone; }
  const std::vector<base::Ref<ui::AbstractWindowViewController>>& VcsTablet() const { return _vcsTablet; }
  /// The processor must outlive the asset's use; the framework's lives for the whole run.
  void SetProcessor(EventsUiSceneSettingsProcessor* processor) { _processor = processor; }

  base::Ref<ui::AbstractWindowViewController> GetViewController(const ui::WindowType& type, bool isTablet) override;
  base::Ref<ui::AbstractWindowView> GetView(const ui::WindowType& type, bool isTablet,
                                            ui::ZorScreenOrientation orientation) override;
  base::Ref<engine::Entity> FindPrefab(const ui::WindowType& type, bool isTablet) override;
  bool Replace(ui::TemplateKind, const ui::WindowType&, engine::Entity&, bool) override { return false; }
  std::vector<base::Ref<ui::AbstractWindowViewController>> GetAllVc(bool) override { return {}; }
  std::vector<base::Ref<ui::AbstractWindowView>> GetAllView(bool) override { return {}; }
  std::vector<base::Ref<engine::Entity>> GetAllPrefabs(bool) override { return {}; }

 private:
  std::vector<base::Ref<ui::AbstractWindowViewController>> _vcsPhone;
  std::vector<base::Ref<ui::AbstractWindowViewController>> _vcsTablet;
  EventsUiSceneSettingsProcessor* _processor = nullptr;
};

}  // namespace tessaly::events
