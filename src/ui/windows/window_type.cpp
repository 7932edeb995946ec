#include "ui/windows/window_type.h"

#include <cxxabi.h>

#include <algorithm>
#include <span>

#include "base/errors.h"

namespace tessaly::ui {
namespace {

// The language can test an object against a class, but not one class against another. The ABI's type records can.
bool DerivesFrom(const std::type_info& type, const std::type_info& base) {
  if (type == base) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return DerivesFrom(*single->__base_type, base);
  }
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return multiple && std::ranges::any_of(std::span(&multiple->__base_info[0], multiple->__base_count),
                                         [&](const auto& parent) { return DerivesFrom(*parent.__base_type, base); });
}

}  // namespace

std::string WindowType::Name() const {
  return base::TypeName(*_info);
}

bool WindowType::Is(const WindowType& other) const {
  return DerivesFrom(*_info, *other._info);
}

}  // namespace tessaly::ui
