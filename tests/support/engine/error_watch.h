#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/log.h"

namespace tessaly::test {

/// While it lives, a logged error fails the test unless it was expected; at its end, so does an expected one that
/// never came.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();

  void Expect(std::string text);

 private:
  struct Expectation {
    std::string text;
    bool isMet = false;
  };

  void Check(const engine::LogEntry& entry);

  base::EventToken _listener;
  std::mutex _mutex;
  std::vector<Expectation> _expectations;
};

}  // namespace tessaly::test
