/*
 * Shows the notice for missing awards and drives the request for the catalog. `SetupView` lays out
 * the texts, picks the state and, when online with no update running, asks for the catalog. The
 * answer comes to `OnUpdated`, which on success has the tab choose its content again through
 * `UpdateScrollAction`.
 */
#include "awards/window/rows/retry_row_view.h"

#include "awards/core/awards_manager.h"
#include "awards/net/awards_meta_manager.h"
#include "awards/texts/award_texts.h"
#include "core/utils/application_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace tessaly::awards {
namespace {

bool IsOffline() {
  return !core::ApplicationUtils::IsInternetConnection();
}

void AskForCatalog(AwardsManager& manager) {
  manager.AwardsMetaManager().UpdateAwardsCatalog();
  manager.ShowChallengesAwardsRetry();
}

}  // namespace

void RetryRowView::Describe(base::Fields& fields) {
  NoticeRowView::Describe(fields);
  fields.Required("retryContent", _retryContent);
  fields.Required("loaderContent", _loaderContent);
  fields.Required("retryButton", _retryButton);
}

void RetryRowView::OnCreate() {
  _retryButton->Clicked.Subscribe(this, &RetryRowView::OnRetryClick);
  AwardsManager::Instance()->AwardsMetaManager().OnUpdated.Subscribe(this, &RetryRowView::OnUpdated);
}

// Takes its own copy of the data, because the tab clears its list of rows at each rebuild while
// this row still needs the action.
void RetryRowView::SetupView(RetryRowData data) {
  _retryRowData = std::move(data);
  AwardsManager& manager = *AwardsManager::Instance();
  const bool isOffline = IsOffline();
  const bool isUpdating = manager.AwardsMetaManager().IsUpdating();

  LayOutWidth(!_retryRowData.Height);
  const AwardTexts& texts = manager.Texts();
  _title->SetText(texts.GetLocalizedRetryTitle(isOffline));
  _description->SetText(texts.GetLocalizedRetryDescription(isOffline));
  // This stands between the two passes: it needs the label widths from `LayOutWidth`, and the text
  // must be final before `LayOutHeight` measures it.
  for (const auto& label : {_title, _description}) texts.FixMultilineTextExtended(*label, label->GetNode().Size().x);
  LayOutHeight(_retryRowData.Height);

  if (isOffline) return SetViewState(RetryRowState::Offline);
  // The loader shows only while a first catalog is on its way. If one is already downloaded, a
  // running update leaves the retry content in place.
  SetViewState(isUpdating && !manager.IsCatalogDownloaded() ? RetryRowState::Loading : RetryRowState::Error);
  if (!isUpdating && !_isApplyingCatalog) AskForCatalog(manager);
}

void RetryRowView::SetViewState(RetryRowState state) {
  // `_state` starts as `None`, so the first state is always applied. `Error` and `Offline` show
  // the same content node and differ in the texts that `SetupView` chose.
  if (std::exchange(_state, state) == state) return;
  _retryContent->SetActive(state != RetryRowState::Loading);
  _loaderContent->SetActive(state == RetryRowState::Loading);
}

void RetryRowView::OnUpdated(bool success) {
  // The subscription made in `OnCreate` also reaches a row that is not in use, which must not
  // rebuild the tab.
  if (!isUsing()) return;
  if (!success) return SetViewState(IsOffline() ? RetryRowState::Offline : RetryRowState::Error);
  _isApplyingCatalog = true;
  base::Invoke(_retryRowData.UpdateScrollAction);
  _isApplyingCatalog = false;
}

void RetryRowView::OnRetryClick() {
  AwardsManager& manager = *AwardsManager::Instance();
  if (manager.AwardsMetaManager().IsUpdating()) return;
  // With the catalog already downloaded there is nothing to request, and the press only has the
  // tab choose its content again.
  if (!manager.IsCatalogDownloaded()) {
    AskForCatalog(manager);
    Analytics::Action(AwardsActions::retry);
  }
  manager.Sounds().SoundRequest(AwardsSoundPlacements::click);
  base::Invoke(_retryRowData.UpdateScrollAction);
}

}  // namespace tessaly::awards
