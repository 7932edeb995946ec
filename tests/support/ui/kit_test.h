#pragma once

#include <string>

#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/presentation/presentation_test.h"
#include "support/presentation/themes.h"

namespace tessaly::test {

/// The showcase's pages of widgets, with their texts and both themes, and without a windows manager.
class KitTest : public PresentationTest {
 public:
  void SetUp() override;

  /// `name` is that of a page in `assets/showcase/kit`. It is laid out when this returns.
  void ShowPage(const std::string& name);
};

}  // namespace tessaly::test
