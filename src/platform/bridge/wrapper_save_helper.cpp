/*
 * Stores a value in one of two slot files, so that the previous value survives a failed or damaged
 * write. Write times are the only record of which slot is newer: ChooseSlots overwrites the older
 * one, MakeNewer keeps the order strict, and TryToRead starts with the newest. The date versions
 * pack the date into bytes and go through the byte versions.
 */
#include "platform/bridge/wrapper_save_helper.h"

#include <algorithm>
#include <chrono>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/files.h"
#include "base/safe_path.h"
#include "core/utils/application_utils.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::platform {

namespace {

using enum HandledExceptionReason;
using std::filesystem::last_write_time;

constexpr std::string_view kSource = "WrapperSaveHelper";

base::Path FolderOf(std::string_view key) {
  // The key becomes part of a path, so one that SafePath refuses throws here, before the disk is
  // touched.
  const auto folder = base::SafePath(core::ApplicationUtils::SaveDirectory() / "com.zorvane.wrappers", key);
  if (!folder) throw base::ArgumentError('"' + std::string(key) + "\" cannot be the key of a saved value");
  return *folder;
}

/// The slot to write, then the one to keep.
std::pair<base::Path, base::Path> ChooseSlots(const base::Path& folder) {
  const base::Path first = folder / "0.bytes";
  const base::Path second = folder / "1.bytes";
  // With no files, 0.bytes is written; with only 0.bytes, 1.bytes is. With both, the older is
  // overwritten, and equal times count as 0.bytes being due.
  const bool isSecondDue =
      base::FileExists(first) && (!base::FileExists(second) || last_write_time(second) < last_write_time(first));
  return isSecondDue ? std::pair(second, first) : std::pair(first, second);
}

/// Two saves can fall into one tick of the file system's clock, and the clock can be set back.
void MakeNewer(const base::Path& written, const base::Path& kept) {
  constexpr std::chrono::seconds kCoarsestTick(2);
  // Say 1.bytes is kept with time 100 and 0.bytes has just been written, also at 100. It is moved
  // to 102, so the next save picks 1.bytes. Left at 100, the tie would pick 0.bytes again and
  // overwrite the newest value.
  if (base::FileExists(kept) && last_write_time(written) <= last_write_time(kept)) {
    last_write_time(written, last_write_time(kept) + kCoarsestTick);
  }
}

}  // namespace

void WrapperSaveHelper::Save(std::string_view key, base::ByteView bytes) {
  // An empty file counts as damage when it is read, so an empty value is never written as one.
  if (bytes.empty()) {
    Delete(key);
    return;
  }
  const base::Path folder = FolderOf(key);
  base::CreateFolders(folder);
  const auto [written, kept] = ChooseSlots(folder);
  try {
    // Only the slot to write is touched; if this fails, the kept one still has the previous value.
    // The caller is not told of the failure, which goes to analytics.
    base::ReplaceFile(written, bytes);
    MakeNewer(written, kept);
  } catch (const std::exception& error) {
    ZorvaneAnalytics::WrappersException(kSource, write_exception, key, error.what());
  }
}

void WrapperSaveHelper::Save(std::string_view key, base::DateTime dateTime) {
  base::ByteWriter writer;
  writer.Write(dateTime.ToBinary());
  Save(key, writer.Data());
}

void WrapperSaveHelper::Delete(std::string_view key) {
  const base::Path folder = FolderOf(key);
  try {
    // Removes whatever files the folder holds, not just the two slots.
    for (const base::Path& file : base::ListFiles(folder)) base::RemoveFile(file);
  } catch (const base::IoError& error) {
    ZorvaneAnalytics::WrappersException(kSource, write_exception, key, std::string("Delete. ") + error.what());
  }
}

bool WrapperSaveHelper::TryToRead(std::string_view key, base::Bytes& bytes) {
  bytes.clear();
  const base::Path folder = FolderOf(key);
  // No folder means that the key was never saved, which is a success with an empty value.
  if (!base::FolderExists(folder)) return true;

  std::vector<base::Path> slots = base::ListFiles(folder);
  std::erase_if(slots, [](const base::Path& file) { return file.extension() != ".bytes"; });
  // Newest first, so the older slot is read only when the newer one is empty or unreadable.
  std::ranges::stable_sort(slots, std::greater(), [](const base::Path& file) { return last_write_time(file); });
  for (const base::Path& slot : slots) {
    const std::string name = slot.filename();
    try {
      bytes = base::ReadFile(slot);
      if (!bytes.empty()) return true;
      ZorvaneAnalytics::WrappersException(kSource, no_data, name);
    } catch (const base::IoError& error) {
      ZorvaneAnalytics::WrappersException(kSource, read_exception, name, error.what());
    }
  }
  // Reached only when no slot gave any bytes, so the output is still empty here.
  return false;
}

bool WrapperSaveHelper::TryToRead(std::string_view key, base::DateTime& dateTime) {
  dateTime = {};
  base::Bytes bytes;
  if (!TryToRead(key, bytes)) return false;
  // A key that was never saved gives no bytes: true, with the default date. Any other wrong size,
  // such as 3 or 12 bytes, gives false.
  if (bytes.size() != sizeof(std::int64_t)) return bytes.empty();
  try {
    // Eight bytes can still hold a number that is no date. The conversion then throws before the
    // assignment, and the output keeps its default.
    dateTime = base::DateTime::FromBinary(base::ByteReader(bytes).Read<std::int64_t>());
    return true;
  } catch (const base::ArgumentError&) {
    return false;
  }
}

}  // namespace tessaly::platform
