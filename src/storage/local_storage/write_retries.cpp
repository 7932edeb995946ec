#include "storage/local_storage/write_retries.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "storage/local_storage/data_wrapper_base.h"

namespace tessaly::storage {

WriteRetries::WriteRetries() {
  if (!engine::Application::Exists()) return;
  engine::Application& application = engine::Application::Current();
  application.FocusChanged.Subscribe(this, &WriteRetries::OnFocusChanged);
  application.PauseChanged.Subscribe(this, &WriteRetries::OnPauseChanged);
  application.ShuttingDown.Subscribe(this, &WriteRetries::RetryNow);
  core::ZUpdater::Add(this);
}

void WriteRetries::Add(DataWrapperBase& wrapper) {
  const std::lock_guard lock(_mutex);
  if (std::ranges::find(_waiting, &wrapper, &base::Ref<DataWrapperBase>::Get) == _waiting.end()) {
    _waiting.emplace_back(&wrapper);
  }
}

bool WriteRetries::IsEmpty() const {
  const std::lock_guard lock(_mutex);
  return _waiting.empty();
}

void WriteRetries::RetryNow() {
  // Also those still writing: this may be the last moment, and the write queues behind theirs.
  for (const base::Ref<DataWrapperBase>& wrapper : TakeDue()) {
    if (!wrapper) continue;
    engine::RunLogged([&] {
      try {
        wrapper->Retry(/*waits=*/true);
      } catch (const base::IoError& error) {
        // The folder could not be made: as much a full disk as a refused write, and tried again as one.
        engine::Log::Warning(error.what());
      }
    });
  }
  _dueTime.reset();
}

void WriteRetries::ZUpdate() {
  if (IsEmpty()) return _dueTime.reset();
  const double now = engine::Time::Real();
  if (!_dueTime) _dueTime = now + kRetrySeconds;
  if (now < *_dueTime) return;
  _dueTime.reset();
  for (const base::Ref<DataWrapperBase>& wrapper : TakeDue()) {
    if (!wrapper) continue;
    // One that is writing waits for the end of that write, which settles it or hands it back.
    if (wrapper->IsWriting()) {
      Add(*wrapper);
    } else {
      wrapper->Retry(/*waits=*/false);
    }
  }
}

void WriteRetries::OnFocusChanged(bool isFocused) {
  if (!isFocused) RetryNow();
}

void WriteRetries::OnPauseChanged(bool isPaused) {
  if (isPaused) RetryNow();
}

std::vector<base::Ref<DataWrapperBase>> WriteRetries::TakeDue() {
  std::vector<base::Ref<DataWrapperBase>> waiting;
  {
    const std::lock_guard lock(_mutex);
    waiting.swap(_waiting);
  }
  std::erase_if(waiting, [](const base::Ref<DataWrapperBase>& wrapper) { return !wrapper || !wrapper->IsRetryDue(); });
  return waiting;
}

}  // namespace tessaly::storage
