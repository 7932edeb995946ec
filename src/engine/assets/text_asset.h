#pragma once

#include <string>
#include <utility>

#include "base/bytes.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

/// The contents of a plain file, read as text or as bytes. At run time: `CreateAsset<TextAsset>(text)`.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string contents) : _contents(std::move(contents)) {}

  const std::string& Text() const { return _contents; }
  base::ByteView Bytes() const { return base::AsBytes(_contents); }

 private:
  std::string _contents;
};

}  // namespace tessaly::engine
