#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "core/utils/updaters.h"

namespace tessaly::storage {

class DataWrapperBase;

/// The saves of data wrappers that failed for a reason that can pass, such as a full disk, and wait to be tried again:
/// every `kRetrySeconds` of real time, and once more, at once, when the game loses focus, pauses or shuts down. A try
/// encodes the record as it is then, so it writes the newest state, and a later write that succeeds settles it.
class WriteRetries final : public base::Object, public core::IZUpdate {
 public:
  /// The rhythm of the player settings, which retry on their own.
  static constexpr double kRetrySeconds = 5;

  /// Follows the running application, when there is one.
  WriteRetries();

  /// From any thread. The wrapper stays until it has nothing left to try.
  void Add(DataWrapperBase& wrapper);
  bool IsEmpty() const;

  /// Tries every waiting wrapper now, on the calling thread, which must be the main one.
  void RetryNow();

 private:
  void ZUpdate() override;
  void OnFocusChanged(bool isFocused);
  void OnPauseChanged(bool isPaused);
  /// Takes the wrappers out of the list; those that fail again come back.
  std::vector<base::Ref<DataWrapperBase>> TakeDue();

  mutable std::mutex _mutex;
  std::vector<base::Ref<DataWrapperBase>> _waiting;
  std::optional<double> _dueTime;
};

}  // namespace tessaly::storage
