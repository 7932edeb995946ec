#pragma once

#include "base/date_time.h"
#include "daily_challenge/placements.h"

namespace tessaly::shell {

/// The shell's side of the daily challenge's app-state sender: which day is being played, and how it goes.
class IDailyLevelSender {
 public:
  using Source = daily_challenge::PlayClickSource;

  virtual ~IDailyLevelSender() = default;

  // Of the level requested last.
  virtual base::DateTime CurrentDate() const = 0;
  virtual Source PlayClickSource() const = 0;

  virtual void RequestLevelStart(base::DateTime date, float progress, Source source, bool isLocal) = 0;

  virtual void OnLevelStarted(base::DateTime date, float progress, Source source) = 0;
  virtual void OnLevelProgressChanged(base::DateTime date, float progress) = 0;
  virtual void OnLevelCompleted(base::DateTime date, float progress) = 0;
  virtual void OnLevelFailed(base::DateTime date, float progress) = 0;
};

}  // namespace tessaly::shell
