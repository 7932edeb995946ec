#pragma once

#include "core/di/z_initialize_base.h"

namespace tessaly::shell {

/// Switches advertisements on, and keeps their service told of the number of attempts, by which it paces them.
class TemplateAdsStateHandler final : public core::ZInitializeBase {
 public:
  TemplateAdsStateHandler();

 private:
  void OnInitialize() override;
};

}  // namespace tessaly::shell
