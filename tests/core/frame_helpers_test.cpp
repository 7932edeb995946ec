/*
 * Checks the per-frame helpers: the update list, delays and downloads. Each action appends a
 * letter to a shared string, and After runs some frames and then takes the string, so every
 * expectation shows both which actions ran and in what order. Delays and downloads run on the
 * routine manager's component as their host.
 */
#include <gmock/gmock.h>

#include "core/extensions/delays.h"
#include "core/extensions/download.h"
#include "core/utils/routine_manager.h"
#include "core/utils/updaters.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_http.h"

namespace tessaly::core {
namespace {

struct Ticker final : base::Object, IZUpdate {
  explicit Ticker(base::Action action) : onUpdate(std::move(action)) {}
  void ZUpdate() override { onUpdate(); }

  base::Action onUpdate;
};

class FrameHelpersTest : public test::EngineTest {
 protected:
  base::Action Note(char letter) {
    return [this, letter] { _calls += letter; };
  }
  /// What ran since the last time, up to the end of so many more frames.
  std::string After(int frames) {
    RunFrames(frames);
    return std::exchange(_calls, {});
  }

  engine::Component& host = *RoutineManager::Instance();

 private:
  std::string _calls;
};

TEST_F(FrameHelpersTest, AnUpdatePassSurvivesChangesToItsList) {
  Ticker b(Note('b')), c(Note('c')), d(Note('d'));
  auto mortal = std::make_unique<Ticker>(Note('m'));
  // On its turn this ticker removes itself and c, adds d and destroys a ticker that is still
  // listed, all while the pass is under way.
  Ticker a([&] {
    Note('a')();
    ZUpdater::Remove(&a);
    ZUpdater::Remove(&c);
    ZUpdater::Add(&d);
    mortal.reset();
  });
  // The entry for b is there twice and runs twice. The removed c and the destroyed ticker are
  // skipped, and d waits for the next pass, giving abb.
  for (Ticker* ticker : {&a, &b, &c, mortal.get(), &b}) ZUpdater::Add(ticker);
  EXPECT_EQ(After(1), "abb");
  // Removes one of the two entries of b, so the other still runs, ahead of d.
  ZUpdater::Remove(&b);
  EXPECT_EQ(After(1), "bd");

  // The list goes with its node, and the next Add sets up a new updater that knows c but neither b
  // nor d.
  ZUpdater::Instance()->GetNode().Destroy();
  ZUpdater::Add(&c);
  EXPECT_EQ(After(1), "c");
}

TEST_F(FrameHelpersTest, DelaysEndAtTheRightPointOfTheRightFrame) {
  const std::function<void(char)> note = [this](char letter) { Note(letter)(); };
  Ticker starter([&] {
    ZUpdater::Remove(&starter);
    InvokeAction(host, Note('n'), -0.0005f);
    InvokeAction(host, note, 0, 'e', false);
    DelayFrames(host, Note('2'), 2);
    DelayFrames(host, note, '1', 1);
    DelayFrames(host, nullptr, 1);
    DelayFrames(host, Note('x'), 1).Stop();
    DelayFrames(host, Note('0'), -3);
    InvokeAction(host, Note('-'), -1);
  });
  ZUpdater::Add(&starter);
  // The negative delays of 0 and - run inside the call itself, before e and 1, although they were
  // requested last. The tiny negative delay of n is not treated that way and ends a frame later.
  EXPECT_EQ(After(1), "0-e1");
  EXPECT_EQ(After(1), "n2");
}

TEST_F(FrameHelpersTest, OnlyRealDelaysRunWhileGameTimeStands) {
  engine::Time::SetScale(0);
  InvokeAction(host, Note('r'), 1, true);
  InvokeAction(host, Note('g'), 1);
  // One second is about 60 frames, so 58 are too few and 4 more are enough for the real delay; g
  // has not moved on at all.
  EXPECT_EQ(After(58), "");
  EXPECT_EQ(After(4), "r");
  engine::Time::SetScale(1);
  EXPECT_EQ(After(62), "g");
}

TEST_F(FrameHelpersTest, ADownloadEndsInExactlyOneCallback) {
  const auto http = test::FakeHttp::Install();
  for (const int status : {200, 404}) {
    Download(
        host, "http://host/file", 5, [&](float) { Note('p')(); }, [&](const std::string&) { Note('e')(); },
        [&](const auto& request) { Note(request->Text()[0])(); });
    // Progress is reported at once, before any frame has run.
    EXPECT_EQ(After(0), "p");
    engine::HttpReply reply;
    reply.status = status;
    reply.body = base::ToBytes("ok");
    http->Answer(http->Count() - 1, reply);
    // The o is the first letter of the body. The 404 carries the same body but must end in the
    // error callback alone.
    EXPECT_EQ(After(3), status == 200 ? "o" : "e");
  }
  EXPECT_EQ(http->Call(0).headers.Find("keep-alive"), "timeout=5, max=1000");
}

}  // namespace
}  // namespace tessaly::core
