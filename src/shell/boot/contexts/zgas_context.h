#pragma once

#include <string>

#include "core/di/scriptable_context.h"

namespace tessaly::net {
class ZGASServerLink;
}

namespace tessaly::shell {

/// Binds the client of the asset server.
class ZgasContext final : public core::ScriptableContext {
 public:
  ZgasContext();
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;

  base::Ref<net::ZGASServerLink> _zgasServerLink;
  std::string _zgasProdUrl;
  /// Kept for developers, who swap the two.
  std::string _zgasDevUrl;
};

}  // namespace tessaly::shell
