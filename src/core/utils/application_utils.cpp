/*
 * Names the application's folders, compares versions, sums bytes and passes process-wide requests
 * to the engine. Each public folder path is worked out at its first call and then kept, so later
 * changes of the persistent data path have no effect. The path functions create nothing on disk;
 * CreateDirectory does that.
 */
#include "core/utils/application_utils.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::core {

namespace {

// For a data path of /data/app/files this gives /data/app/ZorvaneData. Made absolute first,
// because a bare relative name has no parent to sit beside.
base::Path AssetsDirectory() {
  return std::filesystem::absolute(engine::Device::PersistentDataPath()).parent_path() / "ZorvaneData";
}

// A part past the end is 0, so "1.2" equals "1.2.0"; a part that is no number gives an empty
// optional.
std::optional<int> VersionPart(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? base::ParseInt(parts[index]) : 0;
}

}  // namespace

const base::Path& ApplicationUtils::SaveDirectory() {
  static const base::Path directory = engine::Device::PersistentDataPath() / "save";
  return directory;
}

const base::Path& ApplicationUtils::OpsSaveDirectory() {
  static const base::Path directory = SaveDirectory() / "ops";
  return directory;
}

const base::Path& ApplicationUtils::GameResources() {
  static const base::Path directory = AssetsDirectory() / "resources/game";
  return directory;
}

const base::Path& ApplicationUtils::OpsResources() {
  static const base::Path directory = AssetsDirectory() / "resources/ops";
  return directory;
}

// Standard exceptions become a false result; on success `error` keeps its old text.
bool ApplicationUtils::CreateDirectory(const base::Path& path, std::string* error) {
  try {
    base::CreateFolders(path);
    return true;
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return false;
  }
}

bool ApplicationUtils::IsInternetConnection() {
  return engine::Device::IsOnline();
}

int ApplicationUtils::CompareVersions(std::string_view first, std::string_view second) {
  // An empty first version against "1.0" gives 1 - 0 = 1, the sign for a lower first; two empty
  // ones give 0.
  if (first.empty() || second.empty()) return int{first.empty()} - int{second.empty()};
  const std::vector<std::string> firstParts = base::Split(first, '.');
  const std::vector<std::string> secondParts = base::Split(second, '.');
  for (std::size_t index = 0; index < std::max(firstParts.size(), secondParts.size()); ++index) {
    const std::optional<int> a = VersionPart(firstParts, index);
    const std::optional<int> b = VersionPart(secondParts, index);
    // Two parts that are no numbers end the comparison as equal, whatever follows them: "1.x.5"
    // against "1.y.9" gives 0.
    if (!a && !b) return 0;
    // Parts compare as numbers, so "1.9" against "1.10" gives 1. An empty optional orders below
    // any value.
    if (a != b) return a < b ? 1 : -1;
  }
  return 0;
}

int ApplicationUtils::CalculateChecksum(base::ByteView bytes) {
  // The unsigned sum may wrap at 2^32, a multiple of 256, without changing the remainder. Bytes
  // 200 and 100 give 300, hence 44.
  return static_cast<int>(std::accumulate(bytes.begin(), bytes.end(), 0u) % 256);
}

int ApplicationUtils::CalculateChecksum(std::string_view text) {
  // The sum differs from one over UTF-8: U+00E9 gives 233 here, but its UTF-8 bytes 195 and 169
  // would give 108. Byte order within a character does not affect it.
  const std::u32string wide = base::ToUtf32(text);
  return CalculateChecksum(
      base::ByteView(reinterpret_cast<const std::uint8_t*>(wide.data()), wide.size() * sizeof(char32_t)));
}

void ApplicationUtils::OpenURL(std::string_view /*appUrl*/, std::string_view httpsUrl) {
  engine::Device::OpenUrl(std::string(httpsUrl));
}

void ApplicationUtils::GoToBackground() {
  engine::Device::Minimize();
}

void ApplicationUtils::Quit() {
  engine::Application::Current().Quit();
}

void ApplicationUtils::TestNonfatal() {
  throw base::Error("TestNonfatal");
}

// Blocks the calling thread, so it must run on the main thread, and for longer than the five
// seconds Android allows for handling input.
void ApplicationUtils::TestAnr() {
  std::this_thread::sleep_for(std::chrono::milliseconds(7000));
}

void ApplicationUtils::TestCrash() {
  using Native = std::shared_ptr<engine::NativeObject>;
  const auto exception = std::make_shared<engine::NativeObject>("java/lang/Exception");
  exception->Set("message", "This is a test crash, ignore.");
  exception->Set("stackTrace", engine::NativeValue::List());
  const auto thread =
      engine::NativeClass("android.os.Looper")->Call<Native>("getMainLooper")->Call<Native>("getThread");
  // Hands the exception straight to the main thread's handler; nothing is thrown, so no catch
  // block can intercept it.
  thread->Call<Native>("getUncaughtExceptionHandler")->Call("uncaughtException", thread, exception);
}

}  // namespace tessaly::core
