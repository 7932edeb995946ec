#pragma once

#include "core/di/scriptable_context.h"

namespace tessaly::prompts {
class RateUsConfigAsset;
class RateUsFontsSettings;
}  // namespace tessaly::prompts

namespace tessaly::shell {

/// Binds the rate-us prompt and its rules.
class RateUsContext final : public core::ScriptableContext {
 public:
  RateUsContext();
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;

  base::Ref<prompts::RateUsConfigAsset> _rateUsDefaultConfig;
  base::Ref<prompts::RateUsFontsSettings> _rateUsFontsSettings;
};

}  // namespace tessaly::shell
