#include "net/http/reply_limits.h"

#include <utility>

namespace tessaly::net {
namespace {

constexpr std::uint64_t kMiB = 1 << 20;

// Each many times the largest reply of its kind that the servers give today, so that content may grow, and small
// enough that the features, which all ask at launch, cannot together take much memory or disk.
constexpr std::pair<ReplyKind, std::uint64_t> kLimits[] = {
    {ReplyKind::Config, 1 * kMiB},
    {ReplyKind::Exchange, 4 * kMiB},
    // A month holds a few hundred bytes.
    {ReplyKind::MonthPackage, 1 * kMiB},
    // A cup's picture holds about 70 kB.
    {ReplyKind::Archive, 4 * kMiB},
    {ReplyKind::Resource, 8 * kMiB},
    // The largest pack, of the preparation event, holds 600 kB.
    {ReplyKind::PackageFile, 64 * kMiB},
};

}  // namespace

std::uint64_t MaxReplyBytes(ReplyKind kind) {
  for (const auto& [each, bytes] : kLimits) {
    if (each == kind) return bytes;
  }
  return kLimits[0].second;
}

}  // namespace tessaly::net
