/*
 * Keeps a service's start to a single pass: Initialize hands over to OnInitialize, which leads to
 * SetInitialized.
 */
#include "core/di/z_initialize_base.h"

#include "core/di/errors.h"

namespace tessaly::core {

void ZInitializeBase::Initialize() {
  if (_state != InitState::None) throw ZMultipleInitializationException(base::QualifiedTypeName(typeid(*this)));
  _state = InitState::Started;
  OnInitialize();
}

void ZInitializeBase::SetInitialized() {
  if (IsInitialized()) {
    throw ZMultipleInitializationException(base::QualifiedTypeName(typeid(*this)) +
                                           " SetInitialized called multiple times");
  }
  _state = InitState::Initialized;
  // Keeps the service alive if a listener drops the last share during the event.
  const auto pin = base::Pin(this);
  Initialized.Raise(*this);
}

}  // namespace tessaly::core
