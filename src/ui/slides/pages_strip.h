#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Node;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// One page of a `PagesStrip`: it reports the height that it needs, its text's by default.
class SliderPage : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The description's preferred height and the additional height; without a description, the page's own height.
  virtual float ShowAndGetHeight();

 protected:
  base::Ref<engine::TextGraphic> _description;
  float _additionalHeight = 0;
};

/// Makes pages from templates side by side on a strip, each one page width wide and as tall as the strip, and keeps
/// the tallest height that they ask for. A subclass picks the templates and the height rule.
///
///     strip.SetTemplates(pages);
///     strip.PrepareViewer(pages.size(), popupWidth);
///     strip.CreatePages();
///     Fit(strip.Height());
class PagesStrip : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetTemplates(std::vector<base::Ref<engine::Node>> templates) { _templates = std::move(templates); }
  const std::vector<base::Ref<engine::Node>>& Templates() const { return _templates; }
  /// How many pages the templates make; a subclass that picks its own templates says so here.
  virtual int TemplatesCount() const { return static_cast<int>(_templates.size()); }

  /// Sets the strip's width for `count` pages; with a height offset, its height delta becomes minus that offset.
  void PrepareViewer(int count, float pageWidth);
  /// Pages that were made before stay; call `ClearPages` first.
  void CreatePages();
  void ClearPages();

  int PagesCount() const { return _count; }
  float PageWidth() const { return _pageWidth; }
  /// Of the tallest page made.
  float Height() const { return _height; }
  const std::vector<base::Ref<engine::Node>>& Pages() const { return _pages; }

 protected:
  /// Null leaves no page at that place.
  virtual base::Ref<engine::Node> PageTemplate(int index) const;
  virtual float ShowAndGetPageHeight(engine::Node& page, int index);
  virtual void ClearPageAction(engine::Node& page);

 private:
  base::Ref<engine::Node> _slidesParent;
  std::optional<float> _heightOffset;
  std::vector<base::Ref<engine::Node>> _templates;

  std::vector<base::Ref<engine::Node>> _pages;
  int _count = 0;
  float _pageWidth = 0;
  float _height = 0;
};

}  // namespace tessaly::ui
