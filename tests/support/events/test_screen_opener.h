/*
 * Lets a test drive the common screen opener by hand: its questions are answered from plain
 * fields, and its fail handlers are kept where the test can call them as a failing download or
 * validation would. The instance is shared with the test, so a change of `fullUi` shows at the
 * opener's next question.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "events/toolkit/screens/common_event_screen_opener_base.h"

namespace tessaly::test {

/// An instance that can show its full screen when a test says so.
struct TestEventInstance final : events::ICommonEventInstance {
  bool fullUi = false;
  std::uint32_t EventId() const override { return 7; }
  bool IsLevelsValid() const override { return true; }
  bool IsCanShowBanner() const override { return true; }
  bool IsCanShowFullUi() const override { return fullUi; }
  void Initialize() override {}
  void UpdateConfig(const events::MasterConfigEvent&) override {}
};

/// Answers as a test sets, and keeps the fail handlers that the opener gave it.
class TestScreenOpener final : public events::CommonEventScreenOpenerBase<TestEventInstance> {
 public:
  explicit TestScreenOpener(std::shared_ptr<TestEventInstance> ev) : CommonEventScreenOpenerBase(101, std::move(ev)) {}

  bool canTry = true;
  bool validationError = false;
  events::CommonEventDownloadInfo info;
  // Restarts are only counted; no download begins and `info` stays as the test left it.
  int restarts = 0;
  std::function<void(events::PackageCallbackReason)> downloadFail;
  base::Action validationFail;

  using CommonEventScreenOpenerBase::Ev;

 protected:
  bool IsCanTryOpenEventScreen(std::string&) override { return canTry; }
  bool IsHasValidationError() override { return validationError; }
  bool IsHasCrossValidationError() override { return false; }
  events::CommonEventDownloadInfo GetDownloadInfo() override { return info; }
  void ResetFailsAndRestartDownload() override { ++restarts; }
  // The third handler is unnamed and dropped, so a test can raise only the first two failures.
  void SubscribeToFails(std::function<void(events::PackageCallbackReason)> download, base::Action validation,
                        base::Action) override {
    downloadFail = std::move(download);
    validationFail = std::move(validation);
  }
  // Emptied handlers let a test see that the opener has let go; neither may be called after this.
  void UnsubscribeFromFails() override {
    downloadFail = nullptr;
    validationFail = nullptr;
  }
};

}  // namespace tessaly::test
