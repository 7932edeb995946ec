#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/guard.h"

namespace tessaly::engine {
class Bundle;
class Sprite;
}  // namespace tessaly::engine
namespace tessaly::net {
class ZVCSContentProvider;
}

namespace tessaly::awards {

class AwardsMetaManager;

using SpriteCallback = std::function<void(base::Ref<engine::Sprite>)>;

/// Loads each picture once, however many ask for it, and frees it when the last of them has given it back. A picture is
/// named by its award, the name of its bundle and the place of that bundle's CRC in the catalog entry.
class AwardPictures final : public base::Object {
 public:
  AwardPictures(std::shared_ptr<net::ZVCSContentProvider> content, std::shared_ptr<const AwardsMetaManager> catalog);

  /// Calls one of the two, possibly inside the call. Either may be empty.
  void ProvideSprite(std::uint32_t awardId, std::string_view name, std::size_t crcIndex, SpriteCallback callback,
                     base::Action onFailed);
  /// Fetches the bundle into the file cache, and keeps nothing in memory.
  void CacheSprite(std::uint32_t awardId, std::string_view name, std::size_t crcIndex);
  /// Ignores a sprite that is not one of ours.
  void ReleaseSprite(const base::Ref<engine::Sprite>& sprite);

  /// How many pictures are in memory.
  std::size_t LoadedCount() const { return _loadedSprites.size(); }

 private:
  struct Subscriber {
    SpriteCallback onSuccess;
    base::Action onFailed;
  };
  /// Who waits for a load, in the order of joining; nobody for a pre-fetch.
  using SpriteRequest = std::vector<Subscriber>;

  struct LoadedSprite {
    base::Ref<engine::Sprite> sprite;
    int usages = 0;
  };

  void LoadSpriteFromAssetBundle(const std::string& path, std::uint32_t crc, SpriteRequest request);
  void OnLoaded(const std::string& path, engine::Bundle* bundle);
  /// Tells everyone who waits for the picture; nobody has it when it is empty.
  void Deliver(const std::string& path, const base::Ref<engine::Sprite>& sprite);
  base::Ref<engine::Sprite> TakeOnlySprite(const std::string& path, engine::Bundle& bundle);

  std::shared_ptr<net::ZVCSContentProvider> _content;
  std::shared_ptr<const AwardsMetaManager> _catalog;
  /// Both by content path.
  std::map<std::string, LoadedSprite> _loadedSprites;
  std::map<std::string, SpriteRequest> _loadingSprites;
};

}  // namespace tessaly::awards
