#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

/// A way of putting a graphic's pixels on the picture.
struct Shader {
  static constexpr std::string_view kDefault = "default";
  static constexpr std::string_view kAdditive = "additive";
  static constexpr std::string_view kText = "text";
  /// Changes the picture by the material's `ColorGrade` before its tint.
  static constexpr std::string_view kMultiplyThenOverlay = "UI/DefaultMultiplyThenOverlay";
  /// The particles' own name for additive.
  static constexpr std::string_view kParticlesAdditive = "Mobile/Particles/Additive";

  std::string_view name;
  bool isAdditive;
  bool isGraded = false;

  /// Null when the name is unknown.
  static const Shader* Find(std::string_view name);
};

/// A shader and named colours, shared by the graphics that use it. The main colour multiplies what they draw.
/// In data: `{shader: additive, colors: {color: "#FFFFFF80"}}`.
class Material final : public DataAsset {
 public:
  static constexpr std::string_view kMainColor = "color";

  void Describe(base::Fields& fields) override;

  /// A material with the same values, which can change without touching this one. The caller destroys it.
  base::Ref<Material> Copy() const;

  const Shader& GetShader() const { return *_shader; }
  /// Null gives the default shader.
  void SetShader(const Shader* shader);

  bool HasColor(std::string_view name) const { return _colors.contains(name); }
  /// White when it was never set.
  Color GetColor(std::string_view name = kMainColor) const;
  void SetColor(std::string_view name, Color color);
  void SetColor(Color color) { SetColor(kMainColor, color); }

 private:
  const Shader* _shader = Shader::Find(Shader::kDefault);
  std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace tessaly::engine

template <>
struct tessaly::base::FieldTraits<const tessaly::engine::Shader*> {
  static void Read(const Value& value, const engine::Shader*& field, ReadContext& context);
  static Value Write(const engine::Shader* field);
};
