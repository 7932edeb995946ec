/*
 * Checks sprites and sprite groups read from data, and looks them up by id. A check gathers all
 * its reasons in an ErrorList and hands them out through Finish, with an entry's own reasons
 * nested in the reason of the list that holds it. Lookups walk a list in stored order, pass over
 * null entries and take the first match, so a missing list reads as one without matches. They do
 * not depend on a check having run before.
 */
#include "preparation_event/settings/sprites_settings.h"

#include <algorithm>

#include "base/fields.h"

namespace tessaly::preparation_event {

void EventPreparationSpriteSettings::Describe(base::Fields& fields) {
  fields.Optional("id", _id);
  fields.Optional("sprite", _sprite);
}

bool EventPreparationSpriteSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (_id.empty()) errors.Add("id_null");
  if (!_sprite) errors.Add("sprite_null");
  return errors.Finish(error);
}

void EventPreparationSpritesSettings::Describe(base::Fields& fields) {
  fields.Optional("sprites", _sprites);
}

bool EventPreparationSpritesSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!_sprites) {
    errors.Add("sprites_null");
  } else if (_sprites->empty()) {
    errors.Add("sprites_empty");
  } else {
    CheckEntries(errors);
  }
  return errors.Finish(error);
}

bool EventPreparationSpritesSettings::IsDataValid(const std::vector<std::string>* ids, std::string& error) const {
  ErrorList errors;
  // Without ids the sprite list is not looked at, so even a missing list passes here.
  if (!ids || ids->empty()) return errors.Finish(error);
  for (std::size_t k = 0; k < ids->size(); ++k) {
    // The reason names the position in the request, not the id: ids "a" and "b" with a sprite for
    // "a" alone give need_sprite_id_1. With a missing list this is what reports the failure, as
    // CheckEntries then adds nothing.
    if (!HasId((*ids)[k])) errors.Add("need_sprite_id_{0}", k);
  }
  CheckEntries(errors);
  return errors.Finish(error);
}

void EventPreparationSpritesSettings::CheckEntries(ErrorList& errors) const {
  if (!_sprites) return;
  const SpriteSettingsList& sprites = *_sprites;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    std::string own;
    if (!sprites[i]) {
      errors.Add("sprite_{0}_null", i);
    } else if (!sprites[i]->IsDataValid(own)) {
      errors.Add("sprite_{0}_{1}", i, own);
    } else {
      // Comparing with later entries only reports a pair once, under its lower index: one id at 0,
      // 1 and 2 gives 0 with 1, 0 with 2 and 1 with 2. An entry that failed its own check starts
      // no comparison, but an earlier valid one can still match it.
      for (std::size_t j = i + 1; j < sprites.size(); ++j) {
        if (sprites[j] && sprites[j]->Id() == sprites[i]->Id()) errors.Add("sprite_{0}_same_{1}_id", i, j);
      }
    }
  }
}

bool EventPreparationSpritesSettings::HasId(const std::string& id) const {
  return _sprites && std::ranges::any_of(*_sprites, [&](const auto& entry) { return entry && entry->Id() == id; });
}

base::Ref<engine::Sprite> EventPreparationSpritesSettings::GetSprite(const std::string& id) const {
  if (!_sprites) return {};
  for (const auto& entry : *_sprites) {
    if (entry && entry->Id() == id) return entry->Sprite();
  }
  return {};
}

std::vector<base::Ref<engine::Sprite>> EventPreparationSpritesSettings::GetSprites(
    const std::vector<std::string>& ids) const {
  std::vector<base::Ref<engine::Sprite>> sprites;
  sprites.reserve(ids.size());
  // A sprite is pushed even when it is null, so result i belongs to ids[i].
  for (const std::string& id : ids) sprites.push_back(GetSprite(id));
  return sprites;
}

void EventPreparationSpritesGroupSettings::Describe(base::Fields& fields) {
  fields.Optional("name", _name);
  fields.Optional("spritesIds", _spritesIds);
}

bool EventPreparationSpritesGroupSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (_name.empty()) errors.Add("name_null");
  if (!_spritesIds || _spritesIds->empty()) {
    errors.Add("sprites_ids_null");
  } else {
    for (const std::string& id : *_spritesIds) {
      if (id.empty()) errors.Add("sprite_id_null");
    }
  }
  return errors.Finish(error);
}

bool EventPreparationSpritesGroupSettings::Contains(const std::string& spriteId) const {
  return _spritesIds && std::ranges::find(*_spritesIds, spriteId) != _spritesIds->end();
}

void EventPreparationSpritesGroupsSettings::Describe(base::Fields& fields) {
  fields.Optional("spritesGroups", _spritesGroups);
}

bool EventPreparationSpritesGroupsSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!_spritesGroups) {
    errors.Add("sprites_groups_null");
  } else if (_spritesGroups->empty()) {
    errors.Add("sprites_groups_empty");
  } else {
    const auto& groups = *_spritesGroups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      std::string own;
      if (!groups[i]) {
        errors.Add("sprites_group_{0}_null", i);
      } else if (!groups[i]->IsDataValid(own)) {
        errors.Add("sprites_group_{0}_{1}", i, own);
      } else {
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
          // This reason carries no index, unlike the others of the loop, and is added once for
          // each pair.
          if (groups[j] && groups[j]->Name() == groups[i]->Name()) errors.Add("sprites_groups_same_names");
        }
      }
    }
  }
  return errors.Finish(error);
}

bool EventPreparationSpritesGroupsSettings::IsDataValid(const std::vector<std::string>& ids, std::string& error) const {
  ErrorList errors;
  for (const std::string& id : ids) {
    // A missing group list fails each id, since GetGroupName then finds nothing.
    if (!GetGroupName(id)) errors.Add("sprites_groups_no_id_" + id);
  }
  return errors.Finish(error);
}

std::optional<std::string> EventPreparationSpritesGroupsSettings::GetGroupName(const std::string& spriteId) const {
  if (!_spritesGroups) return std::nullopt;
  for (const auto& group : *_spritesGroups) {
    if (group && group->Contains(spriteId)) return group->Name();
  }
  return std::nullopt;
}

std::vector<std::optional<std::string>> EventPreparationSpritesGroupsSettings::GetGroupsNames(
    const std::vector<std::string>& spriteIds) const {
  std::vector<std::optional<std::string>> names;
  for (const std::string& id : spriteIds) {
    std::optional<std::string> name = GetGroupName(id);
    // Two absent names compare equal, so ids in groups A, B, A, none and none give A, B and one
    // absent entry. The search is linear in the names found so far.
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace tessaly::preparation_event
