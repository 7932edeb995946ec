/*
 * Shapes Arabic text along one of two paths: as separate tagged runs, or whole.
 */
#include "presentation/arabic/arabic_fixer.h"

#include "engine/text/arabic_shaper.h"
#include "presentation/arabic/arabic_tagged_string.h"

namespace tessaly::presentation {

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers, bool needReverse,
                             bool preserveTags) {
  // Here only `needReverse` still matters: `showTashkeel` and `useHinduNumbers` are not read on
  // this path.
  if (preserveTags) {
    const ArabicTaggedString tagged(text);
    return needReverse ? tagged.ConstructLtr() : tagged.ConstructRtl();
  }
  return engine::ShapeArabic(
      text, {.keepDiacritics = showTashkeel, .useHinduDigits = useHinduNumbers, .reverse = needReverse});
}

}  // namespace tessaly::presentation
