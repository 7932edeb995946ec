/*
 * Times a record's saves through the local storage against the cheapest durable save, and counts
 * the bytes read to fetch one resource from a large package. Both measurements work in temporary
 * folders. The first judges its medians as shares of the bare save's median, so its limits follow
 * the speed of the disk. The second judges bytes and takes no times.
 */
#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "storage/local_storage/data_wrappers.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/optimized_single_resource_zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/base/temp_folder.h"
#include "support/measurement.h"

namespace tessaly::bench {
namespace {

using namespace storage;

struct Tile {
  char16_t letter = u'a';
  std::uint8_t owner = 1;
  std::uint8_t protection = 2;
  std::uint16_t rounds = 0;

  using Schema = RecordSchema<ZorSerializerClassAttribute<2>, Field<1, &Tile::letter>, Field<2, &Tile::owner>,
                              Field<3, &Tile::protection>, Field<4, &Tile::rounds>>;
};

/// Shaped like a long match, and 1 KB as a container.
struct Match {
  // The answers alone hold 60 x 8 = 480 bytes of text, and the 64 tiles make up most of the rest.
  std::vector<Tile> board = std::vector<Tile>(64);
  std::vector<std::string> answers = std::vector<std::string>(60, "tessella");

  using Schema =
      RecordSchema<ZorSerializerContainerAttribute<1, 1>, Field<1, &Match::board>, Field<2, &Match::answers>>;
};

using MatchContainer = GeneratedContainerV2<Match>;
class MatchWrapper final : public ContainerDataWrapper<LazyDataWrapper, MatchContainer> {};

/// The least that a durable save can cost.
bool BareSave(const base::Path& folder, const base::Bytes& bytes) {
  const base::Path temporary = folder / "bare.tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The order makes the save durable: the contents reach the disk before the rename gives them
  // their final name, and syncing the folder then keeps the rename itself. The chain stops at the
  // first failure. A short write counts as one, and so does a failed open, since writing to
  // descriptor -1 fails.
  const bool isSaved = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0 &&
                       rename(temporary.c_str(), (folder / "bare").c_str()) == 0 && fsync(directory) == 0;
  close(file);
  close(directory);
  return isSaved;
}

/// Each kind takes its turn after a bare save, so that all meet the disk in the same mood.
MEASUREMENT(Saves) {
  const test::TempFolder folder;
  const engine::Application application(std::make_unique<engine::ManualClock>(std::chrono::system_clock::now()));
  engine::Device::Configure({.dataFolder = folder.Path()});
  // Only a failed write asks the device for its free space, and the bare save fails first.
  const LocalStorage storage(LocalStorageConfig(), nullptr);
  const auto wrapper = storage.CreateDataWrapper<MatchWrapper>(folder / "save", "match");
  // Serialized once, ahead of the loop, so that the bare save's time holds file work alone.
  const base::Bytes bytes = MatchContainer::SerializeContainer(*wrapper->Data());

  Samples bareSaves;
  Samples saves;
  Samples asyncSaves;
  Samples codings;
  for (int round = 0; round < 300; ++round) {
    bareSaves.Add(WallTimeOf([&] {
      if (!BareSave(folder.Path(), bytes)) throw base::IoError("the temporary folder cannot be written");
    }));
    saves.Add(WallTimeOf([&] { wrapper->Write(); }));
    asyncSaves.Add(WallTimeOf([&] { wrapper->WriteAsync(); }));
    // Outside the timed call, so the figure is only what the caller waits for. Without it the
    // background work could overlap the coding below and the next round's bare save.
    base::WaitForAllTasks();
    codings.Add(WallTimeOf([&] {
      // Keeps the compiler from dropping a result that nothing reads.
      benchmark::DoNotOptimize(
          MatchContainer::DeserializeContainer(MatchContainer::SerializeContainer(wrapper->Data())));
    }));
  }
  // Called only after the loop, when the median is complete. With a bare save of 4 ms, the limits
  // below come to 6 ms, 0.4 ms and 0.08 ms.
  const auto shareOfBare = [&](double share) {
    return AtMostTimes(share, "a bare durable save", Ms(bareSaves.Median()));
  };
  Report("a save with its backups", Ms(saves.Median()), shareOfBare(1.5));
  Report("an asynchronous save, on the main thread", Ms(asyncSaves.Median()), shareOfBare(0.1));
  Report("writing and reading a 1 KB record", Ms(codings.Median()), shareOfBare(0.02));
}

// Adds up the bytes requested, so a range read twice counts twice.
class CountingStream final : public FilePackageStream {
 public:
  using FilePackageStream::FilePackageStream;

  std::size_t bytesRead = 0;

 private:
  void ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) override {
    bytesRead += buffer.size();
    FilePackageStream::ReadAt(position, buffer);
  }
};

// 1000 resources of 2000 bytes and the table make about 2,014 KB. The table and one resource are
// 14 KB, or 0.7%, which leaves about 6 KB to spare under the limit of 1%.
MEASUREMENT(OneResourceOfThousand) {
  std::mt19937 random(1);
  std::vector<ZvrResource> resources;
  for (int index = 0; index < 1000; ++index) {
    resources.push_back({std::to_string(index), base::Bytes(2000)});
    // Noise hardly compresses, and the fixed seed repeats it in every run.
    std::ranges::generate(resources.back().bytes, random);
  }
  const test::TempFolder folder;
  base::WriteFile(folder / "package.zvr", WriteZvrPackage(resources, true));

  CountingStream stream(folder / "package.zvr");
  base::Bytes bytes;
  ZvrFailMessage failure;
  // Near the end on purpose of the test: reading through the resources before it would cost 990 x
  // 2000 bytes, far over the limit.
  if (!OptimizedSingleResourceZvrPackageParser::TryGetBytes(&stream, "990", bytes, failure)) {
    throw base::Error(failure.GetAsStringMessage());
  }
  // The table is 12 KB and the resource 2.
  Report("read for one resource of 1000", {stream.bytesRead / 1e3, "KB"},
         AtMostTimes(0.01, "the file", {stream.Length() / 1e3, "KB"}));
}

}  // namespace
}  // namespace tessaly::bench
