#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "liveops/core/live_ops_host.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::shell {

/// The keys of every progress value written through the collection, in first-write order.
struct LiveOpsDataIds {
  std::vector<std::string> ids;
  void Describe(base::Fields& fields);
};

/// Keeps each live-ops progress record in the key/value store under its type's short name, "LiveOpsProgress_" and
/// the event id, and the list of those keys under "LiveOpsProgressIdsKey".
class LiveOpsProgressCollection final : public liveops::ILiveOpsProgressCollection {
 public:
  static constexpr std::string_view _liveOpsProgressKey = "LiveOpsProgress_";
  static constexpr std::string_view _liveOpsDataIdsKey = "LiveOpsProgressIdsKey";

  explicit LiveOpsProgressCollection(std::shared_ptr<core::IDataProvider> dataProvider);

  std::vector<base::Value> GetAll() override;
  bool DeleteAll() override;
  const std::vector<std::string>& Keys() const { return _liveOpsIds.ids; }

 protected:
  void GetValue(std::string_view typeName, std::string_view id, core::DataSlot& value) override;
  void SetValue(std::string_view typeName, std::string_view id, const base::Value& value) override;
  bool DeleteValue(std::string_view typeName, std::string_view id) override;

 private:
  static std::string KeyOf(std::string_view typeName, std::string_view id);
  void SaveIds();

  std::shared_ptr<core::IDataProvider> _dataProvider;
  LiveOpsDataIds _liveOpsIds;
};

}  // namespace tessaly::shell
