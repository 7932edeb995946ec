/*
 * Turns the outcomes of storage operations into analytics events. The public methods build the
 * text on the calling thread, and `Send` posts it to the main thread, where `Sender` cleans and
 * shortens it before the event goes out. Each posted task shares ownership of the `Sender`, so it
 * may run after the `AnalyticEvents` that posted it is gone. Two atomic variables, common to all
 * instances, hold back repeated reports of a full disk and of misnamed copies.
 */
#include "storage/local_storage/analytic_events.h"

#include <atomic>

#include "base/format.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "core/di/project_context.h"
#include "engine/device/device.h"
#include "engine/scene/main_thread.h"
#include "platform/analytics/module_report.h"
#include "platform/config/zor_config.h"
#include "storage/error_text.h"
#include "storage/local_storage/local_storage_config.h"
#include "storage/local_storage/migration.h"

namespace tessaly::storage {
namespace {

constexpr std::size_t kDefaultLengthLimit = 128;
constexpr int kIncorrectNamingSentLimit = 20;
constexpr const char* kLimitLogsParamName = "lds_limit_logs";

std::atomic<bool> outOfDiskSpaceEventSent = false;
std::atomic<std::int64_t> incorrectNamingSentCount = 0;

std::string Kilobytes(std::int64_t bytes) {
  // The cast comes before the division, which keeps the fraction: 1536 bytes are 1.5 KB.
  return base::Format("{0:0.00} KB", static_cast<float>(bytes) / 1024);
}

const char* NameOf(MigrationFailureReason reason) {
  // The "O" of the last name is Cyrillic. It has always been reported that way, and searches over the reports match it.
  constexpr const char* kNames[] = {"Undefined", "InvalidMigrationInfo", "DataAlreadyExists\u041EnDisk"};
  // The value of the enumerator is the index, so the names must follow the order of the
  // enumerators, and a new enumerator needs a name here.
  return kNames[static_cast<int>(reason)];
}

}  // namespace

/// The half of a report that runs on the main thread, where the remote configuration may be asked.
class AnalyticEvents::Sender {
 public:
  explicit Sender(std::string persistentDataPath) : _persistentDataPath(std::move(persistentDataPath)) {}

  void Send(const char* reason, const std::optional<std::string>& source, const std::optional<std::string>& message) {
    // A report without a message stays without one, and the configuration is then not asked.
    const std::optional<std::string> cleaned = message ? std::optional(ValidateMessage(*message)) : std::nullopt;
    auto& event =
        platform::BeginModuleReport("local_data_storage", LocalStorageConstants::kModuleVersion, source, reason);
    if (cleaned) event.AddParamWithValidation("message", *cleaned);
    event.Send(false, "SendAsync");
  }

 private:
  std::string ValidateMessage(const std::string& message) {
    // The replacement must come before the cut. A cut through the middle of the path would leave a
    // piece that no longer matches and stays in the report.
    const std::string cleaned = base::ReplaceAll(message, _persistentDataPath, "_persistentDataPath");
    // The limit counts UTF-16 units, while the text itself is UTF-8, so the result may be longer
    // than 128 bytes.
    return IsLengthLimitEnabled() ? std::string(base::CutToUtf16Length(cleaned, kDefaultLengthLimit)) : cleaned;
  }

  bool IsLengthLimitEnabled() {
    // The configuration is asked again for each message until it has loaded; from then on the
    // first answer holds. No lock is needed, since this runs only on the main thread.
    if (!_isLogLengthLimitEnabled && core::ProjectContext::IsProjectContext()) {
      const auto config = core::ProjectContext::TryGetInstance<platform::ZorConfig>();
      if (config && config->IsConfigLoaded())
        _isLogLengthLimitEnabled = config->GetConfigValue(kLimitLogsParamName, 1) == 1;
    }
    // While the answer is unknown, messages are cut.
    return _isLogLengthLimitEnabled.value_or(true);
  }

