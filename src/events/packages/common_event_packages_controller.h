#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "events/packages/common_event_package_file_controller.h"

namespace tessaly::events {

/// Checks one package of an event, once it is on the device; the event type implements one per package type.
class ICommonEventPackageValidator {
 public:
  base::Event<> Fail;
  virtual ~ICommonEventPackageValidator() = default;
  virtual bool IsPackageValidated() const = 0;
  virtual bool IsPackageValid() const = 0;
  virtual void Validate() = 0;
};

/// Checks several packages of an event against each other.
class ICommonEventCrossValidator {
 public:
  base::Event<> Fail;
  virtual ~ICommonEventCrossValidator() = default;
  virtual bool IsValidated() const = 0;
  virtual bool IsValid() const = 0;
  virtual void Validate() = 0;
  virtual void ResetInvalidState() = 0;
};

/// One event's packages: a file controller per package type, run together, their failures gathered into three flags
/// (which are only ever set), and the event type's validators run once packages are on the device and validation is
/// allowed.
class CommonEventPackagesController : public base::Object {
 public:
  using Validators = std::map<EventPackageType, std::shared_ptr<ICommonEventPackageValidator>>;
  /// Each cross validator with the package types it needs, in order.
  using CrossValidators =
      std::vector<std::pair<std::shared_ptr<ICommonEventCrossValidator>, std::vector<EventPackageType>>>;

  base::Event<EventPackageType> PackageDownloaded;
  base::Event<PackageCallbackReason> DownloadFailReceived;
  base::Event<> ValidationFailReceived;
  base::Event<> CrossValidationFailReceived;

  ~CommonEventPackagesController();

  /// One file controller per current package, with the first pending update of its type. Package types are unique.
  void Initialize(std::shared_ptr<ICommonEventPackagesService> packages, AnalyticsEventMeta meta,
                  const std::vector<MasterConfigEventPackagePtr>& originalPackages,
                  const std::vector<MasterConfigEventPackagePtr>& updatePackages, Validators validators,
                  std::optional<CrossValidators> crossValidators);

  void StartDownload();
  void ForceRunLastAttempt();
  void StopDownload();
  void RestartDownload();
  bool IsAllDownloadRequestFinished() const;
  bool IsAllDownloaded() const;
  CommonEventPackageFileController* GetPackageFileController(EventPackageType type) const;
  /// An empty list clears every pending update.
  void SetNewUpdates(const std::vector<MasterConfigEventPackagePtr>& updatePackages);

  void AllowValidations();
  bool IsAllValid() const { return IsAllPackagesValid() && IsAllCrossValid(); }
  bool IsAllPackagesValid() const;
  bool IsAllCrossValid() const;
  std::shared_ptr<ICommonEventPackageValidator> GetPackageValidator(EventPackageType type) const;
  std::optional<CrossValidators> GetCrossValidators() const { return _crossValidators; }

  bool DownloadHasOfflineError() const { return _downloadHasOfflineError; }
  bool DownloadHasSpaceError() const { return _downloadHasSpaceError; }
  bool DownloadHasOtherError() const { return _downloadHasOtherError; }
  bool ValidatorsHaveInvalid() const { return _validatorsHaveInvalid; }
  bool CrossValidatorsHaveInvalid() const { return _crossValidatorsHaveInvalid; }

 private:
  void OnPackageDownloaded(EventPackageType type);
  void OnDownloadProblemReceived(PackageCallbackReason reason);
  void TryValidateAll();
  void TryCrossValidateAll();
  void Unsubscribe();

  std::map<EventPackageType, std::unique_ptr<CommonEventPackageFileController>> _filesControllers;
  Validators _validators;
  std::optional<CrossValidators> _crossValidators;
  std::shared_ptr<ICommonEventPackagesService> _packages;
  AnalyticsEventMeta _analyticsEventMeta;
  bool _isValidationAllowed = false;
  bool _downloadHasOfflineError = false;
  bool _downloadHasSpaceError = false;
  bool _downloadHasOtherError = false;
  bool _validatorsHaveInvalid = false;
  bool _crossValidatorsHaveInvalid = false;
  std::vector<std::pair<base::Event<>*, base::EventToken>> _subscriptions;
};

}  // namespace tessaly::events
