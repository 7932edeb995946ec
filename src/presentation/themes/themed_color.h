#pragma once

#include "presentation/themes/themed_component.h"
#include "presentation/themes/themed_entries.h"

namespace tessaly::presentation {

/// Colours one graphic: the one named, or else the first on or below its node.
/// In data: `key`, `graphic` and `useAlpha` (true).
class ThemedColorBase : public ThemedComponent {
 public:
  void Describe(base::Fields& fields) override { _entry.Describe(fields); }

  // A change shows at the next theme switch.
  const std::string& Key() const { return _entry.Key; }
  void SetKey(std::string key) { _entry.Key = std::move(key); }
  const base::Ref<engine::Graphic>& Graphic() const { return _entry.Graphic; }
  void SetGraphic(const base::Ref<engine::Graphic>& graphic) { _entry.Graphic = graphic; }
  bool UseAlpha() const { return _entry.UseAlpha; }
  void SetUseAlpha(bool useAlpha) { _entry.UseAlpha = useAlpha; }

 protected:
  virtual void SelectItem();
  void OnInitialize() override { SelectItem(); }
  void OnApply() override;

 private:
  ThemedColorData _entry{.UseAlpha = true};
};

class ThemedColorCommon final : public ThemedColorBase {};

}  // namespace tessaly::presentation
