/*
 * Puts assets on one shared canvas and takes them through a frame and the planning of a picture.
 * Exhibits gather under the canvas until `DrawAndClear` destroys it, and the next exhibit then
 * makes a new one.
 */
#include "fuzz/support/showing.h"

#include "engine/assets/bundle.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_list.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/rendering/planner.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "support/engine/engine_test.h"

namespace tessaly::fuzz {
namespace {

using namespace engine;

base::Ref<Node> canvas;

}  // namespace

Node& Exhibit() {
  if (!canvas) {
    canvas = &Node::Create("canvas");
    canvas->AddComponent<Canvas>();
  }
  Node& node = Node::Create("exhibit", canvas);
  node.SetSizeDelta({300, 200});
  return node;
}

void DrawAndClear() {
  test::EngineTest::Current().RunFrames();
  DrawList list;
  list.CollectScene();
  Planner().Plan(list, View{.size = {750, 1334}});
  Destroy(canvas);
}

void ExhibitText(std::string text, const base::Ref<Font>& font, bool isRightToLeft) {
  auto& label = Exhibit().AddComponent<Label>();
  label.SetFont(font);
  label.SetRightToLeft(isRightToLeft);
  // One flag covers both overflow modes: right-to-left text is cut with an ellipsis, other text
  // runs over.
  label.SetOverflow(isRightToLeft ? TextOverflow::Ellipsis : TextOverflow::Overflow);
  label.SetText(std::move(text));
  // The result is unused; the call takes the caret code through this text, from point to index and
  // back.
  label.CaretRect(label.CaretIndexAt({10, 10}));
}

void ShowBundle(Bundle& bundle) {
  for (const base::Ref<Asset>& asset : bundle.LoadAll<Asset>()) {
    if (const auto* tree = dynamic_cast<Template*>(asset.Get())) Instantiate(tree->Root(), &Exhibit());
    if (auto* sprite = dynamic_cast<Sprite*>(asset.Get())) Exhibit().AddComponent<Image>().SetSprite(sprite);
    if (auto* font = dynamic_cast<Font*>(asset.Get())) ExhibitText("AV <b>ä</b> ب", font);
  }
  // Drawn before the unload, while the exhibits' assets still exist.
  DrawAndClear();
  bundle.Unload(Taken::Destroy);
}

}  // namespace tessaly::fuzz
