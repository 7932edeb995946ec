#include "storage/local_storage/data_wrappers.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/scene/main_thread.h"
#include "sample_records.h"
#include "storage/local_storage/local_storage.h"
#include "support/base/file_faults.h"
#include "support/storage/storage_test.h"

namespace tessaly::storage {
namespace {

using testing::ElementsAre;

/// Stores a text as it is. "garbled" does not decode, and "null" decodes to nothing.
template <template <class> class Base>
class TextWrapper final : public Base<std::string> {
 public:
  std::vector<WriteFailureReason> failures;

 private:
  std::shared_ptr<std::string> Create() override { return std::make_shared<std::string>("fresh"); }

  bool TryDeserialize(base::ByteView bytes, std::shared_ptr<std::string>& data) override {
    if (base::AsText(bytes) != "null") data = std::make_shared<std::string>(base::AsText(bytes));
    return base::AsText(bytes) != "garbled";
  }

  base::Bytes Serialize(const std::string& data) override {
    if (data == "unencodable") throw base::Error("cannot encode");
    return base::ToBytes(data);
  }

  void ValidateDataAfterRead(std::shared_ptr<std::string>& data) override { *data += " (checked)"; }

  void OnWriteFailed(const WriteResult& result) override {
    EXPECT_TRUE(engine::MainThread::IsCurrent());
    failures.push_back(result.FailureReason);
  }
};

template <class Wrapper>
class DataWrapper : public test::StorageTest {
 protected:
  std::shared_ptr<Wrapper> Open() { return Storage().template CreateDataWrapper<Wrapper>(SaveFolder(), "text"); }

