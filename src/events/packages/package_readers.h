#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/bytes.h"
#include "base/ref.h"
#include "engine/assets/bundle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

// Readers of saved package copies. A package that is not saved answers nothing, without a report; one that cannot be
// opened is reported and answers nothing.

namespace tessaly::events {

/// A saved copy read as a ZVR resource package, opened anew for each call and always closed.
class ZvrReader {
 public:
  /// Null when the package or the resource is missing.
  std::shared_ptr<const base::Bytes> GetBytes(std::uint32_t type, std::uint32_t id, std::uint32_t nameHash) const;
  /// The bytes as UTF-8; empty when there are none.
  std::string GetString(std::uint32_t type, std::uint32_t id, std::uint32_t nameHash) const;
};

/// A saved copy read as an asset bundle, opened anew for each call and closed keeping what was taken, unless it is
/// held: a held package stays one open bundle, so that what is read from it can be told apart as its own.
class PackageBundleReader {
 public:
  /// The first asset of kind `T`, or the one of that name; a component is also found on the root of the template of
  /// that name.
  template <class T>
  base::Ref<T> GetResource(std::uint32_t type, std::uint32_t id, std::uint32_t eventId,
                           std::string_view name = {}) const {
    const auto bundle = Open(type, id, eventId);
    if (!bundle) return {};
    base::Ref<T> asset = name.empty() ? bundle->LoadFirst<T>() : bundle->Load<T>(name);
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      if (!asset && !name.empty()) {
        if (const auto found = bundle->Load<engine::Template>(name)) asset = found->Root().GetComponent<T>();
      }
    }
    if (!IsHeld(*bundle)) bundle->Unload(engine::Taken::Keep);
    return asset;
  }

  /// The saved package as a bundle, or null; a failure is reported for the event. A held package's own bundle.
  std::shared_ptr<engine::Bundle> Open(std::uint32_t type, std::uint32_t id, std::uint32_t eventId) const;

  /// Keeps the package's bundle open for the reads that follow, until `Release`; null when it cannot be opened.
  std::shared_ptr<engine::Bundle> Hold(std::uint32_t type, std::uint32_t id, std::uint32_t eventId);
  /// Closes a held package, keeping what was taken.
  void Release(std::uint32_t type, std::uint32_t id);

 private:
  bool IsHeld(const engine::Bundle& bundle) const;

  std::map<std::pair<std::uint32_t, std::uint32_t>, std::shared_ptr<engine::Bundle>> _held;
};

}  // namespace tessaly::events
