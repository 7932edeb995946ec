#pragma once

#include <map>

#include "ui/me_window/me_window_element.h"

namespace tessaly::ui {

/// Knows which elements form a block, and where each stands among the block's shown ones.
class MeWindowGroupsController {
 public:
  /// In ascending `GroupOrder`, and then by arrival.
  using Group = std::vector<base::Ref<MeWindowElementModel>>;

  void Add(MeWindowElementModel& model);
  void Remove(const MeWindowElementModel& model);
  /// Its group, or null.
  const Group* HasGroup(const MeWindowElementModel& model) const;

  /// Also true without a group.
  bool IsOneVisibleElementInGroup(const MeWindowElementModel& model) const;
  bool IsFirstVisibleElement(const MeWindowElementModel& model) const;
  bool IsLastVisibleElement(const MeWindowElementModel& model) const;
  /// Whether nothing after `index` is shown.
  static bool IsLastVisibleElement(const Group& list, std::size_t index);

  /// In the group of this button, shows only those lines that follow a shown button and precede something shown.
  void UpdateGroupLineVisibility(const MeWindowElementModel& model) const;

 private:
  std::vector<const MeWindowElementModel*> ShownInGroupOf(const MeWindowElementModel& model) const;

  std::map<int, Group> _groups;
};

}  // namespace tessaly::ui
