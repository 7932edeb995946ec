/*
 * Sizes the paged popups round their title and tallest page. Both scalers set the title's height,
 * move the viewport's top edge below it and derive the popup's height from a constant plus the
 * measured parts. The reward scaler also picks its constant and bottom offset by whether the dots
 * show.
 */
#include "events/ui/common_paged_popup_scalers.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/scene/node.h"

namespace tessaly::events {

void CommonPagedPopupScaler::Describe(base::Fields& fields) {
  CommonPopupScaler::Describe(fields);
  fields.Required("viewerRt", _viewerRt);
}

void CommonRewardPopupScaler::Describe(base::Fields& fields) {
  CommonPagedPopupScaler::Describe(fields);
  fields.Optional("constHeightWithPaginator", _constHeightWithPaginator);
  fields.Optional("constHeightWithoutPaginator", _constHeightWithoutPaginator);
  fields.Optional("offsetWithPaginator", _offsetWithPaginator);
  fields.Optional("offsetWithoutPaginator", _offsetWithoutPaginator);
}

void CommonRewardPopupScaler::ConfigureHeight(float title, float tallestPage, bool withPaginator) {
  _titleRt->SetSize(engine::Axis::Vertical, title);
  const float bottom = withPaginator ? _offsetWithPaginator : _offsetWithoutPaginator;
  // The top offset is negative because it goes down from the top edge; both x offsets are kept.
  _viewerRt->SetOffsets({_viewerRt->OffsetMin().x, bottom}, {_viewerRt->OffsetMax().x, -(_heightBeforeTitle + title)});
  // By default the dots add 36 both here (162 to 198) and to the bottom offset (98 to 134), so the
  // two must change together to leave the pages the same room. Title 30 and page 200 give 428 with
  // dots, 392 without.
  const float constant = withPaginator ? _constHeightWithPaginator : _constHeightWithoutPaginator;
  _popupRt->SetSize(engine::Axis::Vertical, constant + title + tallestPage);
}

void CommonTutorialPopupScaler::Describe(base::Fields& fields) {
  CommonPagedPopupScaler::Describe(fields);
  fields.Optional("constHeight", _constHeight);
  fields.Optional("titleMinHeight", _titleMinHeight);
}

void CommonTutorialPopupScaler::ConfigureHeight(float title, float tallestPage, bool /*withPaginator*/) {
  // A title of 20 is raised to 28, and the raised value goes into all three sizes: with a page of
  // 200 the popup is 28 + 198 + 200 = 426 high.
  const float shown = std::max(title, _titleMinHeight);
  _titleRt->SetSize(engine::Axis::Vertical, shown);
  _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(shown + _heightBeforeTitle)});
  _popupRt->SetSize(engine::Axis::Vertical, shown + _constHeight + tallestPage);
}

}  // namespace tessaly::events
