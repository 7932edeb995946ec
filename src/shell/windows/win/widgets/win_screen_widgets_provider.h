#pragma once

#include <any>
#include <map>
#include <memory>

#include "base/object.h"
#include "base/ref.h"
#include "game/rules/game_mode.h"

namespace tessaly::ui {
class AbstractWidgetController;
}

namespace tessaly::shell {

enum class WinScreenWidgetType { Tournaments };

/// A feature's offer of one type of widget.
class IWidgetProvider {
 public:
  virtual ~IWidgetProvider() = default;
  virtual bool IsWidgetActiveForGameMode(game::GameMode gameMode, bool isTutorial) const = 0;
  virtual base::Ref<ui::AbstractWidgetController> ProvideTemplate() = 0;
  /// What each widget made from the template is initialised with; empty unless the feature says otherwise.
  virtual std::any WidgetData() const { return {}; }
};

/// The project's registry of the widgets that a result screen may show.
class WinScreenWidgetsProvider final : public base::Object {
 public:
  /// The first provider of a type stays.
  void Register(WinScreenWidgetType widgetType, std::shared_ptr<IWidgetProvider> provider) {
    _providers.try_emplace(widgetType, std::move(provider));
  }
  /// Empty when none is registered.
  std::shared_ptr<IWidgetProvider> GetWidgetProvider(WinScreenWidgetType widgetType) const {
    const auto found = _providers.find(widgetType);
    return found == _providers.end() ? nullptr : found->second;
  }

 private:
  std::map<WinScreenWidgetType, std::shared_ptr<IWidgetProvider>> _providers;
};

}  // namespace tessaly::shell
