#include "presentation/themes/themed_entries.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::presentation {

void ThemedColorData::Describe(base::Fields& fields) {
  fields.Optional("graphic", Graphic);
  fields.Optional("useAlpha", UseAlpha);
  fields.Key("key", Key, ThemedKeyType::kColor);
}

void ThemedColorData::Apply() const {
  const auto color = ThemeManager::GetColorStatic(Key);
  if (Graphic && color) Graphic->SetColor(UseAlpha ? *color : color->WithAlpha(Graphic->GetColor().a));
}

void ThemedSpriteData::Describe(base::Fields& fields) {
  fields.Optional("image", Image);
  fields.Optional("isSetNativeSize", IsSetNativeSize);
  fields.Optional("usePPU", UsePPU);
  fields.Key("key", Key, ThemedKeyType::kSprite);
}

void ThemedSpriteData::Apply() const {
  const auto found = ThemeManager::GetSpriteExtendedStatic(Key);
  if (!Image || !found) return;
  Image->SetSprite(found->sprite);
  if (UsePPU) Image->SetPixelsPerUnitMultiplier(found->ppuMultiplier == 0 ? 1 : found->ppuMultiplier);
  if (IsSetNativeSize) Image->SetNativeSize();
}

void ThemedStateData::Describe(base::Fields& fields) {
  fields.Optional("object", Object);
  fields.Key("key", Key, ThemedKeyType::kState);
}

void ThemedStateData::Apply() const {
  const auto state = ThemeManager::GetStateStatic(Key);
  if (Object && state) Object->SetActive(*state);
}

void ThemedComponentStateData::Describe(base::Fields& fields) {
  fields.Optional("component", Component);
  fields.Key("key", Key, ThemedKeyType::kState);
}

void ThemedComponentStateData::Apply() const {
  const auto state = ThemeManager::GetStateStatic(Key);
  if (Component && state) Component->SetEnabled(*state);
}

}  // namespace tessaly::presentation
