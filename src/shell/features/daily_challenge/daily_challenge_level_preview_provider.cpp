/*
 * Serves calendar and win-screen previews from a small map of loaded sprites, keyed by sprite name
 * and carrying a usage count. A request loads the sprite on first use, raises its count and hands
 * it over within the same call. Each request has to be paired with one unload, since the entry
 * stays until its count is back at zero.
 */
#include "shell/features/daily_challenge/daily_challenge_level_preview_provider.h"

#include "base/format.h"
#include "engine/assets/resources.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"

namespace tessaly::shell {

std::string DailyChallengeLevelPreviewProvider::SpriteName(base::DateTime date) {
  // Days 1, 4 and 31 all give "test_nono_preview1"; day 3 gives "test_nono_preview0".
  return base::Format("test_nono_preview{0}", date.Day() % 3);
}

void DailyChallengeLevelPreviewProvider::GetCalendarDayLevelPreview(base::DateTime date, SpriteCallback onComplete) {
  const std::string name = SpriteName(date);
  auto found = _spritesDescriptions.find(name);
  if (found == _spritesDescriptions.end()) {
    const auto sprite = engine::Resources::Load<engine::Sprite>("shell/sprites/previews/" + name);
    // Starts at 0 because the increment below counts this first request too.
    found = _spritesDescriptions.emplace(name, SpriteDescription{sprite, 0}).first;
  }
  ++found->second.Usages;
  if (onComplete) onComplete(found->second.Sprite);
}

void DailyChallengeLevelPreviewProvider::UnloadSprite(base::DateTime /*date*/, const base::Ref<engine::Image>& image) {
  if (!image || !image->GetSprite()) return;
  // The entry is found by the sprite the image shows, so the date plays no part.
  for (auto entry = _spritesDescriptions.begin(); entry != _spritesDescriptions.end(); ++entry) {
    if (entry->second.Sprite != image->GetSprite()) continue;
    // The last user lets it go.
    if (--entry->second.Usages <= 0) _spritesDescriptions.erase(entry);
    return;
  }
}

int DailyChallengeLevelPreviewProvider::Usages(const std::string& name) const {
  const auto found = _spritesDescriptions.find(name);
  return found == _spritesDescriptions.end() ? 0 : found->second.Usages;
}

}  // namespace tessaly::shell
