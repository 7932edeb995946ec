/*
 * Plays the flag from two sprite lists with one frame index, first the rise and then the idle
 * loop. `Show` just activates the node, and `Update` moves on by one sprite a call.
 */
#include "game_screen/counters/flag_animation_controller.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/node.h"

namespace tessaly::game_screen {

void FlagAnimationController::Describe(base::Fields& fields) {
  fields.Required("image", _image);
  fields.Required("upAnimation", _upAnimation);
  fields.Required("idleAnimation", _idleAnimation);
  fields.Optional("flagParticles", _flagParticles);
  fields.Optional("particlesStartFrame", _particlesStartFrame);
}

void FlagAnimationController::Show() {
  GetNode().SetActive(true);
}

void FlagAnimationController::OnCreate() {
  ShowFrame();
}

void FlagAnimationController::Update() {
  // With 10 rising sprites, calls 1 to 10 show sprites 0 to 9, and call 11 changes lists and shows
  // idle sprite 0 at once. Later overruns restart the idle list.
  if (_frame >= ActiveList().size()) {
    _frame = 0;
    _isRising = false;
  }
  ShowFrame();
  ++_frame;
  if (_flagParticles && _isRising && _frame == _particlesStartFrame) _flagParticles->SetActive(true);
}

void FlagAnimationController::ShowFrame() {
  if (_frame < ActiveList().size()) _image->SetSprite(ActiveList()[_frame]);
}

}  // namespace tessaly::game_screen
