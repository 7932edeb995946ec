#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ref.h"
#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"

namespace tessaly::engine {
class AudioClip;
}

namespace tessaly::daily_challenge {

/// What the authors choose for the daily challenge. Values not set in the asset keep these defaults.
class DailyChallengeSettings final : public engine::DataAsset {
 public:
  int AppId() const { return _appIdAndroid; }
  void SetAppId(int appId) { _appIdAndroid = appId; }
  /// The first month is fixed at the install month below instead of moving with the first start.
  bool UseStaticData() const { return _useStaticData; }
  int MonthBeforeInstallDate() const { return _monthBeforeInstallDate; }
  int InstallDateYear() const { return _installDateYear; }
  int InstallDateMonth() const { return _installDateMonth; }
  /// In seconds; 0 for none.
  int RequestTimeoutConfigs() const { return _requestTimeoutConfigs; }
  int RequestServerTimeTimeout() const { return _requestServerTimeTimeout; }
  int RequestTimeoutContent() const { return _requestTimeoutContent; }
  /// The content service's base address, with the backend's address in place of "{backend}".
  std::string Url() const;
  /// Packages come with the application instead of the content service.
  bool UseLocalZvr() const { return _useLocalZvr; }
  void SetUseLocalZvr(bool value) { _useLocalZvr = value; }
  /// Calendar days and the win screen show level pictures instead of stars.
  bool UseCustomImagesForDays() const { return _useCustomImagesForDays; }
  void SetUseCustomImagesForDays(bool value) { _useCustomImagesForDays = value; }
  /// The tutorial's pages, loaded on first use; the screens know its type.
  base::Ref<engine::DataAsset> TutorialPages() const { return _tutorialPagesDefault3D.Get(); }

  void Describe(base::Fields& fields) override;

 private:
  int _appIdAndroid = 332244;
  bool _useStaticData = false;
  int _monthBeforeInstallDate = 3;
  int _installDateYear = 2021;
  int _installDateMonth = 1;
  int _requestTimeoutConfigs = 10;
  int _requestServerTimeTimeout = 5;
  int _requestTimeoutContent = 20;
  std::string _apiDevUrl = "{backend}/dc/";
  std::string _apiReleaseUrl = "{backend}/dc/";
  bool _useLocalZvr = false;
  bool _useCustomImagesForDays = false;
  engine::Lazy<engine::DataAsset> _tutorialPagesDefault3D;
};

/// The calendar month header's template.
class DailyChallengeProgressBarScriptableSettings final : public engine::DataAsset {
 public:
  base::Ref<engine::Template> GetMonthInfoTemplate() const { return _monthInfoTemplate.Get(); }

  void Describe(base::Fields& fields) override;

 private:
  engine::Lazy<engine::Template> _monthInfoTemplate;
};

enum class DailyChallengeSoundType { Click, StarFlyAnimation, CalendarMonthAnimation, CupScreenAnimation };
TESSALY_ENUM_NAMES(DailyChallengeSoundType, Click, StarFlyAnimation, CalendarMonthAnimation, CupScreenAnimation)

/// The module's four sounds.
class DailyChallengeSoundSettings final : public engine::DataAsset {
 public:
  struct AudioData {
    DailyChallengeSoundType Type = DailyChallengeSoundType::Click;
    base::Ref<engine::AudioClip> Clip;

    void Describe(base::Fields& fields);
  };

  std::vector<AudioData> Data;

  void Describe(base::Fields& fields) override;
};

}  // namespace tessaly::daily_challenge
