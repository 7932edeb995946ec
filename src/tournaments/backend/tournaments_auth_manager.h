#pragma once

#include <memory>
#include <string>

#include "base/event.h"

namespace tessaly::tournaments {

class TournamentsManagerData;

/// Decides from the user identifier of this run and the stored token whether a user signs in, out or back.
class TournamentsAuthManager {
 public:
  base::Event<const std::string&> OnUserStartLogIn;
  base::Event<const std::string&> OnUserLogIn;
  base::Event<const std::string&> OnUserSession;
  base::Event<> OnUserLogOut;

  explicit TournamentsAuthManager(std::shared_ptr<TournamentsManagerData> data) : _data(std::move(data)) {}

  void OnAuth(const std::string& zuid);

 private:
  std::shared_ptr<TournamentsManagerData> _data;
};

}  // namespace tessaly::tournaments
