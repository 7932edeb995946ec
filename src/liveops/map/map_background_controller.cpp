/*
 * Stacks scenery by a running height: Setup picks gradient or picture and sets the height back to
 * 0, then AddBackgroundElement places one element at a time and raises it. Setup therefore has to
 * come first for a new map, and the elements have to be added from the bottom up.
 */
#include "liveops/map/map_background_controller.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/layout/fitters.h"
#include "engine/scene/node.h"
#include "liveops/map/map_elements.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::liveops {

void MapBackgroundController::Describe(base::Fields& fields) {
  fields.Required("gradientGO", _gradientGO);
  fields.Required("gradient", _gradient);
  fields.Required("backImageGO", _backImageGO);
  fields.Required("backImageSprite", _backImageSprite);
  fields.Optional("backImageColor", _backImageColor);
  fields.Optional("ratioFitter", _ratioFitter);
}

void MapBackgroundController::Setup(MapType mapType, engine::Color gradientTop, engine::Color gradientBottom,
                                    const base::Ref<engine::Sprite>& singleBack, engine::Color backColor) {
  _offset = 0;
  const bool withImage = mapType == MapType::WithBackImage;
  _gradientGO->SetActive(!withImage);
  _backImageGO->SetActive(withImage);
  if (_backImageColor) _backImageColor->GetNode().SetActive(withImage);
  if (withImage) {
    _backImageSprite->SetSprite(singleBack);
    _backImageSprite->SetColor(backColor);
    if (_backImageColor) _backImageColor->SetColor(backColor);
    // The ratio is width over height, so a 1000 by 2000 picture gives 0.5; the check keeps a zero
    // height out of the division.
    if (_ratioFitter && singleBack && singleBack->Region().Size().y > 0) {
      _ratioFitter->SetAspectRatio(singleBack->Region().Size().x / singleBack->Region().Size().y);
    }
    return;
  }
  _gradient->Color1 = gradientTop;
  _gradient->Color2 = gradientBottom;
  _gradient->ManualUpdate();
}

void MapBackgroundController::AddBackgroundElement(MapElementWithBackground& element) {
  const base::Ref<engine::Node>& scenery = element.BackgroundObjectsRect();
  if (!element.IsBackgroundObjectsOnlyHeight() && scenery) {
    engine::Node& rect = *scenery;
    rect.SetParent(&GetNode(), engine::Keep::Local);
    // Pivot and anchors at the bottom centre make the anchored y the height of the scenery's lower
    // edge.
    rect.SetPivot({0.5f, 0});
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition({0, _offset});
  }
  // Added even when no scenery moved, to keep later pieces level with their elements: heights 300,
  // 500 and 200 start at 0, 300 and 800.
  _offset += element.MapElementHeight();
}

}  // namespace tessaly::liveops
