/*
 * Keeps one banner's scene references, status and metadata for the carousel, and passes activity
 * and destruction on to the node it sits on. The status is only stored here; setting it neither
 * shows nor hides anything.
 */
#pragma once

#include "banners/view/banner_view.h"
#include "engine/scene/component.h"

namespace tessaly::banners {

/// The root of a banner's template; see `assets/banners/banner.yaml`.
class SimpleBannerView final : public engine::Component, public IBannerView {
 public:
  ~SimpleBannerView() override;

  void Describe(base::Fields& fields) override;

  base::Ref<engine::Node> Transform() const override { return _rect; }
  base::Ref<engine::CanvasGroup> AlphaGroup() const override { return _alphaGroup; }
  bool IsActive() const override;
  void SetIsActive(bool isActive) override;

  ViewStatus Status() const override { return _status; }
  void SetStatus(ViewStatus status) override { _status = status; }
  // Borrowed: the view shares ownership, and a later `Initialize` may free the object.
  IBannerMetaData* MetaData() const override { return _metaData.get(); }
  base::Ref<engine::Node> ContentContainer() const override { return _contentContainer; }

  void Initialize(std::shared_ptr<IBannerMetaData> metaData) override { _metaData = std::move(metaData); }
  void DoDestroy() override;

 private:
  // Empties the event while raising it, so the destructor finds no handlers and cannot raise it
  // again.
  void OnDestroy() override;

  base::Ref<engine::Node> _rect;
  base::Ref<engine::Node> _contentContainer;
  base::Ref<engine::CanvasGroup> _alphaGroup;
  ViewStatus _status = ViewStatus::Undefined;
  std::shared_ptr<IBannerMetaData> _metaData;
};

}  // namespace tessaly::banners
