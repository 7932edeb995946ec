#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace tessaly::net {

/// A file's bytes, as far as a check of them can tell: their length and CRC-32.
struct FileFingerprint {
  std::uint64_t size = 0;
  std::uint32_t crc = 0;

  bool operator==(const FileFingerprint&) const = default;
};

/// None for a file that cannot be read. Reads the whole file; never throws.
std::optional<FileFingerprint> FingerprintOf(const std::filesystem::path& file);

/// The files that passed their feature's whole check, by a key of the keeper's (a name and a version), each with the
/// fingerprint of the bytes that passed, kept in one file under the identity of the program that checked them. A later
/// start reads a stored file to see that its bytes are those, rather than check it again: for a bundle, the check
/// makes every asset that it holds, on the main thread. The check depends on the bytes, the name and the program
/// alone, so the same bytes pass again; one changed byte anywhere, a name's included, gives another fingerprint. A
/// record that another build of the game wrote says nothing, since its screens may read other names; nor does one that
/// does not read.
class PassedChecks {
 public:
  /// Notes nothing and stores nothing: every check runs in full.
  PassedChecks() = default;
  /// Reads what `file` holds, and keeps the notes there.
  explicit PassedChecks(std::filesystem::path file);

  /// Whether `file` holds the bytes that passed under `key`. Reads the file when there is a note of `key`.
  bool StillPasses(const std::string& key, const std::filesystem::path& file) const;
  /// Notes that `file` passed under `key`, and stores the notes with only those of `kept` and `key` besides. A failed
  /// write leaves the notes of this session; the next start then checks in full what it could not find.
  void NotePassed(const std::string& key, const std::filesystem::path& file, const std::set<std::string>& kept);

  /// The identity under which notes are made: the build of the running program, or empty when it has none, which
  /// makes no notes.
  static const std::string& ProgramBuild();

 private:
  std::optional<std::filesystem::path> _file;
  std::map<std::string, FileFingerprint, std::less<>> _passed;
};

}  // namespace tessaly::net