  void PutCopies(std::initializer_list<std::string_view> earliestFirst) {
    base::CreateFolders(SaveFolder());
    int index = 0;
    for (const auto text : earliestFirst)
      base::WriteFile(SaveFolder() / ("text_back0" + std::to_string(index++)), text);
  }
};

using Wrappers = testing::Types<TextWrapper<LazyDataWrapper>, TextWrapper<AsyncDataWrapper>>;
TYPED_TEST_SUITE(DataWrapper, Wrappers);

TYPED_TEST(DataWrapper, KeepsItsRecordAcrossRunsUntilDeleted) {
  auto wrapper = this->Open();
  EXPECT_EQ(*wrapper->Data(), "fresh");
  EXPECT_FALSE(wrapper->IsExistsOnDisk());
  *wrapper->Data() = "saved";
  wrapper->WriteAsync();
  *wrapper->Data() = "changed after the call";
  wrapper = nullptr;

  this->Reopen();
  EXPECT_EQ(*this->Open()->Data(), "saved (checked)");

  wrapper = this->Open();
  wrapper->Delete();
  EXPECT_FALSE(wrapper->IsExistsOnDisk());
  EXPECT_EQ(*wrapper->Data(), "fresh");
  EXPECT_THAT(this->Reasons(), ElementsAre());
}

TYPED_TEST(DataWrapper, FallsBackPastEmptyAndGarbledCopies) {
  this->PutCopies({"good", "garbled", ""});
  EXPECT_EQ(*this->Open()->Data(), "good (checked)");
  EXPECT_THAT(this->Reasons(), ElementsAre("read_failure", "restore_backup_success", "deserialization_failure",
                                           "restore_backup_success"));
  EXPECT_EQ(base::ToJson(this->Reports().at(0)),
            R"({"module":"local_data_storage","version":"1.0.3","source":"save/text","reason":"read_failure",)"
            R"("message":"failure: FileIsEmpty | backups: 3 | "})");
  EXPECT_EQ(this->Reports().at(1).At("message"), "main failure: FileIsEmpty  | ");
}

TYPED_TEST(DataWrapper, ANullRecordCountsAsNotDecoded) {
  this->PutCopies({"good", "null", "null"});
  EXPECT_EQ(*this->Open()->Data(), "good (checked)");
  EXPECT_THAT(this->Reasons(),
              ElementsAre("deserialization_failure", "restore_backup_failure", "restore_backup_success"));
}

// The copy read becomes the newest, so that a start after it reads that first and reports nothing, whether the newest
// did not decode or could not be read at all.
TYPED_TEST(DataWrapper, WritesACopyReadFromTheOneBeforeAgainSoThatItsDamageIsToldOnce) {
  for (const std::string_view damaged : {"garbled", ""}) {
    SCOPED_TRACE(damaged);
    base::RemoveFolder(this->SaveFolder());
    this->PutCopies({"good", damaged});
    const std::size_t reportsBefore = this->Reasons().size();
    EXPECT_EQ(*this->Open()->Data(), "good (checked)");
    const std::size_t reportsAtFirst = this->Reasons().size();
    EXPECT_GT(reportsAtFirst, reportsBefore);
    for (const int start : {2, 3}) {
      SCOPED_TRACE(start);
      this->Reopen();
      EXPECT_EQ(*this->Open()->Data(), "good (checked) (checked)");
      EXPECT_EQ(this->Reasons().size(), reportsAtFirst);
    }
  }
}

TYPED_TEST(DataWrapper, StartsAfreshWhenNoCopyIsGood) {
  this->PutCopies({"", "garbled"});
  EXPECT_EQ(*this->Open()->Data(), "fresh");
  this->PutCopies({"", ""});
  EXPECT_EQ(*this->Open()->Data(), "fresh");
  EXPECT_THAT(this->Reasons(),
              ElementsAre("deserialization_failure", "restore_backup_failure", "all_backups_restore_failure",
                          "read_failure", "restore_backup_failure", "all_backups_restore_failure"));
}

TYPED_TEST(DataWrapper, HearsOfFailedWritesOnTheMainThread) {
  const auto wrapper = this->Open();
  wrapper->Data()->clear();
  EXPECT_FALSE(wrapper->Write().IsSuccess);
  EXPECT_EQ(wrapper->failures.size(), 1);

  const auto write = wrapper->WriteAsync();
  *wrapper->Data() = "cancelled";
  base::CancellationToken token;
  token.Cancel();
  const auto cancelled = wrapper->WriteAsync(token);
  this->Settle();
  EXPECT_EQ(write.Get().FailureReason, WriteFailureReason::DataIsEmpty);
  EXPECT_THROW(cancelled.Get(), base::OperationCanceledError);
  EXPECT_EQ(wrapper->failures.size(), 2);

  *wrapper->Data() = "unencodable";
  wrapper->WriteAsync();
  EXPECT_THROW(this->Storage().template CreateDataWrapper<TypeParam>(this->SaveFolder(), ""), base::ArgumentError);
  EXPECT_THAT(this->Reasons(), ElementsAre("write_failure", "write_failure", "unexpected_task_exception",
                                           "incorrect_path_on_data_wrapper_creation"));
}

// The disk fills up during a match and is freed later: the record reaches it as it is by then, and the player is told
// once.
TYPED_TEST(DataWrapper, TriesAWriteThatAFullDiskRefusedAgainWithTheNewestRecord) {
  int timesTold = 0;
  this->Storage().RanOutOfSpace.Subscribe([&] { ++timesTold; });
  const auto wrapper = this->Open();
  *wrapper->Data() = "level 11 won";
  wrapper->Write();
  {
    test::FileFaults faults;
    faults.FailFrom(1, ENOSPC);
    this->SetFreeSpace(0);
    *wrapper->Data() = "level 12 won";
    wrapper->WriteAsync();
    this->Settle();
    EXPECT_TRUE(wrapper->IsRetryDue());
    EXPECT_THAT(wrapper->failures, ElementsAre(WriteFailureReason::OutOfDiskSpace));
    EXPECT_EQ(timesTold, 1);

    *wrapper->Data() = "level 13 started";
    const int operations = faults.Count();
    this->RunSeconds(4.5);
    EXPECT_EQ(faults.Count(), operations);
    this->RunSeconds(1);
    this->Settle();
    EXPECT_GT(faults.Count(), operations);
    EXPECT_TRUE(wrapper->IsRetryDue());
    this->SetFreeSpace(std::int64_t{1} << 30);
  }
  this->RunSeconds(6);
  this->Settle();
  EXPECT_FALSE(wrapper->IsRetryDue());
  EXPECT_EQ(timesTold, 1);
  // The tries that failed as the first did were not reported again.
  EXPECT_THAT(wrapper->failures, ElementsAre(WriteFailureReason::OutOfDiskSpace));

  this->Reopen();
  EXPECT_EQ(*this->Open()->Data(), "level 13 started (checked)");
}

// What waits for the record to be on the disk runs once, on the main thread, when a write of it succeeds: at once, or
// when a retry stores it. A deleted record is never stored.
TYPED_TEST(DataWrapper, RunsWhatWaitsForTheRecordOnceAWriteOfItSucceeds) {
  const auto wrapper = this->Open();
  std::vector<std::string> told;
  const auto tell = [&](std::string what) {
    return [&told, what] {
      EXPECT_TRUE(engine::MainThread::IsCurrent());
      told.push_back(what);
    };
  };
  *wrapper->Data() = "level 11 won";
  wrapper->Write();
  wrapper->WhenStored(tell("11"));
  EXPECT_THAT(told, ElementsAre("11"));
  {
    test::FileFaults faults;
    faults.FailFrom(1, ENOSPC);
    this->SetFreeSpace(0);
    *wrapper->Data() = "level 12 won";
    wrapper->Write();
    wrapper->WhenStored(tell("12"));
    *wrapper->Data() = "level 13 won";
    wrapper->WriteAsync();
    this->Settle();
    wrapper->WhenStored(tell("13"));
    this->RunSeconds(6);
    this->Settle();
    EXPECT_THAT(told, ElementsAre("11"));
    this->SetFreeSpace(std::int64_t{1} << 30);
  }
  this->RunSeconds(6);
  this->Settle();
  EXPECT_THAT(told, ElementsAre("11", "12", "13"));
  this->RunSeconds(6);
  this->Settle();
  EXPECT_THAT(told, ElementsAre("11", "12", "13"));

  {
    test::FileFaults faults;
    faults.FailFrom(1, ENOSPC);
    *wrapper->Data() = "level 14 won";
    wrapper->WriteAsync();
    this->Settle();
    wrapper->WhenStored(tell("14"));
    wrapper->Delete();
  }
  *wrapper->Data() = "fresh start";
  wrapper->Write();
  this->RunSeconds(6);
  this->Settle();
  EXPECT_THAT(told, ElementsAre("11", "12", "13"));
}

TYPED_TEST(DataWrapper, TriesAFailedWriteAtOnceOnFocusLossAndNotAfterALaterOneOrADelete) {
  const auto wrapper = this->Open();
  test::FileFaults faults;
  const auto failOnce = [&] {
    faults.FailAt(1, EIO);
    wrapper->WriteAsync();
    this->Settle();
    EXPECT_TRUE(wrapper->IsRetryDue());
  };

  *wrapper->Data() = "kept";
  failOnce();
  this->App().SetFocused(false);
  EXPECT_FALSE(wrapper->IsRetryDue());
  EXPECT_EQ(*this->Open()->Data(), "kept (checked)");
  this->App().SetFocused(true);

  // A later write of the owner's settles the failed one; nothing is written again.
  failOnce();
  *wrapper->Data() = "written by the owner";
  EXPECT_TRUE(wrapper->Write().IsSuccess);
  int operations = faults.Count();
  this->RunSeconds(6);
  EXPECT_EQ(faults.Count(), operations);

  // A finished match is deleted: a retry must not bring it back.
  failOnce();
  wrapper->Delete();
  operations = faults.Count();
  this->RunSeconds(6);
  this->App().SetFocused(false);
  EXPECT_EQ(faults.Count(), operations);
  EXPECT_FALSE(wrapper->IsExistsOnDisk());
  this->App().SetFocused(true);

  // A disk that goes on refusing is reported once, however often the write is tried. Only the wrapper's own file
  // fails here, so that the reports reach theirs.
  const auto reported = [&] { return std::ranges::count(this->Reasons(), "write_failure"); };
  const auto reportedBefore = reported();
  const std::size_t failuresBefore = wrapper->failures.size();
  std::atomic<int> refused = 0;
  base::SetFileFaultHook([&](base::FileOperation operation, const base::Path& path) {
    const bool isRefused = operation == base::FileOperation::Create && path.filename().string().starts_with("text");
    return isRefused ? (++refused, EIO) : 0;
  });
  wrapper->WriteAsync();
  // Each frame waits for the writes on the workers, so that however slow they are the retries come at their times.
  for (int frame = 0; refused < 3; ++frame) {
    ASSERT_LT(frame, 60 * 30) << "the write was not tried three times";
    this->Settle();
  }
  this->Settle();
  base::SetFileFaultHook({});
  EXPECT_EQ(reported(), reportedBefore + 1);
  EXPECT_EQ(wrapper->failures.size(), failuresBefore + 1);
}

class SaveWrapper final : public ContainerDataWrapper<AsyncDataWrapper, GeneratedContainerV1<sample::OldSave>> {};

using StoredContainer = test::StorageTest;

TEST_F(StoredContainer, ACutCopyGivesTheSaveBeforeIt) {
  const auto open = [&] { return Storage().CreateDataWrapper<SaveWrapper>(SaveFolder(), "match"); };
  const auto wrapper = open();
  for (const int round : {1, 2}) {
    wrapper->Data()->round = round;
    wrapper->Write();
  }
  EXPECT_EQ(open()->Data()->round, 2);
  std::filesystem::resize_file(SaveFolder() / "match_back01", 30);
  EXPECT_EQ(open()->Data()->round, 1);
  EXPECT_THAT(Reasons(), ElementsAre("serialize_error", "deserialization_failure", "restore_backup_success"));
}

// Every byte of a stored copy counts, so that one changed byte that still decodes, as a round or a name, is damage.
TEST_F(StoredContainer, OneChangedByteGivesTheSaveBeforeIt) {
  const auto open = [&] { return Storage().CreateDataWrapper<SaveWrapper>(SaveFolder(), "match"); };
  const base::Path latest = SaveFolder() / "match_back01";
  {
    const auto wrapper = open();
    for (const int round : {1, 2}) {
      *wrapper->Data() = {.round = round, .name = "dune"};
      wrapper->Write();
    }
  }
  const base::Bytes whole = base::ReadFile(latest);
  const std::size_t mark = whole.size() - container_frame::kCheckSize;
  const base::Path copies = SaveFolder().parent_path() / "copies";
  std::filesystem::copy(SaveFolder(), copies);
  for (std::size_t at = 0; at < whole.size(); ++at) {
    SCOPED_TRACE(at);
    // As written: a copy read from the one before is written again.
    Settle();
    base::RemoveFolder(SaveFolder());
    std::filesystem::copy(copies, SaveFolder());
    base::Bytes damaged = whole;
    damaged[at] ^= 0x04;
    base::WriteFile(latest, damaged);
    const auto save = open()->Data();
    // Without its mark the check is bytes after the values, and the values are whole.
    EXPECT_EQ(save->round, at >= mark && at < mark + 4 ? 2 : 1);
    EXPECT_EQ(save->name, "dune");
  }
  // The copy as a version before the check wrote it reads as it stands; the check is all that a reader of that
  // version would find beyond the root's values, which it passes over.
  const base::Bytes unchecked(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(mark));
  Settle();
  base::RemoveFolder(SaveFolder());
  std::filesystem::copy(copies, SaveFolder());
  base::WriteFile(latest, unchecked);
  EXPECT_EQ(open()->Data()->round, 2);
  EXPECT_EQ(GeneratedContainerV1<sample::OldSave>::DeserializeContainer(whole)->round, 2);
  EXPECT_EQ(GeneratedContainerV1<sample::OldSave>::SerializeContainer(sample::OldSave{2, "dune"}), unchecked);
}

/// A record whose last value is a number of eight bytes, any of which may be those of a check's mark.
struct StampedSave {
  std::string name;
  std::uint64_t stamp = 0;

