#pragma once

#include <functional>
#include <string>

#include "base/guard.h"

namespace tessaly::platform {

/// The platform's source of a text that a service keeps up to date.
class DataUpdater : public base::Object {
 public:
  using Handler = std::function<void(const std::string& data)>;

  void Initialize(Handler onDataUpdated) {
    _onDataUpdated = std::move(onDataUpdated);
    OnInitialize();
  }

 protected:
  /// Starts listening, then asks the plug-in for its data.
  virtual void OnInitialize() = 0;
  void OnDataReceived(const std::string& data) { base::Invoke(_onDataUpdated, data); }

 private:
  Handler _onDataUpdated;
};

}  // namespace tessaly::platform
