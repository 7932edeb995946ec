/*
 * Reads the field's settings from named fields and checks that the scene has a background and
 * usable items.
 */
#include "preparation_event/settings/field_settings.h"

#include "base/fields.h"
#include "preparation_event/helpers/error_list.h"

namespace tessaly::preparation_event {

void EventPreparationFieldSettings::Describe(base::Fields& fields) {
  fields.Optional("background", _background);
  fields.Optional("landscapeSize", _landscapeSize);
  fields.Optional("items", _items);
}

bool EventPreparationFieldSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!_background) errors.Add("sprite_center_null");
  std::string items;
  if (!_items) {
    errors.Add("items_settings_null");
  } else if (!_items->IsDataValid(items)) {
    // The items' own codes join this list, so a missing background and bad items are reported
    // together.
    errors.Add(items);
  }
  return errors.Finish(error);
}

void EventPreparationFieldTabletSettings::Describe(base::Fields& fields) {
  fields.Optional("leftSide", _leftSide);
  fields.Optional("rightSide", _rightSide);
}

}  // namespace tessaly::preparation_event
