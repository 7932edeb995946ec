/*
 * Remembers across runs which package files passed their full check, so that an unchanged file
 * need only be fingerprinted again. The constructor loads the notes if the same program build
 * stored them, StillPasses compares a file's present size and CRC with its note, and NotePassed
 * adds a note and rewrites the whole record. The build's identity is the GNU build id among the
 * ELF notes of the running program; without one, nothing is loaded or noted.
 */
#include "net/packages/passed_checks.h"

#include <elf.h>
#include <link.h>

#include <cstddef>
#include <cstring>
#include <exception>
#include <span>
#include <vector>

#include "base/fields.h"
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "storage/crypto/crc.h"

namespace tessaly::net {
namespace {

/// Far more than the notes of any feature's packages.
constexpr std::size_t kLargestRecord = 1 << 20;

struct PassedFile {
  std::string key;
  std::uint64_t size = 0;
  std::uint32_t crc = 0;

  void Describe(base::Fields& fields) {
    fields.Written("key", key);
    fields.Written("size", size);
    fields.Written("crc", crc);
  }
};

struct PassedChecksRecord {
  std::string build;
  std::vector<PassedFile> files;

  void Describe(base::Fields& fields) {
    fields.Written("build", build);
    fields.Written("files", files);
  }
};

/// Notes lie on four-byte boundaries, each name and description padded to the next.
constexpr std::size_t Padded(std::size_t size) {
  // Rounds up to a multiple of four: 4 stays 4, 5 becomes 8, and 0 stays 0.
  return (size + 3) / 4 * 4;
}

/// The GNU build id among the notes of one segment, as hex.
std::string BuildIdIn(std::span<const std::byte> notes) {
  while (notes.size() >= sizeof(ElfW(Nhdr))) {
    ElfW(Nhdr) header;
    // Copied out rather than read in place, so that the read does not depend on how the bytes are
    // aligned.
    std::memcpy(&header, notes.data(), sizeof header);
    const std::size_t descriptionAt = sizeof header + Padded(header.n_namesz);
    // A 4-byte name and a 20-byte description put the description at 12 + 4 = 16 and the next note
    // at 36.
    const std::size_t next = descriptionAt + Padded(header.n_descsz);
    // A note that claims more than the segment holds ends the search before its name or
    // description is touched.
    if (next > notes.size()) return {};
    // The size of 4 counts the terminating zero, which the comparison covers too.
    const bool isGnu = header.n_namesz == 4 && std::memcmp(notes.data() + sizeof header, "GNU", 4) == 0;
    if (isGnu && header.n_type == NT_GNU_BUILD_ID) {
      return base::ToHex(
          base::ByteView(reinterpret_cast<const std::uint8_t*>(notes.data() + descriptionAt), header.n_descsz));
    }
    notes = notes.subspan(next);
  }
  return {};
}

std::string ReadProgramBuild() {
  std::string build;
  // The callback's return of 1 stops the walk after one object, so a shared library's build id is
  // not taken for the program's.
  dl_iterate_phdr(
      [](dl_phdr_info* program, std::size_t, void* found) {
        for (int index = 0; index < program->dlpi_phnum; ++index) {
          const ElfW(Phdr)& segment = program->dlpi_phdr[index];
          // A program can have several note segments; one without a build id gives an empty
          // string, and the loop goes on to the next.
          if (segment.p_type != PT_NOTE) continue;
          // The header's address is relative to where the object was loaded, hence the added load
          // base.
          const auto* start = reinterpret_cast<const std::byte*>(program->dlpi_addr + segment.p_vaddr);
          std::string id = BuildIdIn({start, segment.p_memsz});
          if (!id.empty()) {
            *static_cast<std::string*>(found) = std::move(id);
            break;
          }
        }
        // The first object listed is the program itself.
        return 1;
      },
      &build);
  return build;
}

}  // namespace

std::optional<FileFingerprint> FingerprintOf(const std::filesystem::path& file) {
  try {
    return FileFingerprint{std::filesystem::file_size(file), storage::CrcCalculator::GetCrc(file)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

const std::string& PassedChecks::ProgramBuild() {
  static const std::string build = ReadProgramBuild();
  return build;
}

PassedChecks::PassedChecks(std::filesystem::path file) : _file(std::move(file)) {
  if (ProgramBuild().empty()) return;
  try {
    const std::optional<base::Bytes> bytes = base::TryReadFile(*_file, kLargestRecord);
    const std::optional<base::Value> json = bytes ? base::TryParseJson(base::AsText(*bytes)) : std::nullopt;
    if (!json) return;
    const auto record = base::FromValue<PassedChecksRecord>(*json);
    // Another build's notes stay on disk until the next NotePassed replaces them.
    if (record.build != ProgramBuild()) return;
    for (const PassedFile& passed : record.files) _passed[passed.key] = {passed.size, passed.crc};
  } catch (const std::exception&) {
    // Notes that do not read say nothing: each file is checked in full, and noted again.
    _passed.clear();
  }
}

bool PassedChecks::StillPasses(const std::string& key, const std::filesystem::path& file) const {
  const auto found = _passed.find(key);
  // A file that cannot be read gives an empty optional, which equals no fingerprint, so it does
  // not pass.
  return found != _passed.end() && FingerprintOf(file) == found->second;
}

void PassedChecks::NotePassed(const std::string& key, const std::filesystem::path& file,
                              const std::set<std::string>& kept) {
  if (!_file || ProgramBuild().empty()) return;
  const std::optional<FileFingerprint> fingerprint = FingerprintOf(file);
  if (!fingerprint) return;
  // An unchanged note returns before the pruning and the write, so keys outside `kept` stay until
  // some note changes.
  if (const auto noted = _passed.find(key); noted != _passed.end() && noted->second == *fingerprint) return;
  _passed[key] = *fingerprint;
  std::erase_if(_passed, [&](const auto& note) { return note.first != key && !kept.contains(note.first); });
  PassedChecksRecord record{.build = ProgramBuild(), .files = {}};
  for (const auto& [noted, passed] : _passed) record.files.push_back({noted, passed.size, passed.crc});
  try {
    base::ReplaceFile(*_file, base::ToJson(base::ToValue(record)));
  } catch (const std::exception&) {
    // Unwritten notes cost the next start a full check, nothing more.
  }
}

}  // namespace tessaly::net
