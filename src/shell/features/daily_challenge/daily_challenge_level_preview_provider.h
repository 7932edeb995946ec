#pragma once

#include <map>
#include <string>

#include "base/object.h"
#include "daily_challenge/daily_challenge_host.h"

namespace tessaly::shell {

/// The pictures of a calendar that shows levels in place of stars: one of three shipped ones by the day, shared and
/// counted while cells show them.
class DailyChallengeLevelPreviewProvider final : public base::Object,
                                                 public daily_challenge::IDailyChallengeLevelPreviewProvider {
 public:
  /// "test_nono_preview" and the day of the month modulo 3.
  static std::string SpriteName(base::DateTime date);

  void GetCalendarDayLevelPreview(base::DateTime date, SpriteCallback onComplete) override;
  void GetWinScreenLevelPreview(base::DateTime date, SpriteCallback onComplete) override {
    GetCalendarDayLevelPreview(date, std::move(onComplete));
  }
  void UnloadSprite(base::DateTime date, const base::Ref<engine::Image>& image) override;
  int Usages(const std::string& name) const;

 private:
  struct SpriteDescription {
    base::Ref<engine::Sprite> Sprite;
    int Usages = 0;
  };
  std::map<std::string, SpriteDescription> _spritesDescriptions;
};

}  // namespace tessaly::shell
