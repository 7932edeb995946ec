#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/drawing/graphic.h"
#include "engine/effects/particle.h"

namespace tessaly::engine {

/// Emits, moves and draws particles, on game time. Its material makes them additive, and that material's alpha fades
/// them all. In data: a graphic's fields, those of `ParticleSettings`, and `sortingOrder`.
///
/// `Play`, `Pause`, `Stop` and `Clear` also reach the systems below its node. Deactivating it stops and clears it.
class ParticleSystem final : public Graphic, public ISelfSorted {
 public:
  void Describe(base::Fields& fields) override;

  /// Changes apply from the next update on.
  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }

  /// Goes on after a pause, starts anew once emitting has ended, and otherwise changes nothing.
  void Play();
  void Pause();
  /// Ends the emitting; the particles live out their time.
  void Stop();
  void Clear();

  /// Emitting or with particles left, and not paused.
  bool IsPlaying() const { return !_isPaused && (_isEmitting || !_particles.empty()); }
  bool IsPaused() const { return _isPaused; }
  const std::vector<Particle>& Particles() const { return _particles; }

  /// Without an order of its own it is drawn in its place in the tree, like any graphic.
  std::optional<int> OwnSortingOrder() const override { return _sortingOrder; }
  int SortingOrder() const { return _sortingOrder.value_or(0); }
  void SetSortingOrder(int order) { Change(_sortingOrder, std::optional(order)); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) override;
  bool IsMeshStale(float, float) const override { return !_particles.empty(); }

 private:
  void PlayAlone();
  Affine EffectToWorld() const;
  /// Emits what is due while the emitter travels by `travel`, in the effect's space, to where it is now.
  void Emit(float seconds, Vec2 travel);
  int BurstsBetween(float from, float to) const;

  ParticleSettings _settings;
  std::optional<int> _sortingOrder;

  std::vector<Particle> _particles;
  base::Random _random{0};
  bool _isEmitting = false;
  bool _isPaused = false;
  /// Into the present round; negative during the delay.
  float _time = 0;
  /// The fraction of a particle that the rates have not yet paid out.
  float _owed = 0;
  std::optional<Vec2> _lastWorldPosition;
};

}  // namespace tessaly::engine
