#include "desktop/plugins/common/installation.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/device/device.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/log.h"

namespace tessaly::desktop {
namespace {

base::Path RecordPath() {
  return engine::Device::DataFolder() / "installation.json";
}

base::Value ReadRecord() {
  const base::Bytes bytes = base::TryReadFile(RecordPath()).value_or(base::Bytes());
  return base::TryParseJson(base::AsText(bytes)).value_or(base::Value());
}

/// The ids travel in request headers, whose values refuse the double quote, the parentheses and the backslash as well
/// as what is not printable. A stored id that a header would drop is as good as none.
bool IsUsableId(const std::string& id) {
  constexpr std::string_view kRefused = R"~("()\)~";
  const auto isAllowed = [&](char c) { return c > ' ' && c <= '~' && kRefused.find(c) == kRefused.npos; };
  return !id.empty() && std::ranges::all_of(id, isAllowed);
}

/// Not from the shared generator: a seeded game must deal the same tiles in its first run as in later ones.
std::string NewId() {
  base::Random random(base::Random::FreshSeed());
  base::Bytes bytes(16);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random.NextBits());
  return base::ToHex(bytes);
}

std::optional<std::int64_t> FindNumber(const base::Value& record, const char* key, std::int64_t limit) {
  const base::Value* member = record.Find(key);
  if (!member || member->GetKind() != base::Value::Kind::Integer) return std::nullopt;
  const std::int64_t number = member->AsInteger();
  return number >= 0 && number < limit ? std::optional(number) : std::nullopt;
}

}  // namespace

Installation::Installation() {
  const base::Value stored = ReadRecord();
  for (const char* key : {"zuid", "appId", "installationId"}) {
    const base::Value* id = stored.Find(key);
    _record.Set(key, id && id->IsText() && IsUsableId(id->AsText()) ? id->AsText() : NewId());
  }
  const auto installDate = FindNumber(stored, "installDate", base::DateTime::MaxValue().ToUnixMilliseconds());
  _record.Set("installDate", installDate.value_or(engine::WallClock::UtcNow().ToUnixMilliseconds()));
  _record.Set("session", FindNumber(stored, "session", std::numeric_limits<int>::max()).value_or(0) + 1);
  Save();
}

void Installation::SetZuid(const std::string& zuid) {
  if (!IsUsableId(zuid)) return;
  const std::lock_guard lock(_mutex);
  _record.Set("zuid", zuid);
  Save();
}

base::Value Installation::Member(const char* key) const {
  const std::lock_guard lock(_mutex);
  return _record.At(key);
}

void Installation::Save() const {
  try {
    base::ReplaceFile(RecordPath(), base::ToJson(_record) + '\n');
  } catch (const base::FileError& error) {
    engine::Log::Warning(error.what());
  }
}

}  // namespace tessaly::desktop
