/*
 * Runs the downloads of one event's packages side by side and validates what arrives. Each file
 * controller reports back through OnPackageDownloaded or OnDownloadProblemReceived. Once
 * AllowValidations has been called, a downloaded package is checked by the validator of its type,
 * and cross validators follow when all the packages they need are valid. Failures of either kind
 * come back through the validators' Fail events, which set a flag and are raised again for this
 * controller's listeners. Initialize has to come first, since it builds the file controllers and
 * the subscriptions.
 */
#include "events/packages/common_event_packages_controller.h"

#include <algorithm>

#include "base/guard.h"
#include "events/framework/records/master_config_ext.h"

namespace tessaly::events {

CommonEventPackagesController::~CommonEventPackagesController() {
  // The subscriptions hold raw pointers to events inside the validators, so they are dropped here,
  // while the validator members still keep those objects alive.
  Unsubscribe();
}

void CommonEventPackagesController::Initialize(std::shared_ptr<ICommonEventPackagesService> packages,
                                               AnalyticsEventMeta meta,
                                               const std::vector<MasterConfigEventPackagePtr>& originalPackages,
                                               const std::vector<MasterConfigEventPackagePtr>& updatePackages,
                                               Validators validators, std::optional<CrossValidators> crossValidators) {
  _packages = std::move(packages);
  _analyticsEventMeta = std::move(meta);
  _validators = std::move(validators);
  _crossValidators = std::move(crossValidators);
  for (const auto& package : originalPackages) {
    if (!package) continue;
    const auto type = static_cast<EventPackageType>(package->PackageType);
    // The first package of a type wins; a later one of the same type gets no controller.
    if (_filesControllers.contains(type)) continue;
    auto controller = std::make_unique<CommonEventPackageFileController>(
        package,
        MasterConfigEventPackageExt::GetPackage(updatePackages, static_cast<EventPackageType>(package->PackageType)),
        _packages, _analyticsEventMeta);
    // The end of a request is not passed on, hence the null callback; IsAllDownloadRequestFinished
    // polls the file controllers instead.
    controller->Initialize(nullptr, base::Guard(this, [this, type] { OnPackageDownloaded(type); }),
                           base::Guard(this, &CommonEventPackagesController::OnDownloadProblemReceived));
    _filesControllers.emplace(type, std::move(controller));
  }
  for (const auto& [type, validator] : _validators) {
    if (!validator) continue;
    _subscriptions.emplace_back(&validator->Fail, validator->Fail.Subscribe(base::Guard(this, [this] {
      // The flag is set before the event is raised, so a handler that reads it already sees the
      // failure.
      _validatorsHaveInvalid = true;
      ValidationFailReceived.Raise();
    })));
  }
  if (!_crossValidators) return;
  for (const auto& [validator, types] : *_crossValidators) {
    if (!validator) continue;
    _subscriptions.emplace_back(&validator->Fail, validator->Fail.Subscribe(base::Guard(this, [this] {
      _crossValidatorsHaveInvalid = true;
      CrossValidationFailReceived.Raise();
    })));
  }
}

void CommonEventPackagesController::Unsubscribe() {
  // The validators belong to the event type and may outlive this controller.
  for (const auto& [event, token] : std::exchange(_subscriptions, {})) event->Unsubscribe(token);
}

void CommonEventPackagesController::StartDownload() {
  for (const auto& [type, controller] : _filesControllers) controller->StartDownload();
}

void CommonEventPackagesController::ForceRunLastAttempt() {
  for (const auto& [type, controller] : _filesControllers) controller->ForceRunLastAttempt();
}

void CommonEventPackagesController::StopDownload() {
  for (const auto& [type, controller] : _filesControllers) controller->StopDownload();
}

void CommonEventPackagesController::RestartDownload() {
  for (const auto& [type, controller] : _filesControllers) controller->RestartDownload();
}

// Failed requests count as finished too, so this can be true while IsAllDownloaded is false. Both
// are true when there are no file controllers.
bool CommonEventPackagesController::IsAllDownloadRequestFinished() const {
  return std::ranges::all_of(_filesControllers,
                             [](const auto& entry) { return entry.second->IsDownloadRequestFinished(); });
}

bool CommonEventPackagesController::IsAllDownloaded() const {
  return std::ranges::all_of(_filesControllers, [](const auto& entry) { return entry.second->IsDownloaded(); });
}

// The pointer stays owned by this controller; null means that Initialize got no package of this
// type.
CommonEventPackageFileController* CommonEventPackagesController::GetPackageFileController(EventPackageType type) const {
  const auto found = _filesControllers.find(type);
  return found == _filesControllers.end() ? nullptr : found->second.get();
}

// Works through the existing file controllers: a type missing from the list loses its pending
// update, and an update of a type without a controller is ignored.
void CommonEventPackagesController::SetNewUpdates(const std::vector<MasterConfigEventPackagePtr>& updatePackages) {
  for (const auto& [type, controller] : _filesControllers) {
    controller->StartDownloadUpdates(MasterConfigEventPackageExt::GetPackage(updatePackages, type));
  }
}

// Packages that arrived earlier were left unchecked by OnPackageDownloaded, so they are caught up
// here; later ones are validated as they arrive.
void CommonEventPackagesController::AllowValidations() {
  _isValidationAllowed = true;
  TryValidateAll();
}

// Null validators count as valid. A validator whose type has no file controller is still asked,
// although TryValidateAll never runs it.
bool CommonEventPackagesController::IsAllPackagesValid() const {
  return std::ranges::all_of(_validators,
                             [](const auto& entry) { return !entry.second || entry.second->IsPackageValid(); });
}

bool CommonEventPackagesController::IsAllCrossValid() const {
  if (!_crossValidators) return true;
  return std::ranges::all_of(*_crossValidators,
                             [](const auto& entry) { return !entry.first || entry.first->IsValid(); });
}

std::shared_ptr<ICommonEventPackageValidator> CommonEventPackagesController::GetPackageValidator(
    EventPackageType type) const {
  const auto found = _validators.find(type);
  return found == _validators.end() ? nullptr : found->second;
}

void CommonEventPackagesController::OnPackageDownloaded(EventPackageType type) {
  // Listeners hear of the package before it is validated. If one of them calls AllowValidations,
  // that call validates this package, and the IsPackageValidated check below keeps it from being
  // validated twice.
  PackageDownloaded.Raise(type);
  if (!_isValidationAllowed) return;
  const auto validator = GetPackageValidator(type);
  if (!validator || validator->IsPackageValidated()) return;
  validator->Validate();
  if (validator->IsPackageValid()) TryCrossValidateAll();
}

void CommonEventPackagesController::OnDownloadProblemReceived(PackageCallbackReason reason) {
  if (reason == PackageCallbackReason::NoSpace) {
    _downloadHasSpaceError = true;
  } else if (reason == PackageCallbackReason::NoInternet) {
    _downloadHasOfflineError = true;
  } else {
    _downloadHasOtherError = true;
  }
  DownloadFailReceived.Raise(reason);
}

// Validates each downloaded package not yet checked, then tries the cross validators once, after
// the loop, so they see the results of the whole pass. They are tried only if this pass found a
// valid package, as otherwise nothing new could make one ready.
void CommonEventPackagesController::TryValidateAll() {
  bool anyValid = false;
  for (const auto& [type, validator] : _validators) {
    const auto* controller = GetPackageFileController(type);
    if (!validator || !controller || !controller->IsDownloaded() || validator->IsPackageValidated()) continue;
    validator->Validate();
    anyValid = anyValid || validator->IsPackageValid();
  }
  if (anyValid) TryCrossValidateAll();
}

void CommonEventPackagesController::TryCrossValidateAll() {
  if (!_crossValidators) return;
  for (const auto& [validator, types] : *_crossValidators) {
    if (!validator || validator->IsValidated()) continue;
    // Every needed type must have a validator that reports valid. For a cross validator needing
    // types A and B, A valid and B still downloading means not ready; when B arrives and passes,
    // OnPackageDownloaded comes back here and it runs. An empty list of types is ready at once.
    const bool ready = std::ranges::all_of(types, [this](EventPackageType type) {
      const auto packageValidator = GetPackageValidator(type);
      return packageValidator && packageValidator->IsPackageValid();
    });
    if (ready) validator->Validate();
  }
}

}  // namespace tessaly::events
