/*
 * Fits a node and a group of particle systems to the camera's size, and runs their playback in
 * step with optional material faders. `Setup` reads one scale off a line, gives it to the root
 * node and passes it to each entry, which changes only the settings switched on for it. The
 * playback methods walk the same entries and send each fader the command that matches what
 * happened to its system.
 */
#include "ui/effects/particle_system_scale_setter.h"

#include "core/screen/screen_utils.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "ui/effects/renderer_material_fader.h"

namespace tessaly::ui {
namespace {

void TellFader(const ParticleSystemLifetimeLerpParams& entry, void (RendererMaterialFader::*command)()) {
  // Both the switch and the reference are needed, so a fader can stay assigned while it is
  // switched off.
  if (entry.IsUsingFader && entry.Fader) (entry.Fader.Get()->*command)();
}

void StopAndClear(engine::ParticleSystem& system) {
  system.Stop();
  system.Clear();
}

}  // namespace

void LerpParams::Describe(base::Fields& fields) {
  fields.Required("referenceCameraSizeA", ReferenceCameraSizeA);
  fields.Required("referenceValueA", ReferenceValueA);
  fields.Required("referenceCameraSizeB", ReferenceCameraSizeB);
  fields.Required("referenceValueB", ReferenceValueB);
}

float LerpParams::Evaluate(float cameraSize) const {
  const float span = ReferenceCameraSizeB - ReferenceCameraSizeA;
  // Two points at the same camera size would mean a division by zero, so the first value is used
  // for every size.
  if (span == 0) return ReferenceValueA;
  // With the points (5, 1) and (10, 2), a size of 7.5 gives 1.5, and 12.5 gives 2.5, since the
  // line runs on past both points.
  return ReferenceValueA + (cameraSize - ReferenceCameraSizeA) / span * (ReferenceValueB - ReferenceValueA);
}

void ParticleSystemLifetimeLerpParams::Describe(base::Fields& fields) {
  fields.Required("particleSystem", ParticleSystem);
  // The switches default to false, so an entry that names only its particle system keeps that
  // system's own settings.
  fields.Optional("setLifeTime", SetLifeTime);
  fields.Optional("lifetimeLerpParams", LifetimeLerpParams);
  fields.Optional("setGravity", SetGravity);
  fields.Optional("gravityRefValue", GravityRefValue);
  fields.Optional("setShapeScale", SetShapeScale);
  fields.Optional("phoneShapeScale", PhoneShapeScale);
  fields.Optional("tabletShapeScale", TabletShapeScale);
  fields.Optional("isUsingFader", IsUsingFader);
  fields.Optional("fader", Fader);
}

void ParticleSystemLifetimeLerpParams::EvaluateAndSet(float cameraSize, float scale) const {
  if (SetLifeTime) EvaluateAndSetLifetime(cameraSize);
  if (SetGravity) EvaluateAndSetGravity(scale);
  if (SetShapeScale) {
    // Chosen by the kind of device alone; neither the camera's size nor the scale plays a part.
    ParticleSystem->Settings().shapeScale = core::ScreenUtils::IsTablet() ? TabletShapeScale : PhoneShapeScale;
  }
}

void ParticleSystemLifetimeLerpParams::EvaluateAndSetLifetime(float cameraSize) const {
  const float lifetime = LifetimeLerpParams.Evaluate(cameraSize);
  ParticleSystem->Settings().lifetime = {lifetime, lifetime};
}

void ParticleSystemLifetimeLerpParams::EvaluateAndSetGravity(float scale) const {
  // Computed from the reference value, not from the current gravity, so repeated setups do not
  // pile up: 2 at a scale of 1.5 is 3 each time.
  ParticleSystem->Settings().gravity = GravityRefValue * scale;
}

void ParticleSystemScaleSetter::Describe(base::Fields& fields) {
  fields.Required("rootTransformForScale", _rootTransformForScale);
  fields.Optional("scaleParams", _scaleParams);
  fields.Optional("particleSystems", _particleSystems);
}

void ParticleSystemScaleSetter::Setup(float cameraSize) {
  const float scale = _scaleParams.Evaluate(cameraSize);
  _rootTransformForScale->SetScale(scale);
  for (const auto& entry : _particleSystems) entry.EvaluateAndSet(cameraSize, scale);
}

std::vector<base::Ref<engine::ParticleSystem>> ParticleSystemScaleSetter::ParticleSystems() const {
  std::vector<base::Ref<engine::ParticleSystem>> systems;
  for (const auto& entry : _particleSystems) systems.push_back(entry.ParticleSystem);
  return systems;
}

void ParticleSystemScaleSetter::PlayParticles(bool withRestart) {
  for (const auto& entry : _particleSystems) {
    engine::ParticleSystem& system = *entry.ParticleSystem;
    // Has to be read before `Play`, after which the system no longer counts as paused and its
    // fader would restart instead of going on.
    const bool resumes = !withRestart && system.IsPaused();
    if (withRestart) StopAndClear(system);
    // This passes over the fader as well, so a system that is already playing does not have its
    // fade started afresh.
    if (system.IsPlaying()) continue;
    system.Play();
    TellFader(entry,
              resumes ? &RendererMaterialFader::UnPauseFadeAnimation : &RendererMaterialFader::RestartFadeAnimation);
  }
}

void ParticleSystemScaleSetter::PauseParticles() {
  for (const auto& entry : _particleSystems) {
    entry.ParticleSystem->Pause();
    TellFader(entry, &RendererMaterialFader::PauseFadeAnimation);
  }
}

void ParticleSystemScaleSetter::UnPauseParticles() {
  for (const auto& entry : _particleSystems) {
    // Without this check, systems that were stopped would start playing here.
    if (!entry.ParticleSystem->IsPaused()) continue;
    entry.ParticleSystem->Play();
    TellFader(entry, &RendererMaterialFader::UnPauseFadeAnimation);
  }
}

void ParticleSystemScaleSetter::StopParticles() {
  for (const auto& entry : _particleSystems) {
    // Paused systems are stopped too, since their particles have yet to be cleared. Those neither
    // playing nor paused are skipped along with their faders.
    if (!entry.ParticleSystem->IsPlaying() && !entry.ParticleSystem->IsPaused()) continue;
    StopAndClear(*entry.ParticleSystem);
    TellFader(entry, &RendererMaterialFader::StopFadeAnimation);
  }
}

}  // namespace tessaly::ui
