#include "desktop/launch/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "desktop/launch/launch_error.h"

namespace tessaly::desktop {
namespace {

/// What a folder that cannot be made should say when the reason is a symbolic link to nothing among its parts, which
/// the system reports as "File exists".
std::string DescribeDanglingLink(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::path part = folder; !part.empty(); part = part.parent_path()) {
    if (std::filesystem::is_symlink(part, error) && !std::filesystem::exists(part, error)) {
      return "the link " + part.string() + " points nowhere: " + std::filesystem::read_symlink(part, error).string() +
             " does not exist";
    }
    if (part == part.parent_path()) break;
  }
  return {};
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    if (const std::string link = DescribeDanglingLink(folder); !link.empty()) {
      throw LaunchError("cannot make the data folder " + folder.string() + " (" + link +
                        "); make the link's target, or choose another folder with --data-dir");
    }
  }
  if (!error) {
    // The lock file may be left from a time when the folder could be written, so opening it proves too little.
    if (access(folder.c_str(), W_OK) == 0)
      _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw LaunchError("cannot write to the data folder " + folder.string() + " (" + error.message() +
                      "); choose another with --data-dir");
  }

  // A file system that has no locks is no reason not to play.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw LaunchError("another copy is using " + folder.string() + "; close it, or choose another with --data-dir");
  }
}

DataFolderLock::~DataFolderLock() {
  close(_descriptor);
}

}  // namespace tessaly::desktop