  using Schema = RecordSchema<ZorSerializerContainerAttribute<24, 25>, Field<1, &StampedSave::name>,
                              Field<2, &StampedSave::stamp>>;
};

class StampedSaveWrapper final : public ContainerDataWrapper<LazyDataWrapper, GeneratedContainerV1<StampedSave>> {};

// A copy written before the check, whose own last eight bytes happen to begin as a check does, reads as it came; the
// same values with a damaged check after them do not.
TEST_F(StoredContainer, ACopyFromBeforeTheCheckReadsAsItCameWhateverItsLastBytes) {
  using Container = GeneratedContainerV1<StampedSave>;
  const auto open = [&] { return Storage().CreateDataWrapper<StampedSaveWrapper>(SaveFolder(), "stamped"); };
  // Little-endian: the mark "\xC7CRC" first, then any four bytes, which may or may not be the CRC of what precedes.
  constexpr std::uint64_t kMark = 0x435243C7;
  for (const std::uint64_t high : {0ull, 1ull, 0x435243C7ull, 0xFFFFFFFFull}) {
    const std::uint64_t stamp = high << 32 | kMark;
    SCOPED_TRACE(stamp);
    Settle();
    base::RemoveFolder(SaveFolder());
    const auto wrapper = open();
    *wrapper->Data() = {.name = "before", .stamp = 1};
    wrapper->Write();
    const StampedSave unchecked{.name = "after", .stamp = stamp};
    const base::Bytes bytes = Container::SerializeContainer(unchecked);
    base::WriteFile(SaveFolder() / "stamped_back01", bytes);
    const auto save = open()->Data();
    EXPECT_EQ(save->name, "after");
    EXPECT_EQ(save->stamp, stamp);
    EXPECT_EQ(Container::DeserializeStoredContainer(bytes)->stamp, stamp);

    // The same values with a check of their own, its CRC changed: they end where the check begins.
    base::Bytes checked = Container::SerializeStoredContainer(unchecked);
    checked.back() ^= 0x01;
    EXPECT_THROW(Container::DeserializeStoredContainer(checked), base::FormatError);
  }
  EXPECT_THAT(Reasons(), ElementsAre());
}

class CheckedSaveWrapper final
    : public ContainerDataWrapper<LazyDataWrapper, GeneratedContainerV2<sample::CheckedSave>> {};

// A record that decodes but fails its check, itself or in a nested record, is as damaged as one that does not decode.
TEST_F(StoredContainer, ARecordThatFailsItsCheckGivesTheSaveBeforeIt) {
  const auto open = [&] { return Storage().CreateDataWrapper<CheckedSaveWrapper>(SaveFolder(), "checked"); };
  const struct {
    sample::CheckedSave damaged;
    std::string_view error;
  } cases[] = {
      {{.round = -1}, "The stored CheckedSave holds an impossible round"},
      {{.round = 3, .moves = {{1}, {3}}}, "The stored Move holds an impossible side"},
  };
  for (const auto& [damaged, error] : cases) {
    SCOPED_TRACE(error);
    base::RemoveFolder(SaveFolder());
    const std::size_t reportsBefore = Reasons().size();
    const auto wrapper = open();
    *wrapper->Data() = {.round = 2, .moves = {{2}}};
    wrapper->Write();
    *wrapper->Data() = damaged;
    wrapper->Write();

    std::shared_ptr<sample::CheckedSave> decoded;
    std::exception_ptr caught;
    EXPECT_FALSE(GeneratedContainerV2<sample::CheckedSave>::DeserializeStoredContainerSafe(
        base::ReadFile(SaveFolder() / "checked_back01"), decoded, &caught));
    EXPECT_THAT([&] { std::rethrow_exception(caught); },
                testing::ThrowsMessage<base::DamagedRecordError>(testing::HasSubstr(error)));

    EXPECT_EQ(open()->Data()->round, 2);
    const std::vector<std::string> reasons = Reasons();
    EXPECT_THAT(std::vector(reasons.begin() + reportsBefore, reasons.end()),
                ElementsAre("deserialization_failure", "restore_backup_success"));
  }
}

}  // namespace
}  // namespace tessaly::storage
