#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/event.h"
#include "platform/app/app_controller.h"
#include "preparation_event/data/event_config_data_controller.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/data/event_packages_data_controller.h"
#include "preparation_event/data/events_data_controller.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::preparation_event {

/// Where the event type's files are and the open wrappers of the run: one common file, and per event id its state,
/// configuration and packages. Each wrapper is opened once and kept, so every holder of an event's file shares one
/// record. The type controller owns it, so that two runs in one process share nothing.
class PreparationDataFiles {
 public:
  /// `sessionStates`, when given, must outlive this.
  PreparationDataFiles(std::shared_ptr<const storage::LocalStorage> storage, std::filesystem::path root,
                       base::Event<platform::ZorSessionState>* sessionStates);

  const std::filesystem::path& Root() const { return _root; }

  EventsDataController& Common();
  std::shared_ptr<EventDataController> Event(std::uint32_t eventId) { return _events.GetOrCreate(*this, eventId); }
  std::shared_ptr<EventConfigDataController> Config(std::uint32_t eventId) {
    return _configs.GetOrCreate(*this, eventId);
  }
  /// Deletes the file whether it was opened or not, and forgets its wrapper.
  void DeleteConfig(std::uint32_t eventId) { _configs.DeleteControllerAndData(*this, eventId); }
  std::shared_ptr<EventPackagesDataController> Packages(std::uint32_t eventId) {
    return _packages.GetOrCreate(*this, eventId);
  }

 private:
  /// The wrappers of one folder, by event id.
  template <class Controller>
  class PerEvent {
   public:
    explicit PerEvent(std::filesystem::path directory) : _directory(std::move(directory)) {}

    std::shared_ptr<Controller> GetOrCreate(PreparationDataFiles& files, std::uint32_t eventId) {
      if (const auto found = _controllers.find(eventId); found != _controllers.end()) return found->second;
      auto controller = files.Open<Controller>(_directory, std::to_string(eventId));
      _controllers.emplace(eventId, controller);
      return controller;
    }

    void DeleteControllerAndData(PreparationDataFiles& files, std::uint32_t eventId) {
      if (const auto found = _controllers.find(eventId); found != _controllers.end()) {
        found->second->DeleteData();
        _controllers.erase(found);
        return;
      }
      files._storage->CreateDataWrapper<Controller>(_directory, std::to_string(eventId))->DeleteData();
    }

   private:
    std::filesystem::path _directory;
    std::map<std::uint32_t, std::shared_ptr<Controller>> _controllers;
  };

  /// Moves a plain file of an older version into the wrapper's copies first.
  template <class Controller>
  std::shared_ptr<Controller> Open(const std::filesystem::path& directory, const std::string& fileName) {
    const std::filesystem::path fullPath = directory / fileName;
    MigrateLegacyFile(directory, fileName);
    auto controller = _storage->CreateDataWrapper<Controller>(directory, fileName);
    controller->Initialize(fullPath, _sessionStates);
    return controller;
  }
  void MigrateLegacyFile(const std::filesystem::path& directory, const std::string& fileName) const;

  std::shared_ptr<const storage::LocalStorage> _storage;
  std::filesystem::path _root;
  base::Event<platform::ZorSessionState>* _sessionStates;
  std::shared_ptr<EventsDataController> _common;
  PerEvent<EventDataController> _events;
  PerEvent<EventConfigDataController> _configs;
  PerEvent<EventPackagesDataController> _packages;
};

}  // namespace tessaly::preparation_event
