// A text on its way to the screen: placeholders, the Arabic shaper, tags, layout and glyphs.

#include "base/format.h"
#include "engine/text/arabic_shaper.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"
#include "presentation/arabic/arabic_fixer.h"
#include "presentation/arabic/arabic_tagged_string.h"
#include "presentation/localization/files/localization_data.h"

namespace tessaly::fuzz {

using namespace presentation;

Seeds MakeSeeds() {
  Seeds seeds = {base::ToBytes("<b><i>a</i></b> <color=#FF000080>b</color><color=red>c</color>\n<alpha=#80>{0:00}"),
                 base::ToBytes("<size=120%>a</size><size=30><cspace=0.3em>bc</cspace></size><space=4><br>{1:N2}"),
                 base::ToBytes("<sprite=0 tint=1><sprite=1 color=#00FF00> <b>لَا</b> (12) {2}")};
  for (const base::Bytes& file : ShippedAssets(engine::AssetKind::Text, "presentation/texts/")) {
    std::shared_ptr<LocalizationData> data;
    if (!LocalizationDataSerializer::TryDeserialize(file, data)) continue;
    for (const LocalizationItem& item : *data->LocalizationList) seeds.push_back(base::ToBytes(item.Value));
  }
  return seeds;
}

void Fuzz(base::ByteView input) {
  Running<Services>();
  const std::string text = base::Format(base::AsText(input), 7, -1234.5, "word");

  engine::ShapeArabic(text, {.keepDiacritics = true, .useHinduDigits = true});
  // As a name or title from outside is shaped: the way of its first letter.
  ExhibitText(engine::ShapeArabic(text, {.direction = engine::LineDirection::OfItsFirstLetter}));
  ArabicTaggedString tagged(text);
  tagged.ApplyAndSplitLtr();
  tagged.Substring(1, 5, /*addTags=*/true);

  ExhibitText(text);
  ExhibitText(ArabicFixer::Fix(text, false, true, /*needReverse=*/false, /*preserveTags=*/true), nullptr, true);
  DrawAndClear();
}

}  // namespace tessaly::fuzz
