#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/http/http_request.h"
#include "engine/scene/component.h"

namespace tessaly::core {

/// Fetches `url` into memory, as a routine of `host`. `onProgress` hears of it once a frame, and then exactly one of
/// the other two is called; an error status is an error. Any of them may be empty. `timeOut` is in seconds.
void Download(engine::Component& host, std::string url, int timeOut, std::function<void(float)> onProgress,
              std::function<void(const std::string&)> onError,
              std::function<void(const std::shared_ptr<engine::HttpRequest>&)> onComplete);

}  // namespace tessaly::core
