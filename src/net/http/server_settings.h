#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "engine/scene/asset.h"

namespace tessaly::net {

/// How one module reaches its server. Each module derives a link of its own.
class BaseServerLink : public engine::DataAsset {
 public:
  virtual std::string ModuleName() const = 0;
  virtual std::string GetLink() const = 0;
  /// In seconds.
  virtual int GetTimeout() const = 0;
  /// The seconds between the module's own retries.
  virtual std::optional<std::vector<int>> GetRequestDelays() const = 0;
};

/// The links of all modules. Of two with one name, the first counts.
class ServerSettingsScrObj final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<BaseServerLink> GetLinkObject(std::string_view moduleName) const;
  std::optional<std::string> GetLink(std::string_view moduleName) const;
  /// -1 for a module without a link.
  int GetTimeout(std::string_view moduleName) const;
  std::optional<std::vector<int>> GetRequestDelays(std::string_view moduleName) const;

 private:
  std::vector<base::Ref<BaseServerLink>> _links;
};

/// The settings that the application has registered. Asking before `Init` throws `InvalidOperationError`.
class ServerSettings {
 public:
  static void Init(base::Ref<ServerSettingsScrObj> instance);

  static std::optional<std::string> GetLink(std::string_view moduleName) { return Instance().GetLink(moduleName); }
  static int GetTimeout(std::string_view moduleName) { return Instance().GetTimeout(moduleName); }
  static std::optional<std::vector<int>> GetRequestDelays(std::string_view moduleName) {
    return Instance().GetRequestDelays(moduleName);
  }

  /// Empty for a module without a link. Throws `std::bad_cast` when its link is no `T`.
  template <class T>
  static base::Ref<T> GetLinkObject(std::string_view moduleName) {
    const base::Ref<BaseServerLink> link = Instance().GetLinkObject(moduleName);
    return link ? &dynamic_cast<T&>(*link) : nullptr;
  }

 private:
  static const ServerSettingsScrObj& Instance();
};

}  // namespace tessaly::net
