/*
 * Makes assets by name when they are first asked for and keeps them for later requests. Get reads
 * the description, Create makes the object for its kind, and Wire fills in its references, which
 * come back through a Context to Require and Get, in this store or another mounted one. Require
 * throws when an asset is missing or of the wrong type, while Find returns null.
 */
#include "engine/assets/asset_store.h"

#include "base/strict_read.h"
#include "engine/assets/lazy.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/text/font.h"

namespace tessaly::engine {
namespace {

using base::Value;

/// An asset loads what it refers to from within its own loading, so a long enough chain would overflow the stack.
constexpr int kLongestChain = 32;

// Tries the asset itself first, then what it can stand for: a sprite gives its texture, and a
// template its root node or the first fitting component on that root. Components on child nodes
// are not searched.
base::Object* As(Asset& asset, const base::RefTarget& target) {
  if (target.accepts(asset)) return &asset;
  if (auto* sprite = dynamic_cast<Sprite*>(&asset); sprite && target.type == typeid(Texture)) {
    return sprite->GetTexture().Get();
  }
  if (auto* tree = dynamic_cast<Template*>(&asset)) {
    if (target.accepts(tree->Root())) return &tree->Root();
    for (const auto& component : tree->Root().Components()) {
      if (target.accepts(*component)) return component.get();
    }
  }
  return nullptr;
}

base::Ref<Asset> CreateDataAsset(const Value& type) {
  const TypeRegistry::Entry* entry = TypeRegistry::Instance().Find(type.AsText());
  // A type can be registered without being a data asset; it then has no makeAsset and is refused
  // like an unknown one.
  if (!entry || !entry->makeAsset) type.Fail("unknown data asset type '" + type.AsText() + "'");
  std::unique_ptr<Asset> asset = entry->makeAsset();
  // Taken before the move, after which the unique pointer is empty.
  const base::Ref<Asset> ref = asset.get();
  AdoptAsset(std::move(asset));
  return ref;
}

base::Ref<Asset> CreateSprite(const base::Ref<Texture>& texture, const Value& description) {
  const auto density = base::FromValue<float>(description.At("density"));
  // Written this way round to refuse NaN too, which a test for "at most 0" would let through.
  if (!(density > 0)) description.Fail("a sprite's density is above 0");
  return CreateAsset<Sprite>(texture, base::FromValue<Rect>(description.At("rect")),
                             Sprite::kReferencePixelsPerUnit * density,
                             base::FromValue<Insets>(description.At("border")));
}

// Textures, sounds and texts are nothing but their contents, so Get reads no description for them.
bool IsDescribed(AssetKind kind) {
  return kind != AssetKind::Texture && kind != AssetKind::Sound && kind != AssetKind::Text;
}

}  // namespace

/// Resolves the references of one asset while it is read.
class AssetStore::Context final : public base::StrictContext {
 public:
  explicit Context(AssetStore& store) : _store(store) {}

  void CheckKey(std::string_view domain, const Value& key) override { _store._source->OnKey(domain, key); }

  base::Object* Resolve(const Value& reference, const base::RefTarget& target) override {
    if (reference.IsNull()) return nullptr;
    const std::string& name = reference.AsText();
    // The store's own asset comes before one of the same name in another mounted store.
    AssetStore* owner = _store.Contains(name) ? &_store : System<MountedStores>().With(name);
    if (!owner) reference.Fail("there is no " + Wanted(target) + " named '" + name + "'");
    // A field that wants a link gets only the store and the name. Nothing is loaded, so such a
    // reference neither recurses nor lengthens the chain.
    if (target.type != typeid(AssetLink)) return &owner->Require(reference, target);
    return _links.emplace_back(std::make_shared<AssetLink>(owner->shared_from_this(), name)).get();
  }

 private:
  static std::string Wanted(const base::RefTarget& target) {
    return target.type == typeid(AssetLink) ? "asset" : base::TypeName(target.type);
  }

  AssetStore& _store;
  /// Holds each link until its field has taken a share.
  std::vector<std::shared_ptr<AssetLink>> _links;
};

std::vector<std::string> AssetStore::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, kind] : _source->Assets()) {
    // A leading dot keeps a name out of this list only; references and Get do not look at it.
    if (!name.starts_with('.')) names.push_back(name);
  }
  return names;
}

