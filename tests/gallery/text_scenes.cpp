/*
 * Lays out a page of labels that exercises the text engine: sizes and scripts, markup tags,
 * ellipsis, mirroring and shaped Arabic. The fixture builds a canvas page, and each added row is
 * placed below the last by a running offset. The label comes back to the scene, which can then
 * change its overflow, alignment or direction.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/label.h"
#include "gallery/gallery.h"

namespace tessaly::test {
namespace {

/// Labels down a page, each in a row of its own.
class TypeSpecimen : public EngineTest {
 protected:
  TypeSpecimen() {
    engine::Resources::Mount();
    _page.AddComponent<engine::Canvas>();
    _page.AddComponent<engine::CanvasScaler>().SetReferenceResolution({375, 667});
  }

  // A row is 1.25 times the font size high for each line, and the next starts 8 units below it:
  // size 22 on 2 lines gives a height of 55 and moves the offset by 63.
  engine::Label& AddRow(std::string text, float size, int lines = 1) {
    engine::Node& node = engine::Node::Create("row", &_page);
    const float height = size * 1.25f * static_cast<float>(lines);
    node.SetSize({343, height});
    node.SetInsetFromEdge(engine::Edge::Top, _top, height);
    _top += height + 8;
    auto& label = node.AddComponent<engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAlignment::Left);
    return label;
  }

 private:
  engine::Node& _page = engine::Node::Create("page");
  float _top = 24;
};

GALLERY_SCENE(TypeSpecimen, engine_text) {
  for (const float size : {5.0f, 8.0f, 11.0f, 13.0f, 17.0f}) AddRow("AVAST! Ты выиграл, Łódź, İğne: 12/30", size);
  AddRow("<b>You won!</b>", 64);
  AddRow(
      "<i>Slanted</i>, <size=70%>smaller</size>, <color=#2e86ed><cspace=-0.04em><b>tight</b></cspace></color> and "
      "<alpha=#80>faint",
      20);
  AddRow("A line that is far too long for the room that it was given", 17).SetOverflow(engine::TextOverflow::Ellipsis);
  AddRow("Mirrored by its node", 17).GetNode().SetScale({-1, 1});

  const std::string arabic = "المستوى 12 (صعب): ابحث عن الكلمات، ولا تترك اللوحة لخصمك!";
  AddRow(engine::ShapeArabic(arabic, {.useHinduDigits = true}), 13).SetAlignment(engine::TextAlignment::Right);
  AddRow(engine::ShapeArabic("مَرْحَبًا بِالعَالَم", {.keepDiacritics = true}), 32).SetAlignment(engine::TextAlignment::Right);
  // The text stays in reading order here and the label is set right to left instead, because text
  // reversed before wrapping would put the end of the sentence on the first line.
  auto& wrapped = AddRow(engine::ShapeArabic(arabic, {.reverse = false}), 22, 2);
  wrapped.SetRightToLeft(true);
  wrapped.SetAlignment(engine::TextAlignment::Right);
}

}  // namespace
}  // namespace tessaly::test
