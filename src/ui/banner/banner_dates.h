#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::ui {

/// A banner's watch over the dates of its event. A countdown or text whose dates no clock can reach (a date-time or a
/// span out of range, whatever brought it: a stored record, a server's reply, the device's clock) must not take the
/// menu down with it: that event's banner hides, and the banner reports the first such failure of its life.
///
///     if (!_dates.TryUpdate(tournament->Id(), [&] { UpdateShownState(*tournament); })) SetHiddenAndDestroyView();
class BannerDates {
 public:
  /// `banner` names the banner in the report.
  explicit BannerDates(std::string banner) : _banner(std::move(banner)) {}

  /// Runs `update`, the part of the banner's update that reads the dates of the event `eventId`. False, without
  /// running it again, once those dates have failed: the banner then hides.
  bool TryUpdate(std::string_view eventId, const std::function<void()>& update);
  bool IsRefused(std::string_view eventId) const { return _refusedEvent == eventId; }

 private:
  std::string _banner;
  std::optional<std::string> _refusedEvent;
  bool _isReported = false;
};

}  // namespace tessaly::ui
