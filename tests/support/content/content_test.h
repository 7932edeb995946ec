#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/value.h"
#include "content/builder.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {

/// Runs the content builder on a few files in a temporary folder.
class ContentTest : public testing::Test {
 public:
  /// By path under the assets folder.
  using Files = std::map<std::string, std::string>;

  ContentTest();

  /// Replaces the sources by `files` and builds. The paths in the errors are relative.
  std::vector<std::string> Build(const Files& files, const content::ExtraSteps& steps = {});

  base::Path Output(const std::string& path) const { return _folder.Path() / "content" / path; }
  base::Path CacheFolder() const { return _folder.Path() / "cache"; }
  /// A template, data asset or sprite as it was written into a bundle.
  base::Value Description(const std::string& name, const std::string& bundle = "builtin.bundle") const;

 private:
  TempFolder _folder;
};

}  // namespace tessaly::test
