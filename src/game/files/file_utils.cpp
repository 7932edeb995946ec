/*
 * Copies a file to a target path, one request at a time, and leaves the outcome in the shared
 * request. CopyFile decides whether to copy at all and then waits for CopyAndroid; CopyAndroid and
 * CopyDefault differ only in where the bytes come from and share Write.
 */
#include "game/files/file_utils.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/http/http_request.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::game {
namespace {

void Report(const CopyFileRequest& request, const std::string& problem) {
  platform::ZorvaneAnalytics::GameHandledException(request.To.string(),
                                                   platform::HandledExceptionReason::write_exception, problem);
}

/// The old file stays until the new one is whole.
void Write(CopyFileRequest& request, const std::function<base::Bytes()>& read) {
  // The read runs inside the try as well, so a source that cannot be read is reported like a
  // failed write. Result turns true only after ReplaceFile has returned.
  try {
    base::ReplaceFile(request.To, read());
    request.Result = true;
  } catch (const base::FileError& error) {
    Report(request, error.what());
  }
}

}  // namespace

engine::Routine FileUtils::CopyFile(std::shared_ptr<CopyFileRequest> request) {
  // Leaving here reports nothing and does not touch Result. These checks are made only in
  // CopyFile: the other two routines, when started directly, replace an existing target whatever
  // ReplaceIfExists says.
  if (request->From == request->To || !request->To.has_parent_path()) co_return;
  if (base::FileExists(request->To) && !request->ReplaceIfExists) co_return;
  co_await CopyAndroid(request);
}

engine::Routine FileUtils::CopyAndroid(std::shared_ptr<CopyFileRequest> request) {
  const std::shared_ptr<engine::HttpRequest> download = engine::Http::Send({.url = request->From.string()});
  while (!download->IsDone()) co_await engine::NextFrame();
  if (download->IsSuccess()) {
    Write(*request, [&] { return download->TakeBody(); });
  } else {
    Report(*request,
           base::Format("web request result {0}", download->IsHttpError() ? "ProtocolError" : "ConnectionError"));
  }
}

engine::Routine FileUtils::CopyDefault(std::shared_ptr<CopyFileRequest> request) {
  Write(*request, [&] { return base::ReadFile(request->From); });
  co_return;
}

}  // namespace tessaly::game
