/*
 * Keeps the device's state in one `DeviceState`, which `State` reaches through `System`, and
 * answers questions about screen, folders, languages and network from it. Size, safe area and
 * orientation are computed from the current profile at each call, so a rotation only has to change
 * that profile and raise `ScreenChanged`. Clipboard, addresses, minimizing and keeping the screen
 * awake go on to the `DeviceHost` in the setup. `Configure` replaces the whole setup; until then
 * the defaults answer.
 */
#include "engine/device/device.h"

#include <sys/utsname.h>

#include <atomic>

#include "base/files.h"
#include "base/format.h"
#include "base/regex.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "engine/device/device_host.h"
#include "engine/device/shipped_page.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace tessaly::engine::Device {
namespace {

DeviceSetup WithDefaults(DeviceSetup setup) {
  // Made absolute at once, so that a later change of the working directory does not move it. An
  // empty path stays empty, because `HasDataFolder` takes that as having none.
  if (!setup.dataFolder.empty()) setup.dataFolder = std::filesystem::absolute(setup.dataFolder);
  if (setup.contentFolder.empty()) setup.contentFolder = DefaultContentFolder();
  if (setup.desktopFolder.empty()) setup.desktopFolder = DefaultDesktopFolder();
  if (setup.languages.empty()) setup.languages = SystemLanguages();
  if (!setup.host) setup.host = std::make_shared<HeadlessHost>();
  return setup;
}

struct DeviceState {
  DeviceSetup setup = WithDefaults({});
  base::Event<> screenChanged;
  ScreenOrientation held = ScreenOrientation::Portrait;
  std::optional<ScreenOrientation> lock;
  std::atomic<NetworkReachability> reachability = NetworkReachability::LocalNetwork;
  int sleepTimeout = kSystemSleepTimeout;
};

DeviceState& State() {
  return System<DeviceState>();
}

DeviceHost& Host() {
  return *State().setup.host;
}

// Turns the screen to the lock's orientation, or to the held one without a lock, by swapping the
// profile's width and height. A 768 by 1024 tablet turned to landscape becomes 1024 by 768. If it
// is locked to portrait, only `held` changes, and the swap comes when the lock is lifted.
void FollowOrientation() {
  DeviceState& state = State();
  DeviceProfile& profile = state.setup.profile;
  if (!profile.canRotate || state.lock.value_or(state.held) == Orientation()) return;
  std::swap(profile.points.x, profile.points.y);
  state.screenChanged.Raise();
}

}  // namespace

void Configure(DeviceSetup setup) {
  State().setup = WithDefaults(std::move(setup));
  if (HasDataFolder()) base::CreateFolders(PersistentDataPath());
  // Setting the same profile again brings `held` in line with the new screen and tells the
  // listeners.
  SetProfile(Profile());
}

const DeviceProfile& Profile() {
  return State().setup.profile;
}

void SetProfile(DeviceProfile profile) {
  State().setup.profile = std::move(profile);
  // Read after the new profile is in place, so the device counts as held the way that profile
  // lies. An existing lock stays but turns nothing until the next `Rotate` or
  // `SetOrientationLock`.
  State().held = Orientation();
  ScreenChanged().Raise();
}

base::Event<>& ScreenChanged() {
  return State().screenChanged;
}

Vec2 ScreenSize() {
  return Profile().Pixels();
}

int ScreenWidth() {
  return static_cast<int>(ScreenSize().x);
}

int ScreenHeight() {
  return static_cast<int>(ScreenSize().y);
}

Rect SafeArea() {
  return Profile().SafeArea();
}

float Dpi() {
  return Profile().Dpi();
}

ScreenOrientation Orientation() {
  return Profile().IsLandscape() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Rotate(ScreenOrientation orientation) {
  State().held = orientation;
  FollowOrientation();
}

std::optional<ScreenOrientation> OrientationLock() {
  return State().lock;
}

void SetOrientationLock(std::optional<ScreenOrientation> orientation) {
  State().lock = orientation;
  FollowOrientation();
}

std::string Model() {
  return Profile().model;
}

int MemoryMegabytes() {
  return Profile().memoryMegabytes;
}

std::string OperatingSystem() {
  utsname system{};
  uname(&system);
  return base::Format("{0} {1}", system.sysname, system.release);
}

std::string Version() {
  return TESSALY_VERSION;
}

std::string PackageName() {
  return "com.zorvane.tessaly";
}

const std::vector<std::string>& Languages() {
  return State().setup.languages;
}

NetworkReachability Reachability() {
  return State().reachability;
}

void SetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}

bool IsOnline() {
  return Reachability() != NetworkReachability::NotReachable;
}

int SleepTimeout() {
  return State().sleepTimeout;
}

void SetSleepTimeout(int timeout) {
  State().sleepTimeout = timeout;
  // Any value but `kNeverSleep` lets the screen sleep again; the host learns nothing of the number
  // itself.
  Host().KeepScreenAwake(timeout == kNeverSleep);
}

std::string Clipboard() {
  return Host().Clipboard();
}

void SetClipboard(const std::string& text) {
  Host().SetClipboard(text);
}

void OpenUrl(const std::string& url) {
  // The desktop's opener would take anything else for an option of its own, or for a file to run.
  static const base::Regex address(R"((?i)^(?!file:)[a-z][a-z0-9+.\-]*:\P{Cc}+\z)");
  // The whole text must match: "example.org" fails for want of a scheme, "FILE:/x" because case is
  // ignored, and an address with a line break because control characters are excluded.
  if (!address.IsMatch(url)) return Log::Warning("Not an address that can be opened: " + url);
  Host().OpenUrl(url);
}

// Goes to the host directly, since `OpenUrl` refuses every `file:` address. The extension must be
// exactly ".html", in lower case.
void OpenShippedPage(std::string_view name) {
  const auto path = base::SafePath(StreamingAssetsPath(), name);
  if (!path || path->extension() != ".html") return Log::Warning("Not a page of the game: " + std::string(name));
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(*path).string()) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Other bytes are escaped one by one, so "a b.html" ends in "a%20b.html" and a two-byte UTF-8
    // letter gives two escapes. The slash stays plain to keep the folders apart. `isalnum` needs
    // the unsigned value, as a negative `char` is outside its range.
    const bool isPlain =
        byte < 0x80 && (std::isalnum(byte) || std::string_view("/-._").find(c) != std::string_view::npos);
    url += isPlain ? std::string(1, c) : '%' + base::ToHex({&byte, 1});
  }
  Host().OpenUrl(url);
}

void Minimize() {
  Host().Minimize();
}

bool HasDataFolder() {
  return !State().setup.dataFolder.empty();
}

base::Path DataFolder() {
  if (!HasDataFolder()) throw base::InvalidOperationError("the device was set up without a data folder");
  return State().setup.dataFolder;
}

base::Path PersistentDataPath() {
  return DataFolder() / "files";
}

base::Path DesktopFolder() {
  return State().setup.desktopFolder;
}

base::Path ContentFolder() {
  return State().setup.contentFolder;
}

base::Path StreamingAssetsPath() {
  return ContentFolder() / "streaming";
}

std::optional<base::Bytes> ReadStreamingAsset(std::string_view name) {
  const auto path = base::SafePath(StreamingAssetsPath(), name);
  return path ? base::TryReadFile(*path) : std::nullopt;
}

}  // namespace tessaly::engine::Device
