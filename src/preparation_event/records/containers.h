#pragma once

#include "preparation_event/records/event_balance.h"
#include "preparation_event/records/event_packages_persistant_data.h"
#include "preparation_event/records/event_persistant_data.h"
#include "storage/serializer/schema.h"

// The files and blobs of the event. They forgive as the framework's do: a null record is written as a default one and
// reported, a class that is not described reads as null. A stored file whose lists then hold nulls counts as damaged,
// since each would be reported at every save.

namespace tessaly::preparation_event {

using EventConfigDataGeneratedContainer = storage::GeneratedContainerV1<EventConfigData>;
using EventsPersistantDataGeneratedContainer = storage::GeneratedContainerV1<EventsPersistantData>;
using EventPersistantDataGeneratedContainer = storage::GeneratedContainerV1<EventPersistantData>;
using EventPackagesPersistantDataGeneratedContainer = storage::GeneratedContainerV1<EventPackagesPersistantData>;
using EventBalanceGeneratedContainer = storage::GeneratedContainerV1<EventBalance>;
using PreparationEventSpecificConfigGeneratedContainer = storage::GeneratedContainerV1<PreparationEventSpecificConfig>;

}  // namespace tessaly::preparation_event
