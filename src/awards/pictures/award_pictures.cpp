/*
 * Turns a catalog entry into a sprite by way of a downloaded bundle, and counts who holds it. A
 * content path first stands in `_loadingSprites`, where further requests for it join the list and
 * start no second download. `OnLoaded` takes the sprite out of the bundle and starts its decoding,
 * and a posted step finishes that and calls `Deliver`, which moves the path to `_loadedSprites`
 * and tells the subscribers. From then on each successful callback stands for one usage, to be
 * given back through `ReleaseSprite`.
 */
#include "awards/pictures/award_pictures.h"

#include <algorithm>

#include "awards/net/awards_meta_manager.h"
#include "engine/assets/bundle.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/scene/main_thread.h"
#include "net/content_service/zvcs_content_provider.h"

namespace tessaly::awards {
namespace {

using engine::Sprite;

// The result is the key of both maps and the provider's path as well: `res` "a/7" with "thumbnail"
// gives "a/7/thumbnail".
std::string GetContentRelativePath(const AwardsCatalogResponseAwardModel& entry, std::string_view name) {
  return entry.res + "/" + std::string(name);
}

}  // namespace

AwardPictures::AwardPictures(std::shared_ptr<net::ZVCSContentProvider> content,
                             std::shared_ptr<const AwardsMetaManager> catalog)
    : _content(std::move(content)), _catalog(std::move(catalog)) {}

void AwardPictures::ProvideSprite(std::uint32_t awardId, std::string_view name, std::size_t crcIndex,
                                  SpriteCallback callback, base::Action onFailed) {
  const auto entry = _catalog->ProvideResponseAwardModel(awardId);
  if (name.empty() || !entry) return base::Invoke(onFailed);
  const std::string path = GetContentRelativePath(*entry, name);

  if (const auto loaded = _loadedSprites.find(path); loaded != _loadedSprites.end()) {
    if (loaded->second.sprite) {
      // Counted before the call, because the callback may release the sprite at once. Without a
      // callback nobody receives it, so nobody would give it back.
      if (callback) ++loaded->second.usages;
      return base::Invoke(callback, loaded->second.sprite);
    }
    // The entry's sprite has become empty, so the entry is dropped and the picture is loaded
    // again.
    _loadedSprites.erase(loaded);
  }

  Subscriber subscriber{std::move(callback), std::move(onFailed)};
  if (const auto loading = _loadingSprites.find(path); loading != _loadingSprites.end()) {
    loading->second.push_back(std::move(subscriber));
  } else {
    LoadSpriteFromAssetBundle(path, entry->GetCrc(crcIndex), {std::move(subscriber)});
  }
}

void AwardPictures::CacheSprite(std::uint32_t awardId, std::string_view name, std::size_t crcIndex) {
  const auto entry = _catalog->ProvideResponseAwardModel(awardId);
  if (name.empty() || !entry) return;
  const std::string path = GetContentRelativePath(*entry, name);
  // The empty list marks a pre-fetch. If `ProvideSprite` joins with a callback before the bundle
  // arrives, the same load ends as a normal one.
  if (!_loadingSprites.contains(path)) LoadSpriteFromAssetBundle(path, entry->GetCrc(crcIndex), {});
}

void AwardPictures::ReleaseSprite(const base::Ref<Sprite>& sprite) {
  if (!sprite) return;
  const auto loaded =
      std::ranges::find_if(_loadedSprites, [&](const auto& item) { return item.second.sprite == sprite; });
  // With two usages the first release leaves 1 and returns; the second reaches 0 and frees the
  // picture.
  if (loaded == _loadedSprites.end() || --loaded->second.usages > 0) return;
  // The texture is reached through the sprite, so it has to go first.
  engine::Destroy(sprite->GetTexture());
  sprite->Destroy();
  _loadedSprites.erase(loaded);
}

void AwardPictures::LoadSpriteFromAssetBundle(const std::string& path, std::uint32_t crc, SpriteRequest request) {
  // Entered first, because the answer may come inside the call.
  _loadingSprites[path] = std::move(request);
  _content->RequestContent({
      .ContentRelativePath = path,
      .OnSuccess = base::Guard(this, [this, path](const auto& bundle) { OnLoaded(path, bundle.get()); }),
      .OnFailed = base::Guard(this, [this, path] { OnLoaded(path, nullptr); }),
      .Crc = crc,
      .CdnCollection = _catalog->ProvideCdns(),
  });
}

// A null `bundle` means that the download failed. A bundle that did arrive is unloaded on every
// path before this returns, so the posted step below must not use it.
void AwardPictures::OnLoaded(const std::string& path, engine::Bundle* bundle) {
  const bool isWanted =
      std::ranges::any_of(_loadingSprites[path], [](const Subscriber& one) { return one.onSuccess != nullptr; });
  if (bundle && !isWanted) {
    bundle->Unload(engine::Taken::Destroy);
    _loadingSprites.erase(path);
    return;
  }
  // A worker decodes the picture while the frame goes on; it is handed out in the next one, when it is usually done.
  if (bundle) bundle->DecodePicturesWhenDrawn();
  const base::Ref<Sprite> sprite = bundle ? TakeOnlySprite(path, *bundle) : nullptr;
  // `Keep` lets the sprite outlive its bundle; without a sprite there is nothing to keep.
  if (bundle) bundle->Unload(sprite ? engine::Taken::Keep : engine::Taken::Destroy);
  if (!sprite) return Deliver(path, nullptr);
  sprite->GetTexture()->StartDecoding();
  // The path stays in `_loadingSprites` until this runs, so requests made in between still join.
  // The sprite is tested again because it may have become empty while waiting.
  engine::MainThread::Post(base::Guard(this, [this, path, sprite] {
    if (sprite && sprite->GetTexture()->FinishDecoding()) return Deliver(path, sprite);
    _content->InvalidateContent(path);
    // Nobody has been given this sprite yet, so no `ReleaseSprite` would ever free it.
    if (sprite) {
      engine::Destroy(sprite->GetTexture());
      sprite->Destroy();
    }
    Deliver(path, nullptr);
  }));
}

void AwardPictures::Deliver(const std::string& path, const base::Ref<Sprite>& sprite) {
  // The books are settled before anyone is told: a callback may give the picture back, or ask for it again.
  const SpriteRequest request = std::move(_loadingSprites[path]);
  _loadingSprites.erase(path);
  // Only those with a success callback get the sprite: three subscribers, one of them without that
  // callback, make two usages. As all takers are counted up front, a release inside the first
  // callback cannot free the picture before the second has it.
  const auto takers = std::ranges::count_if(request, [](const Subscriber& one) { return one.onSuccess != nullptr; });
  if (sprite) _loadedSprites[path] = {sprite, static_cast<int>(takers)};

  for (const Subscriber& subscriber : request) {
    if (sprite) {
      base::Invoke(subscriber.onSuccess, sprite);
    } else {
      base::Invoke(subscriber.onFailed);
    }
  }
}

base::Ref<Sprite> AwardPictures::TakeOnlySprite(const std::string& path, engine::Bundle& bundle) {
  const std::vector<std::string> names = bundle.AssetNames();
  // The asset's name is learned from the bundle itself, so it is clear which one to load only when
  // there is exactly one; none or two give null.
  if (names.size() != 1) return nullptr;
  base::Ref<Sprite> sprite = bundle.Load<Sprite>(names.front());
  if (!sprite) _content->InvalidateContent(path);
  return sprite;
}

}  // namespace tessaly::awards
