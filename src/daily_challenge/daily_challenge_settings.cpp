/*
 * Maps the settings assets' named fields onto their members and resolves the content service's
 * address. The names passed to `Describe` are the keys the assets use, so renaming one here alone
 * makes an optional value fall back to its default.
 */
#include "daily_challenge/daily_challenge_settings.h"

#include "engine/audio/audio_clip.h"
#include "net/http/backend_address.h"

namespace tessaly::daily_challenge {

std::string DailyChallengeSettings::Url() const {
  // Resolved again on each call, so the stored setting keeps its placeholder.
  return net::BackendAddress::Resolve(_apiReleaseUrl);
}

void DailyChallengeSettings::Describe(base::Fields& fields) {
  fields.Optional("appIdAndroid", _appIdAndroid);
  fields.Optional("useStaticData", _useStaticData);
  fields.Optional("monthBeforeInstallDate", _monthBeforeInstallDate);
  fields.Optional("installDateYear", _installDateYear);
  fields.Optional("installDateMonth", _installDateMonth);
  fields.Optional("requestTimeoutConfigs", _requestTimeoutConfigs);
  fields.Optional("requestServerTimeTimeout", _requestServerTimeTimeout);
  fields.Optional("requestTimeoutContent", _requestTimeoutContent);
  fields.Optional("apiDevUrl", _apiDevUrl);
  fields.Optional("apiReleaseUrl", _apiReleaseUrl);
  fields.Optional("useLocalZvr", _useLocalZvr);
  fields.Optional("useCustomImagesForDays", _useCustomImagesForDays);
  fields.Optional("tutorialPagesDefault3D", _tutorialPagesDefault3D);
}

void DailyChallengeProgressBarScriptableSettings::Describe(base::Fields& fields) {
  fields.Optional("monthInfoTemplate", _monthInfoTemplate);
}

void DailyChallengeSoundSettings::AudioData::Describe(base::Fields& fields) {
  // Required because a missing type would otherwise pass for `Click`, the member's default. An
  // entry without a clip still loads, and the sound controller counts it as present since it
  // matches on type alone.
  fields.Required("type", Type);
  fields.Optional("clip", Clip);
}

void DailyChallengeSoundSettings::Describe(base::Fields& fields) {
  fields.Optional("data", Data);
}

}  // namespace tessaly::daily_challenge
