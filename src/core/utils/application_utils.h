#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessaly::core {

/// The application's directories and a few operations on the whole process.
class ApplicationUtils {
 public:
  /// "save" and "save/ops" inside the persistent data path: the saves of the game and of the timed features.
  static const std::filesystem::path& SaveDirectory();
  static const std::filesystem::path& OpsSaveDirectory();
  /// "ZorvaneData/resources/game" and ".../ops" beside the persistent data path: what can be downloaded again.
  static const std::filesystem::path& GameResources();
  static const std::filesystem::path& OpsResources();

  /// Creates `path` with its parents. On failure `error`, when given, gets the reason.
  static bool CreateDirectory(const std::filesystem::path& path, std::string* error = nullptr);

  static bool IsInternetConnection();

  /// Compares dotted versions. Mind the sign: 1 when `first` is the LOWER one, -1 when it is the higher. An empty
  /// version is the lowest, a missing part counts as 0, and a part that is no number is below any number.
  static int CompareVersions(std::string_view first, std::string_view second);

  /// The sum of the bytes, modulo 256.
  static int CalculateChecksum(base::ByteView bytes);
  /// The same over the text in UTF-32.
  static int CalculateChecksum(std::string_view text);

  static void OpenURL(std::string_view appUrl, std::string_view httpsUrl);
  static bool IsCanOpenAppUrl(std::string_view /*appUrl*/) { return true; }
  static bool IsBuildOrSimulator() { return true; }

  /// Leaves the foreground without quitting.
  static void GoToBackground();
  static void Quit();

  /// Triggers for trying out the crash reports: an exception, a frozen main thread, and a crash.
  [[noreturn]] static void TestNonfatal();
  static void TestAnr();
  static void TestCrash();
};

}  // namespace tessaly::core
