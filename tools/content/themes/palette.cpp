/*
 * Resolves a theme colour by recursion: a map applies its alpha to the colour it is made from, a
 * text without a leading "#" is looked up as another key, and anything else is read as a colour.
 */
#include "content/themes/palette.h"

#include "base/strict_read.h"

namespace tessaly::content {
namespace {

struct Translucent {
  base::Value from;
  float alpha = 1;

  void Describe(base::Fields& fields) {
    fields.Required("from", from);
    fields.Required("alpha", alpha);
  }
};

}  // namespace

engine::Color Palette::Resolve(const base::Value& definition, std::size_t keysFollowed) const {
  if (definition.IsMap()) {
    const auto [from, alpha] = base::ReadStrictly<Translucent>(definition);
    return Resolve(from, keysFollowed).WithAlpha(alpha);
  }
  if (!definition.IsText() || definition.AsText().starts_with('#')) {
    return base::ReadStrictly<engine::Color>(definition);
  }

  const std::string& key = definition.AsText();
  const auto other = _definitions.find(key);
  if (other == _definitions.end()) definition.Fail("unknown theme colour key '" + key + "'");
  // A chain without repeats follows at most as many keys as there are definitions, so a higher
  // count means a loop.
  if (keysFollowed > _definitions.size()) definition.Fail("the theme colour '" + key + "' is defined by itself");
  return Resolve(other->second, keysFollowed + 1);
}

}  // namespace tessaly::content
