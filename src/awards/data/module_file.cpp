/*
 * Reads, replaces and deletes single files in the module's folder, and turns each failure into an
 * analytics report and a plain answer. Only writing makes the folder first.
 */
#include "awards/data/module_file.h"

#include "awards/constants.h"
#include "awards/core/analytics.h"
#include "base/files.h"
#include "core/utils/application_utils.h"

namespace tessaly::awards {
namespace {

bool CheckDirectory() {
  try {
    if (!base::FolderExists(ModuleFolder())) base::CreateFolders(ModuleFolder());
    return true;
  } catch (const base::FileError&) {
    Analytics::SendGameHandledException(kPackageId, GameHandledException::write_exception, {},
                                        "Can't create module directory");
    return false;
  }
}

}  // namespace

std::filesystem::path ModuleFolder() {
  return core::ApplicationUtils::OpsResources() / kPackageId;
}

std::optional<base::Bytes> ReadModuleFile(std::string_view name) {
  const base::Path path = ModuleFolder() / name;
  if (!base::FileExists(path)) return std::nullopt;
  std::optional<base::Bytes> bytes = base::TryReadFile(path);
  // An empty file is reported and answered like a failed read, so a caller never gets an empty
  // buffer.
  if (bytes && !bytes->empty()) return bytes;
  Analytics::SendGameHandledException(name, GameHandledException::read_exception);
  return std::nullopt;
}

// Each failed attempt sends its own report, so a write that fails twice is reported twice. A
// folder that can't be made ends the call before the first attempt, with the one report from
// `CheckDirectory`.
bool WriteModuleFile(std::string_view name, base::ByteView bytes) {
  constexpr int kAttempts = 2;
  if (!CheckDirectory()) return false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    try {
      base::ReplaceFile(ModuleFolder() / name, bytes);
      return true;
    } catch (const base::FileError&) {
      Analytics::SendGameHandledException(name, GameHandledException::write_exception);
    }
  }
  return false;
}

void DeleteModuleFile(std::string_view name) {
  try {
    base::RemoveFile(ModuleFolder() / name);
  } catch (const base::FileError&) {
    Analytics::SendGameHandledException(name, GameHandledException::write_exception);
  }
}

}  // namespace tessaly::awards
