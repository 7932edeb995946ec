/*
 * Turns a package's type and id into the path of its saved copy and reads that copy as a ZVR
 * package or as an asset bundle. Both readers test for the file first, so an absent package is
 * told apart from one that fails to open, and the latter alone is reported. The bundle reader also
 * keeps a map of held bundles: `Hold` fills it, `Open` answers from it and `Release` empties it.
 */
#include "events/packages/package_readers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "events/framework/paths/packages_utils.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::events {

using Analytics = EventsCoreAnalytics;

std::shared_ptr<const base::Bytes> ZvrReader::GetBytes(std::uint32_t type, std::uint32_t id,
                                                       std::uint32_t nameHash) const {
  const auto path = PackagesUtils::GetPackagePathSaveFull(type, id);
  if (!base::FileExists(path)) return nullptr;
  // The parser closes its file when it goes out of scope, also when reading throws.
  storage::ZVRPackageParser parser;
  if (!parser.Initialize(path)) {
    Analytics::GameHandledExceptionInternal(path.string(), Analytics::ExceptionReason::read_exception,
                                            fmt::format("{}_{}_{}", Analytics::PackageKey, type, id),
                                            "can't initialize zvr parser to path");
    return nullptr;
  }
  auto bytes = parser.ResourceBytes(storage::ZvrKey(nameHash));
  // A package that opens but lacks the resource answers null without a report.
  if (!bytes) return nullptr;
  return std::make_shared<const base::Bytes>(std::move(*bytes));
}

std::string ZvrReader::GetString(std::uint32_t type, std::uint32_t id, std::uint32_t nameHash) const {
  const auto bytes = GetBytes(type, id, nameHash);
  // A missing package, a missing resource and an empty one all give an empty string; `GetBytes`
  // tells the first two from the last.
  return bytes ? std::string(base::AsText(*bytes)) : std::string();
}

std::shared_ptr<engine::Bundle> PackageBundleReader::Open(std::uint32_t type, std::uint32_t id,
                                                          std::uint32_t eventId) const {
  const auto path = PackagesUtils::GetPackagePathSaveFull(type, id);
  if (!base::FileExists(path)) return nullptr;
  // Hands out the held object itself, which `IsHeld` later recognises by its address.
  if (const auto held = _held.find({type, id}); held != _held.end()) return held->second;
  try {
    auto bundle = engine::Bundle::OpenFile(path);
    if (bundle && bundle->IsOpen()) {
      // Most of an event screen's first opening is decoding the package's pictures: a worker does it instead.
      bundle->DecodePicturesWhenDrawn();
      return bundle;
    }
    // Thrown inside the `try` so that a null or closed bundle is reported in the same way as an
    // exception from `OpenFile`.
    throw base::FormatError("the file is no bundle");
  } catch (const std::exception& error) {
    Analytics::GameHandledExceptionInternal(path.string(), Analytics::ExceptionReason::read_exception,
                                            fmt::format("{}_{}_{}_{}", Analytics::PackageKey, eventId, type, id),
                                            error.what());
    return nullptr;
  }
}

std::shared_ptr<engine::Bundle> PackageBundleReader::Hold(std::uint32_t type, std::uint32_t id, std::uint32_t eventId) {
  std::shared_ptr<engine::Bundle> bundle = Open(type, id, eventId);
  // Holds are not counted: a second `Hold` stores the same bundle again, and one `Release` ends
  // both.
  if (bundle) _held[{type, id}] = bundle;
  return bundle;
}

void PackageBundleReader::Release(std::uint32_t type, std::uint32_t id) {
  const auto held = _held.find({type, id});
  if (held == _held.end()) return;
  held->second->Unload(engine::Taken::Keep);
  _held.erase(held);
}

bool PackageBundleReader::IsHeld(const engine::Bundle& bundle) const {
  return std::ranges::any_of(_held, [&](const auto& entry) { return entry.second.get() == &bundle; });
}

}  // namespace tessaly::events
