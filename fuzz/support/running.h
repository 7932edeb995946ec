#pragma once

#include "support/presentation/presentation_test.h"

namespace tessaly::fuzz {

/// The one instance of a test fixture, made at the first call. It lasts until the process ends, as the services do.
template <class Fixture>
Fixture& Running() {
  struct Instance final : Fixture {
    // Readers log errors when they refuse an input.
    Instance() { this->ExpectError(""); }
    void TestBody() override {}
  };
  static Instance* const instance = new Instance();
  return *instance;
}

/// The engine, the shipped assets, the texts and the native services.
struct Services : test::PresentationTest {
  Services() {
    GetTexts();
    StartServices();
  }
};

}  // namespace tessaly::fuzz
