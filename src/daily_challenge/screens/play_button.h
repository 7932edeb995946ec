#pragma once

#include "base/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
class LayoutElement;
class Node;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

/// What the host may put beside a play button: on the banner, in the calendar and on the lose screen.
class DailyChallengePlayButtonAbstractContent : public engine::Component {
 public:
  virtual base::Ref<engine::LayoutElement> LayoutElement() const = 0;
  virtual void Init() {}
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void OnClick() {}
};

/// The one content that comes with the module: it only shows and hides itself.
class DailyChallengePlayButtonTestContent final : public DailyChallengePlayButtonAbstractContent {
 public:
  void Describe(base::Fields& fields) override;
  base::Ref<engine::LayoutElement> LayoutElement() const override { return _layoutElement; }
  void Show() override;
  void Hide() override;

 private:
  base::Ref<engine::Node> _root;
  base::Ref<engine::Node> _content;
  base::Ref<engine::LayoutElement> _layoutElement;
};

/// The host's contents for the three places; any may be missing.
class DailyChallengePlayButtonContentSettings final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<DailyChallengePlayButtonAbstractContent> PlayButtonTemplate;
  base::Ref<DailyChallengePlayButtonAbstractContent> PlayButtonLoseScreenTemplate;
  base::Ref<DailyChallengePlayButtonAbstractContent> BannerTemplate;
};

/// The slot beside a play button, filled from the host's settings for its place; empty without them.
class DailyChallengePlayButton final : public engine::Component {
 public:
  enum class Placement { Banner, Calendar, LoseScreen };

  void Describe(base::Fields& fields) override;
  /// Throws `ArgumentOutOfRangeError` naming "placement" for a value outside the three.
  void Init(base::Ref<DailyChallengePlayButtonContentSettings> settings, Placement placement);
  /// The content placed by `Init`, if any.
  base::Ref<DailyChallengePlayButtonAbstractContent> Content() const { return _instance; }

  void Show();
  void Hide();
  void Subscribe();
  void Unsubscribe();
  void OnClick();

 private:
  base::Ref<engine::Node> _parent;
  base::Ref<DailyChallengePlayButtonContentSettings> _settings;
  base::Ref<DailyChallengePlayButtonAbstractContent> _instance;
};

}  // namespace tessaly::daily_challenge
