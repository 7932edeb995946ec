#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/scene/asset.h"

namespace tessaly::events {

enum class EventsCoreTarget { Release = 0, Develop = 1, Stage = 2 };
TESSALY_ENUM_NAMES(EventsCoreTarget, Release, Develop, Stage)

/// Where the events backend is and how long its requests may take. Addresses may write "{backend}" for the
/// servers' address, which is known only at launch. Whatever target is stored, the release addresses are used.
class EventCoreSettingsNetworkScriptable : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  virtual EventsCoreTarget Target() const { return EventsCoreTarget::Release; }
  virtual int TimeoutConfig() const { return _timeoutConfig; }
  virtual int TimeoutPackage() const { return _timeoutPackage; }
  /// The master config: the endpoint with "/api/v2/event_core".
  virtual std::string ConfigUrl() const;
  /// The CDN list: the endpoint with "/api/v2/coord".
  virtual std::string CdnUrl() const;

 private:
  const std::string& Pick(const std::string& release, const std::string& develop, const std::string& stage) const;

  EventsCoreTarget _target = EventsCoreTarget::Release;
  int _timeoutConfig = 15;
  int _timeoutPackage = 180;
  std::string _configUrlRelease;
  std::string _cdnUrlRelease;
  std::string _configUrlDevelop;
  std::string _cdnUrlDevelop;
  std::string _configUrlStage;
  std::string _cdnUrlStage;
};

/// How event windows and their particles are lifted above other canvases.
class EventCoreSettingsUiScriptable : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  virtual bool IsOverrideSorting() const { return _isOverrideSorting; }
  virtual int SortingIndex() const { return _sortingIndex; }
  virtual bool IsOverrideParticlesSortingLayer() const { return _isOverrideParticlesSortingLayer; }
  virtual int ParticlesSortingLayer() const { return _particlesSortingLayer; }

 private:
  bool _isOverrideSorting = false;
  int _sortingIndex = 0;
  bool _isOverrideParticlesSortingLayer = false;
  int _particlesSortingLayer = 0;
};

}  // namespace tessaly::events
