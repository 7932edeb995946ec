/*
 * Poses nodes from keyframes. For a given time a clip goes through its tracks in order, has each
 * work out its value between the two keys around that time, and sets it on the track's node.
 * Nothing is kept from one pose to the next, so times may come in any order.
 */
#include "engine/effects/clip.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

// A node with neither a group nor a graphic is left as it is.
void SetAlpha(Node& node, float alpha) {
  if (const auto group = node.GetComponent<CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else if (const auto graphic = node.GetComponent<Graphic>()) {
    graphic->SetAlpha(alpha);
  }
}

void Set(Node& node, ClipProperty property, Vec2 value) {
  switch (property) {
    case ClipProperty::Position:
      return node.SetAnchoredPosition(value);
    case ClipProperty::Size:
      return node.SetSizeDelta(value);
    case ClipProperty::Scale:
      return node.SetScale(value);
    case ClipProperty::Rotation:
      return node.SetRotation(value.x);
    case ClipProperty::Alpha:
      return SetAlpha(node, value.x);
    case ClipProperty::Active:
      return node.SetActive(value.x != 0);
  }
}

}  // namespace

void ClipKey::Describe(base::Fields& fields) {
  fields.Required("at", at);
  fields.Required("value", value);
  fields.Optional("ease", ease);
}

void ClipTrack::Describe(base::Fields& fields) {
  fields.Required("target", target);
  fields.Required("property", property);
  fields.Required("keys", keys);
}

Vec2 ClipTrack::ValueAt(float time) const {
  // A key exactly at this time counts as passed, so of several keys at one time the last wins. It
  // also means that last.at <= time < next->at below, and the span between them is never zero.
  const auto next = std::ranges::find_if(keys, [time](const ClipKey& key) { return key.at > time; });
  // Must come before std::prev, which has nothing to step back to here: either there are no keys
  // or the first is still ahead.
  if (next == keys.begin()) return keys.empty() ? Vec2() : next->value;
  const ClipKey& last = *std::prev(next);
  if (next == keys.end() || property == ClipProperty::Active) return last.value;
  // Unclamped, as an ease may overshoot. From 0 at 0 s to 25 at 0.4 s, 0.2 s is halfway, and
  // InOutSine gives 12.5 there.
  return LerpUnclamped(last.value, next->value, Evaluate(next->ease, InverseLerp(last.at, next->at, time)));
}

void Clip::Describe(base::Fields& fields) {
  fields.Optional("loop", loop);
  fields.Required("tracks", tracks);
}

float Clip::Length() const {
  float length = 0;
  for (const ClipTrack& track : tracks) {
    // Takes the last key for the latest, which holds only while the keys are in order of time.
    if (!track.keys.empty()) length = std::max(length, track.keys.back().at);
  }
  return length;
}

void Clip::Apply(float time) const {
  for (const ClipTrack& track : tracks) {
    if (track.target && !track.keys.empty()) Set(*track.target, track.property, track.ValueAt(time));
  }
}

}  // namespace tessaly::engine
