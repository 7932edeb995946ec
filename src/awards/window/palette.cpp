/*
 * Copies one theme colour per key into shared state, so that a lookup is a plain array read.
 */
#include "awards/window/palette.h"

#include <array>

#include "engine/scene/application.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::awards {
namespace {

struct PaletteState {
  // Sized by the last key, 18 + 1 = 19 colours: a key added after it would fall outside the array.
  std::array<engine::Color, static_cast<std::size_t>(PaletteKeys::awards_dc_background_row_down) + 1> colors;
  bool isConfigured = false;
};

void ReadColors() {
  auto& colors = engine::System<PaletteState>().colors;
  for (std::size_t index = 0; index < colors.size(); ++index) {
    colors[index] = presentation::ThemeManager::ColorOf(static_cast<PaletteKeys>(index));
  }
}

}  // namespace

void Palette::Configure() {
  // The flag is set at once, so later calls do not subscribe again.
  if (std::exchange(engine::System<PaletteState>().isConfigured, true)) return;
  presentation::ThemeManager::OnThemeChanged().Subscribe(&ReadColors);
  ReadColors();
}

engine::Color Palette::Of(PaletteKeys key) {
  return engine::System<PaletteState>().colors[static_cast<std::size_t>(key)];
}

}  // namespace tessaly::awards
