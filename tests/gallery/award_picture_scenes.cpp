#include "awards/view/award_picture_view.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "gallery/gallery.h"
#include "support/awards/awards_window_test.h"

namespace tessaly::test {
namespace {

using awards::AwardPictureView;

// The three looks of a feature's award picture, top to bottom: still loading, shown, and without a connection.
GALLERY_SCENE(AwardsWindowTest, award_picture_states) {
  StartAwards();
  engine::Node& card = ShowOnBlankWindow("ui/card");
  engine::Node& row = *card.Parent();
  card.Destroy();
  const auto place = [&](float y) -> AwardPictureView& {
    engine::Node& frame = engine::Instantiate(engine::Resources::Require<engine::Node>("ui/card"), &row);
    frame.SetSizeDelta({128, 128});
    frame.SetAnchoredPosition({0, y});
    return *engine::Instantiate(engine::Resources::Require<engine::Node>("awards/view/picture"), &frame)
                .GetComponent<AwardPictureView>();
  };
  AwardPictureView& loading = place(152);
  AwardPictureView& shown = place(0);
  AwardPictureView& offline = place(-152);

  Awards.backend.SetDown(true);
  offline.Show(1002);
  RunFrames(40);
  Awards.backend.SetDown(false);
  shown.Show(1001);
  RunFrames(40);
  // From now on the pictures' downloads stay open, so the first view keeps loading.
  FakeHttp& http = Awards.backend.Http();
  http.server = [answer = http.server](const engine::HttpCall& call) -> std::optional<engine::HttpReply> {
    if (call.url.find("/cdn/") != std::string::npos) return std::nullopt;
    return answer(call);
  };
  loading.Show(1003);
  RunSeconds(0.5);
}

}  // namespace
}  // namespace tessaly::test
