#pragma once

#include "presentation/themes/themed_component.h"
#include "presentation/themes/themed_entries.h"

namespace tessaly::presentation {

/// Gives one image its sprite: the image named, or else the first on or below its node.
/// In data: `key`, `image` and `usePPU` (false).
class ThemedSpriteBase : public ThemedComponent {
 public:
  void Describe(base::Fields& fields) override { _entry.Describe(fields); }

  // A change shows at the next theme switch.
  const std::string& Key() const { return _entry.Key; }
  void SetKey(std::string key) { _entry.Key = std::move(key); }
  const base::Ref<engine::Image>& Image() const { return _entry.Image; }
  void SetImage(const base::Ref<engine::Image>& image) { _entry.Image = image; }
  bool UsePPU() const { return _entry.UsePPU; }
  void SetUsePPU(bool usePPU) { _entry.UsePPU = usePPU; }

 protected:
  virtual void SelectItem();
  void OnInitialize() override { SelectItem(); }
  void OnApply() override;

 private:
  ThemedSpriteData _entry;
};

class ThemedSpriteCommon final : public ThemedSpriteBase {};

}  // namespace tessaly::presentation