  std::string _persistentDataPath;
  /// Unknown until the remote configuration has loaded.
  std::optional<bool> _isLogLengthLimitEnabled;
};

// `_sender` is built from `_persistentDataPath`, so that member must stay declared before it:
// members are initialized in the order of their declaration.
AnalyticEvents::AnalyticEvents(Disk disk)
    : _disk(std::move(disk)),
      _persistentDataPath(engine::Device::PersistentDataPath()),
      _sender(std::make_shared<Sender>(_persistentDataPath)) {}

void AnalyticEvents::SendReadFailure(const ReadResult& result) const {
  // A cancelled read was stopped on request and is not reported as a failure.
  if (result.FailureReason == ReadFailureReason::OperationCanceled) return;
  Send("read_failure", ExtractRelativePath(result.Backups.FullPath()),
       base::Format("failure: {0} | backups: {1} | {2}", result.FailureReason, result.Backups.Count(),
                    ErrorMessageAndTrace(result.Exception)));
}

// The text tells why the main file could not be used, not how the copy was read.
void AnalyticEvents::SendBackupSuccessfullyRestored(const ReadResult& mainResult, const Path& fullPath) const {
  Send("restore_backup_success", ExtractRelativePath(fullPath),
       base::Format("main failure: {0}  | {1}", mainResult.FailureReason, ErrorMessageAndTrace(mainResult.Exception)));
}

void AnalyticEvents::SendBackupRestoreFailure(const ReadResult& result, const Path& fullPath) const {
  Send("restore_backup_failure", ExtractRelativePath(fullPath),
       base::Format("failure: {0}  | {1}", result.FailureReason, ErrorMessageAndTrace(result.Exception)));
}

void AnalyticEvents::SendAllBackupsRestoreFailure(const Path& fullPath) const {
  Send("all_backups_restore_failure", ExtractRelativePath(fullPath));
}

void AnalyticEvents::SendDeserializationFailure(const Path& fullPath) const {
  Send("deserialization_failure", ExtractRelativePath(fullPath));
}

void AnalyticEvents::SendDeleteFailure(const std::exception_ptr& error, const Path& fullPath) const {
  Send("delete_failure", ExtractRelativePath(fullPath), ErrorMessage(error));
}

void AnalyticEvents::SendWriteFailure(const WriteResult& result, const Path& fullPath,
                                      std::optional<std::size_t> fileSizeBytes) const {
  if (result.FailureReason == WriteFailureReason::OperationCanceled) return;
  // `exchange` sets the flag and tells its former value in one step, so of several threads that
  // meet a full disk at once, only one reports it. Other failures do not touch the flag, because
  // `&&` stops before it.
  if (result.FailureReason == WriteFailureReason::OutOfDiskSpace && outOfDiskSpaceEventSent.exchange(true)) return;
  // The free space is asked while the text is being built. If that throws, the exception is
  // reported in place of the write failure.
  try {
    Send("write_failure", ExtractRelativePath(fullPath),
         base::Format("failure: {0} | available: {1} | file size: {2} | {3}", result.FailureReason,
                      Kilobytes(_disk.GetAvailableBytes()), fileSizeBytes ? Kilobytes(*fileSizeBytes) : "undefined",
                      ErrorMessageAndTrace(result.Exception)));
  } catch (const std::exception&) {
    // A device that cannot tell its free space must not take the write's result with it.
    SendUnexpectedTaskException(std::current_exception());
  }
}

void AnalyticEvents::SendIncorrectBackupNamingError(const std::vector<Path>& backups) const {
  // The count before the increment decides: the first 20 calls see 0 to 19 and send, and the next
  // one sees 20 and returns. The increment is atomic, so calls from several threads cannot exceed
  // the limit.
  if (incorrectNamingSentCount++ >= kIncorrectNamingSentLimit) return;
  Send("incorrect_backup_naming_failure", JoinRelativePaths(backups));
}

void AnalyticEvents::SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                                          const std::exception_ptr& error) const {
  const std::vector<Path>& legacy = info.FullPathsFromEarlyToLate;
  // Without legacy files the source is the word "null", so that it is not an empty text.
  Send("migration_failure", legacy.empty() ? "null" : JoinRelativePaths(legacy),
       base::Format("failure: {0} | target file name: {1} | target directory: {2} | {3}", NameOf(reason),
                    info.TargetFileName, ExtractRelativePath(info.TargetDirectory), ErrorMessage(error)));
}

void AnalyticEvents::SendIncorrectPathOnDataWrapperCreation(const Path& directory, std::string_view fileName,
                                                            std::string_view wrapper,
                                                            const std::exception& error) const {
  // The directory goes in as it was given, not made relative, because the path itself is what was
  // rejected. `Sender` still replaces the data folder where it occurs in the text.
  Send("incorrect_path_on_data_wrapper_creation", std::nullopt,
       base::Format("directory: {0} | file name: {1} | wrapper name: {2} | {3}", directory.native(), fileName, wrapper,
                    error.what()));
}

void AnalyticEvents::SendUnexpectedTaskException(const std::exception_ptr& error) const {
  // There is no file to name, so the event has no source, and the error's type is added to the
  // message.
  Send("unexpected_task_exception", std::nullopt, ErrorMessageAndTrace(error));
}

void AnalyticEvents::SendEntrySetAside(const Path& fullPath, std::string_view key, std::string_view why,
                                       bool isReplaced) const {
  Send("entry_set_aside", ExtractRelativePath(fullPath),
       base::Format("key: {0} | {1} | {2}", key, isReplaced ? "an older copy read" : "no older copy", why));
}

void AnalyticEvents::Send(const char* reason, std::optional<std::string> source,
                          std::optional<std::string> message) const {
  // The task owns its texts and a share of the sender and does not capture `this`. `reason` is
  // captured as a bare pointer, so it must outlive the task, as the string literals passed in this
  // file do.
  engine::MainThread::Post([sender = _sender, reason, source = std::move(source), message = std::move(message)] {
    sender->Send(reason, source, message);
  });
}

std::string AnalyticEvents::ExtractRelativePath(const Path& fullPath) const {
  // Works on the text of the paths alone, so the file need not exist. With the data folder
  // "/data/app", "/data/app/save/a" becomes "save/a", and "/data/other" becomes "../other".
  const Path relative = fullPath.lexically_relative(_persistentDataPath);
  // The result is empty when the two paths cannot be related, such as a relative one against an
  // absolute one; the full path is then reported.
  return relative.empty() ? fullPath : relative;
}

std::string AnalyticEvents::JoinRelativePaths(const std::vector<Path>& paths) const {
  std::vector<std::string> relativePaths;
  for (const Path& path : paths) relativePaths.push_back(ExtractRelativePath(path));
  return base::Join(relativePaths, " | ");
}

}  // namespace tessaly::storage
