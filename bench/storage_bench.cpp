#include <benchmark/benchmark.h>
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
  std::vector<Tile> board = std::vector<Tile>(64);
  std::vector<std::string> answers = std::vector<std::string>(60, "tessella");

  using Schema =
      RecordSchema<ZorSerializerContainerAttribute<1, 1>, Field<1, &Match::board>, Field<2, &Match::answers>>;
};

using MatchContainer = GeneratedContainerV2<Match>;
class MatchWrapper final : public ContainerDataWrapper<LazyDataWrapper, MatchContainer> {};

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The least that a durable save can cost.
bool BareSave(const base::Path& folder, const base::Bytes& bytes) {
  const base::Path temporary = folder / "bare.tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  const bool isSaved = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0 &&
                       rename(temporary.c_str(), (folder / "bare").c_str()) == 0 && fsync(directory) == 0;
  close(file);
  close(directory);
  return isSaved;
}

/// Times `measure` in turn with a bare save, so that both meet the disk in the same mood.
template <class Measure>
void AgainstBareSave(benchmark::State& state, const char* label, Measure measure) {
  const test::TempFolder folder;
  const engine::Application application(std::make_unique<engine::ManualClock>(std::chrono::system_clock::now()));
  engine::Device::Configure({.dataFolder = folder.Path()});
  // Only a failed write asks the device for its free space, and the bare save fails first.
  const LocalStorage storage(LocalStorageConfig(), nullptr);
  const auto wrapper = storage.CreateDataWrapper<MatchWrapper>(folder / "save", "match");
  const base::Bytes bytes = MatchContainer::SerializeContainer(*wrapper->Data());

  double bare = 0;
  double measured = 0;
  for (auto _ : state) {
    bool isSaved = false;
    bare += SecondsOf([&] { isSaved = BareSave(folder.Path(), bytes); });
    if (!isSaved) return state.SkipWithError("the temporary folder cannot be written");
    const double seconds = measure(*wrapper);
    state.SetIterationTime(seconds);
    measured += seconds;
  }
  state.counters["bare_ms"] = 1e3 * bare / state.iterations();
  state.counters["of_bare"] = measured / bare;
  state.SetLabel(label);
}

void SaveWithBackups(benchmark::State& state) {
  AgainstBareSave(state, "at most 1.5 of a bare write, fsync, rename and folder fsync",
                  [](MatchWrapper& wrapper) { return SecondsOf([&] { wrapper.Write(); }); });
}

void SaveAsyncOnMainThread(benchmark::State& state) {
  AgainstBareSave(state, "under 0.1 of the bare save", [](MatchWrapper& wrapper) {
    const double seconds = SecondsOf([&] { wrapper.WriteAsync(); });
    base::WaitForAllTasks();
    return seconds;
  });
}

void EncodeAndDecodeRecord(benchmark::State& state) {
  AgainstBareSave(state, "1 KB; under 0.02 of the bare save", [](MatchWrapper& wrapper) {
    return SecondsOf([&] {
      benchmark::DoNotOptimize(
          MatchContainer::DeserializeContainer(MatchContainer::SerializeContainer(wrapper.Data())));
    });
  });
}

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

void ReadOneResourceOfThousand(benchmark::State& state) {
  std::mt19937 random(1);
  std::vector<ZvrResource> resources;
  for (int index = 0; index < 1000; ++index) {
    resources.push_back({std::to_string(index), base::Bytes(2000)});
    std::ranges::generate(resources.back().bytes, random);
  }
  const test::TempFolder folder;
  base::WriteFile(folder / "package.zvr", WriteZvrPackage(resources, true));

  for (auto _ : state) {
    CountingStream stream(folder / "package.zvr");
    base::Bytes bytes;
    ZvrFailMessage failure;
    if (!OptimizedSingleResourceZvrPackageParser::TryGetBytes(&stream, "990", bytes, failure)) {
      return state.SkipWithError(failure.GetAsStringMessage().c_str());
    }
    state.counters["read_KB"] = stream.bytesRead / 1e3;
    state.counters["file_KB"] = stream.Length() / 1e3;
  }
  state.SetLabel("the 12 KB table and the 2 KB resource, not the file");
}

constexpr int kSaves = 500;

BENCHMARK(SaveWithBackups)->UseManualTime()->Iterations(kSaves);
BENCHMARK(SaveAsyncOnMainThread)->UseManualTime()->Iterations(kSaves);
BENCHMARK(EncodeAndDecodeRecord)->UseManualTime()->Iterations(kSaves);
BENCHMARK(ReadOneResourceOfThousand);

}  // namespace
}  // namespace tessaly::bench
