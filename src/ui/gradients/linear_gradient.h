#pragma once

#include "ui/gradients/linear_gradient_data.h"
#include "ui/gradients/mesh_effect.h"

namespace tessaly::ui {

/// Cuts a graphic's own triangles along the lines of an angled gradient's points and colours their vertices, so the
/// graphic keeps its shape and slices. With fewer than two points it changes nothing.
class ZorLinearGradientBase : public MeshEffect {
 public:
  void ModifyMesh(engine::Mesh& mesh) override;

 protected:
  /// Null without data.
  virtual const IZorLinearGradientData* GetGradientData() const = 0;
};

class ZorLinearGradient final : public ZorLinearGradientBase {
 public:
  ZorLinearGradientData Data;

  void Describe(base::Fields& fields) override { Data.Describe(fields); }

 private:
  const IZorLinearGradientData* GetGradientData() const override { return &Data; }
};

class ZorLinearGradientSoBased final : public ZorLinearGradientBase {
 public:
  void Describe(base::Fields& fields) override { fields.Optional("scriptable", _dataScriptable); }

  const base::Ref<ZorLinearGradientDataSo>& DataScriptable() const { return _dataScriptable; }
  void SetDataScriptable(const base::Ref<ZorLinearGradientDataSo>& asset);

 private:
  const IZorLinearGradientData* GetGradientData() const override;

  base::Ref<ZorLinearGradientDataSo> _dataScriptable;
};

class ZorThemedLinearGradientSoBased final : public ThemedEffect<ZorLinearGradientBase> {
 public:
  void Describe(base::Fields& fields) override;

 private:
  const IZorLinearGradientData* GetGradientData() const override { return _scriptable ? &_scriptable->Data : nullptr; }

  base::Ref<ZorThemedLinearGradientDataSo> _scriptable;
};

}  // namespace tessaly::ui
