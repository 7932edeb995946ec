#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

struct TutorialPage {
  /// A pop-up keeps the page that it has made for this id.
  int Id = 0;
  base::Ref<engine::Node> Page;

  void Describe(base::Fields& fields) {
    fields.Required("id", Id);
    fields.Required("page", Page);
  }
};

/// The page templates of a slided pop-up, in display order.
///
///     type: SlidedPages
///     pages: [{id: 1, page: tournaments/welcome}, {id: 2, page: tournaments/prizes}]
class SlidedPages final : public engine::DataAsset {
 public:
  std::vector<TutorialPage> Pages;

  void Describe(base::Fields& fields) override { fields.Optional("pages", Pages); }
};

/// The base of what a slided pop-up is opened with.
struct PagesSettings {
  base::Ref<SlidedPages> Pages;
};

}  // namespace tessaly::ui
