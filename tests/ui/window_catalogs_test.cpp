/*
 * Tests of the catalogs that map window and prefab types to views, by device and orientation. The
 * same lookups go through an eager catalog, a lazy copy of it and an aggregate over several, where
 * the flag true stands for a tablet. The last test hands a catalog to the window manager and
 * follows a controller through rotations up to unloading.
 */
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "support/ui/ui_test.h"
#include "ui/catalogs/ui_scene_settings.h"
#include "ui/catalogs/ui_scene_settings_aggregate.h"
#include "ui/catalogs/ui_scene_settings_lazy.h"
#include "ui/popups/toast_controller.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::test {
namespace {

using namespace ui;
using enum ZorScreenOrientation;

class TurningView : public AbstractWindowView {
  void OnUnsubscribe() override {}
};
// Lets a lookup for TurningView prove that it also accepts a derived view.
class DerivedView final : public TurningView {};

class TurningController final : public AbstractWindowController<TurningView> {
 public:
  std::string ScreenId() const override { return "turning"; }

 private:
  void OnSubscribe() override {}
};

class WindowCatalogs : public UiTest {
 protected:
  template <class View = TurningView>
  base::Ref<AbstractWindowView> MakeView(ZorScreenOrientation orientation) {
    engine::Node& node = engine::Node::Create(base::EnumName(orientation));
    // The node is switched off before the component is added, so the view is not active while it
    // serves as a prefab.
    node.SetActive(false);
    auto& view = node.AddComponent<View>();
    view.SetOrientation(orientation);
    return &view;
  }

  const base::Ref<UiSceneSettings> eager = engine::CreateAsset<UiSceneSettings>();
  const WindowType turning = WindowType::Of<TurningView>();
};

TEST_F(WindowCatalogs, AnEagerLookupPrefersTheDeviceThenTheOrientation) {
  const auto portrait = MakeView(Portrait), landscape = MakeView<DerivedView>(Landscape), tablet = MakeView(Portrait);
  eager->Prefabs(false).Windows = {nullptr, portrait, landscape};
  // The tablet set is still empty, so the phone's landscape view is the answer.
  EXPECT_EQ(eager->GetView(turning, true, Landscape), landscape);
  eager->Prefabs(true).Windows = {tablet};
  // Now the tablet has a view, and it wins although its orientation is the wrong one.
  EXPECT_EQ(eager->GetView(turning, true, Landscape), tablet);
  EXPECT_EQ(eager->GetView(turning, false, Portrait), portrait);
}

TEST_F(WindowCatalogs, ALazyCopyFindsPrefabsByNameAndAnAggregateSkipsEmptyMembers) {
  eager->Prefabs(false).UiPrefabs = {&engine::Resources::Require<engine::Entity>("ui/popups/toast")};
  const auto toast = eager->GetPrefab<ToastController>(true);
  ASSERT_TRUE(toast);

  const auto lazy = engine::CreateAsset<UiSceneSettingsLazy>();
  lazy->CopyFrom(eager);
  const auto all = engine::CreateAsset<UiSceneSettingsAggregate>(std::vector<CatalogRef>{nullptr, lazy});
  EXPECT_EQ(all->GetPrefab<ToastController>(true), toast);

  ToastController& other = engine::Instantiate(*toast);
  // The tablet found the toast only by falling back to the phone's set, so there is no entry of
  // its own to replace.
  EXPECT_FALSE(all->ReplacePrefab(other, true));
  EXPECT_TRUE(all->ReplacePrefab(other, false));
  EXPECT_EQ(all->GetPrefab<ToastController>(false), &other);

  // A set that is missing altogether gives nothing, unlike the empty one above that fell back to
  // the phone's.
  lazy->Prefabs(true).reset();
  EXPECT_FALSE(all->GetPrefab<ToastController>(true));
  // A lazy entry is matched by the text of its type, so a changed name makes it impossible to
  // find.
  lazy->Prefabs(false)->Objects[0].TypeStr = "Gone";
  EXPECT_FALSE(all->GetPrefab<ToastController>(false));
}

TEST_F(WindowCatalogs, ARotationSwapsTheViewOfAPlainController) {
  UseTablet();
  eager->Prefabs(true).Windows = {MakeView(Portrait), MakeView(Landscape)};
  Windows().AddUiSceneSettings(eager);
  const auto window = Windows().Open<TurningController>();
  const auto upright = window->GetView();

  Rotate(engine::ScreenOrientation::Landscape);
  EXPECT_EQ(window->GetView()->Name(), "Landscape");
  EXPECT_TRUE(window->IsSubscribed() && window->GetView()->IsActive() && !upright->IsActive());
  Rotate(engine::ScreenOrientation::Portrait);
  // The first view was only switched off by the turn, so turning back brings the same object and
  // not a new copy.
  EXPECT_EQ(window->GetView(), upright);

  Windows().Unload();
  RunFrames(2);
  // The Ref turns false because unloading destroys the controller along with its view.
  EXPECT_FALSE(window);
  EXPECT_EQ(Windows().GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace tessaly::test
