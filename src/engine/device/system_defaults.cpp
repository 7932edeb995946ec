/*
 * Works out folders and languages from environment variables, the XDG files and the program's own
 * location, falling back step by step when one is unset or unusable.
 */
#include "engine/device/system_defaults.h"

#include <cstdlib>

#include "base/files.h"
#include "base/regex.h"
#include "base/strings.h"

namespace tessaly::engine {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

base::Path HomeFolder() {
  const base::Path home = Variable("HOME");
  return home.is_absolute() ? home : std::filesystem::current_path();
}

// A relative path in the variable is ignored like a missing one, as the XDG rules ask.
base::Path XdgFolder(const char* variable, const base::Path& belowHome) {
  const base::Path folder = Variable(variable);
  return folder.is_absolute() ? folder : HomeFolder() / belowHome;
}

}  // namespace

base::Path DefaultDataFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / "tessaly";
}

base::Path DefaultContentFolder() {
  // A program at /opt/game/bin/tessaly gets /opt/game/content.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

base::Path DefaultDesktopFolder() {
  // The folder's name follows the user's language; this file says what it is.
  base::Path folder = HomeFolder() / "Desktop";
  if (const auto folders = base::TryReadFile(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs")) {
    if (const auto line = base::Regex(R"re((?m)^XDG_DESKTOP_DIR="(.+)")re").Find(base::AsText(*folders))) {
      folder = base::ReplaceAll(*line->Group(1), "$HOME", HomeFolder().string());
    }
  }
  return base::FolderExists(folder) ? folder : HomeFolder();
}

std::vector<std::string> SystemLanguages() {
  std::string locale;
  // The first of these that is not empty decides, so `LC_ALL` overrides the others.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = Variable(name);
  }
  std::vector<std::string> tags;
  // With `LANGUAGE` "de:en_GB" and `LANG` "pt_BR.UTF-8" the tags are "de", "en-GB" and "pt-BR".
  // Empty entries, such as an unset `LANGUAGE` leaves, are dropped.
  for (const std::string& entry : base::Split(Variable("LANGUAGE") + ":" + locale, ':')) {
    const std::string tag = base::ReplaceAll(entry.substr(0, entry.find_first_of(".@")), "_", "-");
    if (!tag.empty() && tag != "C" && tag != "POSIX") tags.push_back(tag);
  }
  if (tags.empty()) tags.push_back("en-US");
  return tags;
}

}  // namespace tessaly::engine
