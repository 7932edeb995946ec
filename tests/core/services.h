#pragma once

#include <string>
#include <vector>

#include "core/di/z_initialize_base.h"

namespace tessaly::test {

/// What the services of a test did, in order.
inline std::vector<std::string> journal;

/// A service that is told apart by its letter, waits for `Needs`, and is ready as soon as it starts unless it is slow.
template <char Letter, class... Needs>
class Service : public core::ZInitializeBase, public core::IZUnload {
 public:
  bool isSlow = false;

  Service() { DependsOn<Needs...>(); }

  static std::shared_ptr<Service> Make(bool isSlow = false) {
    auto service = std::make_shared<Service>();
    service->isSlow = isSlow;
    return service;
  }

  using ZInitializeBase::SetInitialized;

  bool IsUnloaded() const override { return _isUnloaded; }
  void Unload() override {
    _isUnloaded = true;
    journal.push_back(std::string("unload ") + Letter);
  }

 private:
  void OnInitialize() override {
    journal.push_back(std::string("start ") + Letter);
    if (!isSlow) SetInitialized();
  }

  bool _isUnloaded = false;
};

using A = Service<'A'>;
using B = Service<'B'>;
using NeedsA = Service<'N', A>;

}  // namespace tessaly::test
