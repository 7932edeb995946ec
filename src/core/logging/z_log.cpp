/*
 * Keeps one process-wide set of declared tags and, apart from it, the on/off switches of each
 * settings object. Declaring a tag therefore sets no switch.
 */
#include "core/logging/z_log.h"

#include <set>

#include "core/extensions/collections.h"

namespace tessaly::core {

namespace {

// Being local to the function, the set is built on first use, so constants in other source files
// can declare tags during static initialisation.
std::set<std::string, std::less<>>& DeclaredTags() {
  static std::set<std::string, std::less<>> tags;
  return tags;
}

}  // namespace

ZLogAttribute::ZLogAttribute(std::initializer_list<std::string_view> tags) {
  for (const std::string_view tag : tags) DeclaredTags().emplace(tag);
}

ZLog& ZLog::GetCurrent() {
  static ZLog settings;
  return settings;
}

void ZLog::Save(ZLog& settings) {
  // Without this, a second save would list each tag twice.
  settings._serialized.clear();
  for (const auto& [tag, isEnabled] : settings._logs) settings._serialized.push_back({tag, isEnabled});
}

void ZLog::UpdateLogTags(std::vector<std::string>& tags) {
  tags.assign(DeclaredTags().begin(), DeclaredTags().end());
}

void ZLog::SetLogEnabled(std::string_view tag, bool isEnabled) {
  AddSafely(_logs, std::string(tag), isEnabled);
}

bool ZLog::IsLogEnabled(std::string_view tag) const {
  const auto found = _logs.find(tag);
  return found != _logs.end() && found->second;
}

}  // namespace tessaly::core
