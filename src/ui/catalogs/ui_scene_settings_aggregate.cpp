/*
 * Makes a list of catalogs answer as one. Single lookups and Replace go through FirstAnswer, which
 * stops at the first catalog with a result, so list order is priority. The GetAll methods go
 * through Concatenate, which joins every catalog's list in that same order.
 */
#include "ui/catalogs/ui_scene_settings_aggregate.h"

#include "ui/catalogs/catalog_lists.h"
#include "ui/windows/abstract_window_view.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {
namespace {

// An answer counts when it converts to true, so an empty reference or a false moves on to the next
// member. An empty member counts as having no answer, and with none at all the default value is
// returned.
template <class Ask, class Answer = std::invoke_result_t<Ask, UiSceneSettingsBase&>>
Answer FirstAnswer(const std::vector<CatalogRef>& members, Ask ask) {
  for (const CatalogRef& member : members) {
    if (const Answer answer = member ? ask(*member) : Answer()) return answer;
  }
  return {};
}

template <class List>
List Concatenate(const std::vector<CatalogRef>& members, List (UiSceneSettingsBase::*getAll)(bool), bool isTablet) {
  List all;
  for (const CatalogRef& member : members) {
    if (member) CatalogLists::Append(all, (*member.*getAll)(isTablet));
  }
  return all;
}

}  // namespace

void UiSceneSettingsAggregate::Describe(base::Fields& fields) {
  fields.Optional("uiSettingsList", _uiSettingsList);
}

base::Ref<AbstractWindowViewController> UiSceneSettingsAggregate::GetViewController(const WindowType& type,
                                                                                    bool isTablet) {
  // Each member gets to use its own fallback before the next is asked. An earlier UiSceneSettings
  // with only a phone controller thus beats a later one with a tablet controller.
  return FirstAnswer(_uiSettingsList, [&](auto& member) { return member.GetViewController(type, isTablet); });
}

base::Ref<AbstractWindowView> UiSceneSettingsAggregate::GetView(const WindowType& type, bool isTablet,
                                                                ZorScreenOrientation orientation) {
  return FirstAnswer(_uiSettingsList, [&](auto& member) { return member.GetView(type, isTablet, orientation); });
}

base::Ref<engine::Entity> UiSceneSettingsAggregate::FindPrefab(const WindowType& type, bool isTablet) {
  return FirstAnswer(_uiSettingsList, [&](auto& member) { return member.FindPrefab(type, isTablet); });
}

bool UiSceneSettingsAggregate::Replace(TemplateKind kind, const WindowType& type, engine::Entity& replacement,
                                       bool isTablet) {
  // Stops at the first member that replaced something, so later members keep their templates for
  // the type.
  return FirstAnswer(_uiSettingsList, [&](auto& member) { return member.Replace(kind, type, replacement, isTablet); });
}

std::vector<base::Ref<AbstractWindowViewController>> UiSceneSettingsAggregate::GetAllVc(bool isTablet) {
  return Concatenate(_uiSettingsList, &UiSceneSettingsBase::GetAllVc, isTablet);
}

std::vector<base::Ref<AbstractWindowView>> UiSceneSettingsAggregate::GetAllView(bool isTablet) {
  // Duplicates are kept when several members list the same view.
  return Concatenate(_uiSettingsList, &UiSceneSettingsBase::GetAllView, isTablet);
}

std::vector<base::Ref<engine::Entity>> UiSceneSettingsAggregate::GetAllPrefabs(bool isTablet) {
  return Concatenate(_uiSettingsList, &UiSceneSettingsBase::GetAllPrefabs, isTablet);
}

}  // namespace tessaly::ui
