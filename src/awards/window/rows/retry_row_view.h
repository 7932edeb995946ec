#pragma once

#include "awards/window/rows/notice_row_view.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::awards {

enum class RetryRowState { None, Loading, Error, Offline };

/// Says that the awards could not be loaded. It asks for the catalog when it appears, and at each press of its button.
class RetryRowView final : public NoticeRowView {
 public:
  RetryRowView() : NoticeRowView(83) {}

  void Describe(base::Fields& fields) override;
  void SetupView(RetryRowData data);

 private:
  void OnCreate() override;
  void SetViewState(RetryRowState state);
  void OnUpdated(bool success);
  void OnRetryClick();

  base::Ref<engine::Node> _retryContent;
  base::Ref<engine::Node> _loaderContent;
  base::Ref<engine::Button> _retryButton;
  RetryRowData _retryRowData;
  RetryRowState _state = RetryRowState::None;
  /// A tab that is still without awards sets this same row up again, which must not ask once more.
  bool _isApplyingCatalog = false;
};

}  // namespace tessaly::awards
