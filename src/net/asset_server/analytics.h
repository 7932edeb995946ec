#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "engine/scene/log.h"

namespace tessaly::platform {
class IConfigController;
}

namespace tessaly::net::zgas {

/// The names are what is sent, the last one in this very spelling.
enum class GameHandledException {
  no_data,
  invalid_value,
  parse_error,
  serialize_error,
  no_file,
  read_exception,
  write_exception,
  download_error,
  delete_exeption,
};
TESSALY_ENUM_NAMES(GameHandledException, no_data, invalid_value, parse_error, serialize_error, no_file, read_exception,
                   write_exception, download_error, delete_exeption)

enum class ResourceState { downloaded, updated, invalidated, deleted_expired };
TESSALY_ENUM_NAMES(ResourceState, downloaded, updated, invalidated, deleted_expired)

/// The reports of the asset server's client. They may be made on any thread, and are sent on the main one.
class Analytics {
 public:
  /// From here on, the remote configuration decides whether resource states are sent.
  static void Init(platform::IConfigController& configController);

  static void SendGameHandledExceptionMainTread(GameHandledException reason, std::string obj, std::string message);
  static void SendResourceStateChanged(std::string obj, ResourceState state);
};

/// Runs `action`. An exception is logged and reported, and gives false.
template <class Action>
bool DoSafely(GameHandledException reason, const std::string& obj, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    Analytics::SendGameHandledExceptionMainTread(reason, obj, error.what());
    return false;
  }
}

}  // namespace tessaly::net::zgas
