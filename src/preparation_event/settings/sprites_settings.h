#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/sprite.h"
#include "preparation_event/helpers/error_list.h"
#include "preparation_event/settings/event_preparation_settings.h"

namespace tessaly::preparation_event {

class EventPreparationSpriteSettings {
 public:
  EventPreparationSpriteSettings() = default;
  EventPreparationSpriteSettings(std::string id, base::Ref<engine::Sprite> sprite)
      : _id(std::move(id)), _sprite(std::move(sprite)) {}

  void Describe(base::Fields& fields);
  bool IsDataValid(std::string& error) const;

  const std::string& Id() const { return _id; }
  const base::Ref<engine::Sprite>& Sprite() const { return _sprite; }

 private:
  std::string _id;
  base::Ref<engine::Sprite> _sprite;
};
using SpriteSettingsList = std::vector<std::shared_ptr<EventPreparationSpriteSettings>>;

/// Sprites by id: the VIP icons ("EventPreparationVipIconsSettings"), and each group of item sprites under the
/// group's name.
class EventPreparationSpritesSettings final : public EventPreparationSettings {
 public:
  void Describe(base::Fields& fields) override;

  const std::optional<SpriteSettingsList>& Sprites() const { return _sprites; }
  void SetSprites(std::optional<SpriteSettingsList> sprites) { _sprites = std::move(sprites); }

  bool IsDataValid(std::string& error) const override;
  /// Also every id of `ids` has a sprite; no ids is valid at once.
  bool IsDataValid(const std::vector<std::string>* ids, std::string& error) const;
  bool HasId(const std::string& id) const;

  /// The first entry's sprite with that id, or null.
  base::Ref<engine::Sprite> GetSprite(const std::string& id) const;
  /// In the order of `ids`, missing sprites kept in place as null.
  std::vector<base::Ref<engine::Sprite>> GetSprites(const std::vector<std::string>& ids) const;

 private:
  void CheckEntries(ErrorList& errors) const;

  std::optional<SpriteSettingsList> _sprites;
};

class EventPreparationSpritesGroupSettings {
 public:
  EventPreparationSpritesGroupSettings() = default;
  EventPreparationSpritesGroupSettings(std::string name, std::optional<std::vector<std::string>> spritesIds)
      : _name(std::move(name)), _spritesIds(std::move(spritesIds)) {}

  void Describe(base::Fields& fields);
  bool IsDataValid(std::string& error) const;

  const std::string& Name() const { return _name; }
  /// Item ids whose sprites the sprite set of that name holds.
  const std::optional<std::vector<std::string>>& SpritesIds() const { return _spritesIds; }
  bool Contains(const std::string& spriteId) const;

 private:
  std::string _name;
  std::optional<std::vector<std::string>> _spritesIds;
};

/// Which sprite set holds an item's sprite, when the items have none of their own.
class EventPreparationSpritesGroupsSettings final : public EventPreparationSettings {
 public:
  void Describe(base::Fields& fields) override;

  const std::optional<std::vector<std::shared_ptr<EventPreparationSpritesGroupSettings>>>& SpritesGroups() const {
    return _spritesGroups;
  }
  void SetSpritesGroups(std::optional<std::vector<std::shared_ptr<EventPreparationSpritesGroupSettings>>> groups) {
    _spritesGroups = std::move(groups);
  }

  bool IsDataValid(std::string& error) const override;
  /// Every id is in some group.
  bool IsDataValid(const std::vector<std::string>& ids, std::string& error) const;
  /// The first group holding the id, or nothing.
  std::optional<std::string> GetGroupName(const std::string& spriteId) const;
  /// Distinct, in order of first appearance; an id in no group gives one absent entry.
  std::vector<std::optional<std::string>> GetGroupsNames(const std::vector<std::string>& spriteIds) const;

 private:
  std::optional<std::vector<std::shared_ptr<EventPreparationSpritesGroupSettings>>> _spritesGroups =
      std::vector<std::shared_ptr<EventPreparationSpritesGroupSettings>>{};
};

}  // namespace tessaly::preparation_event
