#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "net/packages/stated_reads.h"

namespace tessaly::events {
struct MasterConfigEventPackage;
}

namespace tessaly::preparation_event {

/// The road by which the event's screens read its saved packages, over `net::StatedReads`: each read by a name, or a
/// text by a key, that the statement of the package's needs (`PreparationPackageNeeds`, which the check asks) lacks is
/// an error. Main thread.
class StatedReads {
 public:
  using NeedsOf = std::function<net::PackageNeeds(std::uint32_t packageType)>;

  explicit StatedReads(NeedsOf needsOf) : _needsOf(std::move(needsOf)) {}

  /// Whether the statement of the package's type gives `name`, itself or as a name that its contents name: an asset
  /// of a bundle, or a resource of the levels' package.
  bool ExpectAsset(const events::MasterConfigEventPackage& package, std::string_view name);
  /// Whether the statement of the banner or of the resources gives the text key.
  bool ExpectText(std::string_view key);

 private:
  NeedsOf _needsOf;
  net::StatedReads _reads;
  std::optional<net::TextKeys> _texts;
};

}  // namespace tessaly::preparation_event
