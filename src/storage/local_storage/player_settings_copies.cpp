#include "storage/local_storage/player_settings_copies.h"

#include "base/files.h"
#include "engine/device/device.h"
#include "storage/crypto/crc.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/local_storage_config.h"
#include "storage/local_storage/migration.h"

namespace tessaly::storage {
namespace {

constexpr const char* kFileName = "settings.json";

// A copy's text ends with the CRC-32 of what comes before it, written in the four characters that JSON takes as white
// space: a line break, then two bits a character, the highest first. A reader that does not know it reads the text as
// before, and a copy that such a reader writes, without it, reads as unchecked rather than as damaged.
constexpr std::string_view kDigits = " \t\n\r";
constexpr std::size_t kCheckSize = 1 + 16;

std::string CheckOf(std::string_view text) {
  const std::uint32_t crc = CrcCalculator::GetCrc(base::AsBytes(text));
  std::string check = "\n";
  for (int shift = 30; shift >= 0; shift -= 2) check += kDigits[(crc >> shift) & 3];
  return check;
}

/// Whether the text ends as a check does; JSON that a writer of ours makes never ends in white space.
bool HasCheck(std::string_view text) {
  if (text.size() <= kCheckSize || text[text.size() - kCheckSize] != '\n') return false;
  return text.substr(text.size() - kCheckSize + 1).find_first_not_of(kDigits) == std::string_view::npos;
}

struct DecodedCopy {
  engine::PlayerSettings::Entries Entries;
  bool IsChecked = false;
  bool IsIntact = true;
};

/// Nothing for a copy that is no object of texts.
std::optional<DecodedCopy> Decode(const ReadResult& copy) {
  if (!copy.IsSuccess) return std::nullopt;
  const std::string_view text = base::AsText(copy.Bytes);
  DecodedCopy decoded{.IsChecked = HasCheck(text)};
  const std::string_view body = decoded.IsChecked ? text.substr(0, text.size() - kCheckSize) : text;
  if (decoded.IsChecked) decoded.IsIntact = text.ends_with(CheckOf(body));
  try {
    decoded.Entries = engine::PlayerSettings::FromText(body);
  } catch (const base::Error&) {
    return std::nullopt;
  }
  return decoded;
}

bool IsSound(const std::optional<DecodedCopy>& copy) {
  return copy && copy->IsIntact;
}

}  // namespace

PlayerSettingsCopies::PlayerSettingsCopies()
    : _path(engine::Device::DataFolder() / kFileName), _analytic(std::make_shared<AnalyticEvents>(Disk())) {
  const int saveFilesCount = LocalStorageConstants::kDefaultBackupsToKeep + 1;
  _io = std::make_unique<IO>(saveFilesCount, _analytic, Disk());
  _migration = std::make_unique<Migration>(saveFilesCount, _analytic);
}

PlayerSettingsCopies::~PlayerSettingsCopies() = default;

engine::PlayerSettings::StoredCopies PlayerSettingsCopies::Read() {
  TakeInPlainFile();
  if (!_io->IsExists(_path)) return {};
  const ReadResult latest = _io->Read(_path);
  if (!latest.IsSuccess) return {};
  engine::PlayerSettings::StoredCopies stored;
  // The newest copy was read when every other copy is still unread; the reader takes an older one when it cannot.
  const Backups& ring = latest.Backups;
  if (ring.GetUncheckedBackupsToRead().size() + 1 != std::size_t(ring.Count())) stored.Damaged.emplace_back();
  const auto take = [&stored](std::optional<DecodedCopy> copy) {
    if (!copy) {
      // A later copy that does not read at all holds nothing to set aside, but is damage all the same.
      if (stored.Copies.empty()) stored.Damaged.emplace_back();
      return;
    }
    if (!copy->IsIntact) {
      // Later than the copy read, or the copies would have been taken before it.
      if (stored.Copies.empty()) stored.Damaged.push_back(std::move(copy->Entries));
      return;
    }
    if (stored.Copies.empty()) stored.IsChecked = copy->IsChecked;
    stored.Copies.push_back(std::move(copy->Entries));
  };
  std::optional<DecodedCopy> first = Decode(latest);
  if (!IsSound(first)) {
    // Only for the reports that every file of local storage gives: the copies are all read below.
    _io->TryRestoreFromBackups(latest, [](const ReadResult& copy) { return IsSound(Decode(copy)); });
  }
  take(std::move(first));
  for (const ReadResult& copy : _io->ReadEarlierCopies(latest)) take(Decode(copy));
  return stored;
}

void PlayerSettingsCopies::Write(std::string_view text) {
  const std::string checked = std::string(text) + CheckOf(text);
  const WriteResult result = _io->Write(_path, base::AsBytes(checked));
  if (result.IsSuccess) return;
  std::string why(base::EnumName(result.FailureReason));
  try {
    if (result.Exception) std::rethrow_exception(result.Exception);
  } catch (const std::exception& error) {
    why = base::DescribeError(error);
  }
  throw base::IoError(std::string(kFileName) + " was not saved: " + why);
}

void PlayerSettingsCopies::ReportSetAside(std::string_view key, std::string_view why, bool isReplaced) {
  _analytic->SendEntrySetAside(_path, key, why, isReplaced);
}

void PlayerSettingsCopies::TakeInPlainFile() const {
  if (_io->IsExists(_path) || !base::FileExists(_path)) return;
  _migration->TryMigrate(
      {.TargetFileName = kFileName, .TargetDirectory = _path.parent_path(), .FullPathsFromEarlyToLate = {_path}});
}

}  // namespace tessaly::storage
