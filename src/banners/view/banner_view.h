#pragma once

#include <memory>

#include "banners/view/banner_meta_data.h"
#include "base/enum_names.h"
#include "base/event.h"

namespace tessaly::engine {
class CanvasGroup;
class Node;
}  // namespace tessaly::engine

namespace tessaly::banners {

/// A banner is in the row's order while it is `Showing` or `Shown`.
enum class ViewStatus { Undefined, Hiding, Hidden, Showing, Shown };
TESSALY_ENUM_NAMES(ViewStatus, Undefined, Hiding, Hidden, Showing, Shown)

/// What the carousel moves and fades.
class IViewPropertiesAccessor {
 public:
  virtual ~IViewPropertiesAccessor() = default;

  virtual base::Ref<engine::Node> Transform() const = 0;
  virtual base::Ref<engine::CanvasGroup> AlphaGroup() const = 0;
  /// The node's own flag.
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool isActive) = 0;
};

/// One banner, as the carousel sees it.
class IBannerView : public IViewPropertiesAccessor {
 public:
  /// Raised once, however the view comes to be destroyed.
  base::Event<> OnBeforeDestroy;

  virtual ViewStatus Status() const = 0;
  /// For the animator.
  virtual void SetStatus(ViewStatus status) = 0;
  /// Null until `Initialize`.
  virtual IBannerMetaData* MetaData() const = 0;
  /// Receives the feature's content.
  virtual base::Ref<engine::Node> ContentContainer() const = 0;

  virtual void Initialize(std::shared_ptr<IBannerMetaData> metaData) = 0;
  virtual void DoDestroy() = 0;
};

using ViewRef = base::Ref<IBannerView>;

}  // namespace tessaly::banners
