/*
 * Maps the particle settings to their names in data, and converts a span to and from its two ends.
 */
#include "engine/effects/particle_settings.h"

#include "engine/drawing/sprite.h"

namespace tessaly::engine {

void Burst::Describe(base::Fields& fields) {
  fields.Optional("at", at);
  // Required, while a burst without a time comes at the start of the round.
  fields.Required("count", count);
}

// All are optional, and what the data leaves out is meant to keep the default from the struct. A
// new setting needs a line here before data can set it.
void ParticleSettings::Describe(base::Fields& fields) {
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("looping", looping);
  fields.Optional("delay", delay);
  fields.Optional("duration", duration);
  fields.Optional("rateOverTime", rateOverTime);
  fields.Optional("rateOverDistance", rateOverDistance);
  fields.Optional("bursts", bursts);
  fields.Optional("maxParticles", maxParticles);
  fields.Optional("units", units);
  fields.Optional("leavesBehind", leavesBehind);
  fields.Optional("shape", shape);
  fields.Optional("shapeSize", shapeSize);
  fields.Optional("shapeSprite", shapeSprite);
  fields.Optional("shapeScale", shapeScale);
  // This and the other spans are converted by the FieldTraits at the end.
  fields.Optional("lifetime", lifetime);
  fields.Optional("speed", speed);
  fields.Optional("direction", direction);
  fields.Optional("acceleration", acceleration);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("sprites", sprites);
  fields.Optional("colors", colors);
  fields.Optional("size", size);
  fields.Optional("rotation", rotation);
  fields.Optional("spin", spin);
  fields.Optional("flutter", flutter);
  fields.Optional("sizeOverLife", sizeOverLife);
  fields.Optional("alphaOverLife", alphaOverLife);
}

}  // namespace tessaly::engine

namespace tessaly::base {

void FieldTraits<engine::Span>::Read(const Value& value, engine::Span& field, ReadContext&) {
  // Borrows the reading of a Vec2, so a span takes whatever forms that takes. The ends aren't
  // sorted, and needn't be: Draw covers the same range from 5 to 2 as from 2 to 5.
  const auto ends = FromValue<engine::Vec2>(value);
  field = {ends.x, ends.y};
}

Value FieldTraits<engine::Span>::Write(engine::Span field) {
  return ToValue(engine::Vec2{field.least, field.most});
}

}  // namespace tessaly::base
