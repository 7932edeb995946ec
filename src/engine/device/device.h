#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "base/event.h"
#include "engine/device/device_profile.h"

namespace tessaly::engine {

class DeviceHost;

enum class ScreenOrientation { Portrait, Landscape };
TESSALY_ENUM_NAMES(ScreenOrientation, Portrait, Landscape)

enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };
TESSALY_ENUM_NAMES(NetworkReachability, NotReachable, CarrierData, LocalNetwork)

/// What the program or a test decides before the first frame.
struct DeviceSetup {
  DeviceProfile profile = DeviceProfile::Phone();
  /// Holds everything that the game writes. Without one, nothing can be stored.
  std::filesystem::path dataFolder;
  /// By default `content` beside the folder of the running program.
  std::filesystem::path contentFolder;
  /// By default the user's.
  std::filesystem::path desktopFolder;
  /// Tags such as "en-US", the most wanted first. By default the system's.
  std::vector<std::string> languages;
  /// By default a `HeadlessHost`.
  std::shared_ptr<DeviceHost> host;
};

/// The device as the game sees it. What never changes after `Configure`, and the reachability, may be read on any
/// thread; the rest belongs to the main thread.
namespace Device {

/// Creates the persistent data folder; throws `FileError` when it cannot.
void Configure(DeviceSetup setup);

const DeviceProfile& Profile();
void SetProfile(DeviceProfile profile);
/// Raised after a rotation or a new profile.
base::Event<>& ScreenChanged();

/// In pixels; the origin is the bottom-left corner.
Vec2 ScreenSize();
int ScreenWidth();
int ScreenHeight();
Rect SafeArea();
float Dpi();

ScreenOrientation Orientation();
/// The user turns the device. The screen follows if this device rotates, once no lock holds it.
void Rotate(ScreenOrientation orientation);
std::optional<ScreenOrientation> OrientationLock();
/// Holds the screen in one orientation; `std::nullopt` lets it follow the device again.
void SetOrientationLock(std::optional<ScreenOrientation> orientation);

std::string Model();
int MemoryMegabytes();
/// Such as "Linux 6.1.0".
std::string OperatingSystem();
std::string Version();
std::string PackageName();
/// Never empty.
const std::vector<std::string>& Languages();

NetworkReachability Reachability();
void SetReachability(NetworkReachability reachability);
bool IsOnline();

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
int SleepTimeout();
void SetSleepTimeout(int timeout);

std::string Clipboard();
void SetClipboard(const std::string& text);
/// An address without a scheme, or one that names a local file, is refused with a warning.
void OpenUrl(const std::string& url);
void Minimize();

bool HasDataFolder();
/// These two throw when no data folder was given. The persistent data path is `files` inside the data folder.
std::filesystem::path DataFolder();
std::filesystem::path PersistentDataPath();
std::filesystem::path DesktopFolder();
std::filesystem::path ContentFolder();
/// Files that ship as they are, outside any bundle: `streaming` inside the content folder.
std::filesystem::path StreamingAssetsPath();
/// Nothing when there is no such file inside that folder.
std::optional<base::Bytes> ReadStreamingAsset(std::string_view name);

}  // namespace Device
}  // namespace tessaly::engine