Asset& AssetStore::Get(std::string_view name) {
  // An entry whose reference has become empty does not count as made, and the asset is loaded
  // anew.
  if (const auto made = _assets.find(name); made != _assets.end() && made->second) return *made->second;
  if (!Contains(name)) throw base::Error("there is no asset named '" + std::string(name) + "'");

  const auto& [key, kind] = *_source->Assets().find(name);
  const Value description = IsDescribed(kind) ? _source->ReadDescription(key) : Value();
  const base::Ref<Asset> asset = Create(key, kind, description);
  if (!asset) throw base::FormatError("the contents of '" + key + "' cannot be read");
  asset->SetName(key);

  // Known before it is wired, since assets may refer to each other in a circle.
  _assets[key] = asset;
  try {
    // Counts the assets being wired inside one another: A, which refers to B, which refers to C,
    // reaches 3, and the 33rd throws. The increment is inside the try so that the decrement in the
    // handler matches it in this case too.
    if (++_chainLength > kLongestChain) throw base::FormatError("'" + key + "' ends too long a chain of references");
    Wire(*asset, description);
  } catch (...) {
    --_chainLength;
    // The entry stays in the map, so a later attempt depends on Get passing over an empty
    // reference.
    asset->Destroy();
    throw;
  }
  --_chainLength;
  return *asset;
}

// Makes the object without its references. A sprite does load its texture here, outside the chain
// count, but that goes one step deep, since a texture has no parts.
base::Ref<Asset> AssetStore::Create(const std::string& name, AssetKind kind, const Value& description) {
  // Checking the kind first keeps a hostile bundle from sending the loader round in a circle.
  const auto part = [&](std::string_view field, AssetKind partKind) -> const std::string& {
    const std::string& partName = description.At(field).AsText();
    if (!Contains(partName) || _source->Assets().at(partName) != partKind) description.Fail(partName + " is missing");
    return partName;
  };
  switch (kind) {
    case AssetKind::Data:
      return CreateDataAsset(description.At("type"));
    case AssetKind::Template:
      return CreateAsset<Template>();
    case AssetKind::Sprite:
      return CreateSprite(&static_cast<Texture&>(Get(part("texture", AssetKind::Texture))), description);
    case AssetKind::Texture:
      // Decoding at once is over within the statement, so it can read the temporary contents in
      // place; the two later ways are given bytes of their own.
      if (_pictures == Pictures::DecodeAtOnce) return Texture::Decode(base::AsBytes(_source->ReadContents(name)));
      if (_pictures == Pictures::DecodeWhenDrawn)
        return Texture::DecodeWhenDrawn(base::ToBytes(_source->ReadContents(name)));
      return Texture::DecodeInBackground(base::ToBytes(_source->ReadContents(name)));
    case AssetKind::Font:
      // The font's file is an entry of kind Text, read directly, so no TextAsset is made for it.
      return Font::FromBytes(base::ToBytes(_source->ReadContents(part("file", AssetKind::Text))));
    case AssetKind::Sound:
      return AudioClip::FromWav(base::AsBytes(_source->ReadContents(name)));
    case AssetKind::Text:
      return CreateAsset<TextAsset>(_source->ReadContents(name));
  }
  // Reached only by a value outside the enumeration, which Get then reports as unreadable.
  return nullptr;
}

void AssetStore::Wire(Asset& asset, const Value& description) {
  // Lives until the end of Wire, and so do the links it holds.
  Context context(*this);
  if (auto* tree = dynamic_cast<Template*>(&asset)) {
    tree->Build(description, context);
  } else if (const Value* fields = description.Find("fields")) {
    base::FromValue(*fields, asset, context);
  }
  // Runs once the asset's own fields are set, but in a circle its neighbours may not be ready. If
  // A refers to B and B to A, B is told while A is still being wired.
  if (auto* data = dynamic_cast<DataAsset*>(&asset)) data->OnLoaded();
}

base::Object& AssetStore::Require(const Value& name, const base::RefTarget& target) {
  base::Object* object = As(Get(name.AsText()), target);
  if (!object) name.Fail("the asset '" + name.AsText() + "' is no " + base::TypeName(target.type));
  return *object;
}

// An unknown name or an unfitting type gives null silently; only a failed load is logged.
base::Object* AssetStore::Find(std::string_view name, const base::RefTarget& target) {
  if (!Contains(name)) return nullptr;
  try {
    return As(Get(name), target);
  } catch (const base::Error& error) {
    Log::Warning("Cannot load the asset '" + std::string(name) + "': " + error.what());
    return nullptr;
  }
}

void AssetStore::DestroyAll() {
  _isDestroyed = true;
  // The map is emptied before the first asset is destroyed, so code that runs during destruction
  // cannot disturb this loop.
  for (const auto& [name, asset] : std::exchange(_assets, {})) Destroy(asset);
}

bool AssetStore::Made(const Asset& asset) const {
  // The name alone proves nothing, since another store may hold an asset of the same name; the
  // object itself is compared.
  const auto found = _assets.find(asset.Name());
  return found != _assets.end() && found->second.Get() == &asset;
}

AssetStore* MountedStores::With(std::string_view name) const {
  // Where two stores share a name, the earlier one in the list wins.
  for (const auto& store : _stores) {
    if (store->Contains(name)) return store.get();
  }
  return nullptr;
}

}  // namespace tessaly::engine
