#pragma once

#include "awards/window/list/pooling.h"

namespace tessaly::awards {

/// A row of a `ZorScrollV2`.
class AScrollerRowItem : public PoolingObject {
 public:
  /// The key of its pool: every row template needs its own.
  std::string ObjectType;
  float Height = 0;
  /// Of its top edge, downwards from the content's.
  float Position = 0;

  void Describe(base::Fields& fields) override { fields.Required("objectType", ObjectType); }

  float Bottom() const { return Position + Height; }
  void SetHeight(float height) {
    GetNode().SetSizeDelta({GetNode().SizeDelta().x, height});
    Height = height;
  }
};

/// Says what the rows of a list are.
class IScrollerDataProvider {
 public:
  virtual ~IScrollerDataProvider() = default;
  virtual int GetCount() const = 0;
  /// The template of that row.
  virtual base::Ref<AScrollerRowItem> GetItemReference(int index) const = 0;
  /// Also gives the row its height.
  virtual void FillItem(AScrollerRowItem& row, int index) = 0;
};

/// Hands out filled rows, and takes them back.
class IScrollerFactory {
 public:
  virtual ~IScrollerFactory() = default;
  virtual void InitializeFactory(base::Ref<IScrollerDataProvider> provider) = 0;
  virtual AScrollerRowItem& GetItem(int index) = 0;
  virtual void ReleaseItem(AScrollerRowItem& row) = 0;
  virtual void SetParent(base::Ref<engine::Node> parent) = 0;
};

}  // namespace tessaly::awards
