#include "net/packages/package_contents.h"

#include <deque>
#include <memory>
#include <optional>

#include "core/logging/loggers.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_format.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::net {
namespace {

/// More needs than any package's screens read: contents that name without end are no content.
constexpr std::size_t kMostNeeds = 1 << 16;

/// The contents of an asset, or none when there is no such asset; a text key's text, or none when there is none.
using Lookup = std::function<std::optional<std::string>(const PackageNeed& need)>;

/// Walks every need and every need that one names, each name of each kind once, and tells `visit` of each with its
/// contents. False as soon as `visit` says no, a need is missing or does not read, or the needs have no end.
template <class Visit>
bool WalkNeeds(const PackageNeeds& needs, const Lookup& lookup, const Visit& visit) {
  std::deque<PackageNeed> waiting(needs.begin(), needs.end());
  std::set<std::pair<NeedKind, std::string>> seen;
  while (!waiting.empty()) {
    const PackageNeed need = std::move(waiting.front());
    waiting.pop_front();
    if (!seen.emplace(need.kind, need.name).second) continue;
    if (seen.size() > kMostNeeds) return false;
    const std::optional<std::string> contents = lookup(need);
    if (!visit(need, contents.has_value())) return false;
    if (!contents) continue;
    if (need.reads && !need.reads(*contents)) return false;
    if (!need.names) continue;
    for (PackageNeed& named : need.names(*contents)) waiting.push_back(std::move(named));
  }
  return true;
}

bool HoldsAll(const PackageNeeds& needs, const Lookup& lookup) {
  return WalkNeeds(needs, lookup, [](const PackageNeed& need, bool found) { return found || need.optional; });
}

/// Reads a ZVR package's resources; it has no texts.
class ZvrLookup {
 public:
  explicit ZvrLookup(const std::filesystem::path& path) : _opened(_parser.Initialize(path)) {}
  ~ZvrLookup() { _parser.Dispose(); }

  bool IsOpen() const { return _opened; }
  std::optional<std::string> operator()(const PackageNeed& need) {
    if (need.kind != NeedKind::Asset) return std::nullopt;
    const std::optional<base::Bytes> bytes = _parser.ResourceBytes(storage::ZvrKey(need.name));
    return bytes ? std::optional(std::string(base::AsText(*bytes))) : std::nullopt;
  }

 private:
  storage::ZVRPackageParser _parser;
  bool _opened;
};

/// A bundle's entries, telling of the text keys that its assets name as they are made.
class KeysNamed final : public engine::AssetSource {
 public:
  KeysNamed(std::unique_ptr<engine::AssetSource> source, std::string domain)
      : _source(std::move(source)), _domain(std::move(domain)) {}

  const Index& Assets() const override { return _source->Assets(); }
  std::string ReadContents(const std::string& name) override { return _source->ReadContents(name); }
  base::Value ReadDescription(const std::string& name) override { return _source->ReadDescription(name); }
  void OnKey(std::string_view domain, const base::Value& key) override {
    if (domain == _domain && key.IsText() && !key.AsText().empty()) Named.insert(key.AsText());
  }

  TextKeys Named;

 private:
  std::unique_ptr<engine::AssetSource> _source;
  std::string _domain;
};

/// A bundle, opened with every asset made, and what its texts hold.
class BundleLookup {
 public:
  /// `readEveryEntry` for a bundle whose entries were not read whole before.
  BundleLookup(std::unique_ptr<engine::AssetSource> source, bool readEveryEntry) {
    if (!source) return;
    const BundleTexts& texts = CurrentBundleTexts();
    auto named = std::make_unique<KeysNamed>(std::move(source), texts.domain);
    _named = named.get();
    // Pictures were read whole with their checksums; decoding them would tell nothing more of the names.
    _store = std::make_shared<engine::AssetStore>(std::move(named), engine::AssetStore::Pictures::DecodeWhenDrawn);
    if (readEveryEntry) {
      for (const auto& [name, kind] : _store->Source().Assets()) _store->Source().ReadContents(name);
    }
    // Loading an asset resolves every name that it refers to, lazily or not, in the bundle or among the built-in
    // resources, as the screens will.
    for (const std::string& name : _store->Names()) _store->Get(name);
    if (texts.keysOf) _keys = texts.keysOf(*_store);
    _ownHas = texts.ownHas;
  }
  ~BundleLookup() {
    if (_store) _store->DestroyAll();
  }

  bool IsOpen() const { return _store != nullptr; }
  /// The keys that its assets name and that neither its texts nor the game's own have.
  TextKeys KeysWithoutText() const {
    TextKeys lacking;
    for (const std::string& key : _named->Named) {
      if (!_keys.contains(key) && !(_ownHas && _ownHas(key))) lacking.insert(key);
    }
    return lacking;
  }

  std::optional<std::string> operator()(const PackageNeed& need) const {
    if (need.kind == NeedKind::TextKey) return _keys.contains(need.name) ? std::optional(need.name) : std::nullopt;
    if (!_store->Contains(need.name)) return std::nullopt;
    return _store->Source().ReadContents(need.name);
  }

 private:
  std::shared_ptr<engine::AssetStore> _store;
  KeysNamed* _named = nullptr;
  TextKeys _keys;
  std::function<bool(std::string_view)> _ownHas;
};

/// The needs, and a text for each key that the bundle's assets name.
bool BundleHolds(std::unique_ptr<engine::AssetSource> source, const PackageNeeds& needs, bool readEveryEntry) {
  const BundleLookup lookup(std::move(source), readEveryEntry);
  return lookup.IsOpen() && lookup.KeysWithoutText().empty() && HoldsAll(needs, std::cref(lookup));
}

bool ZvrHolds(const std::filesystem::path& path, const PackageNeeds& needs) {
  if (needs.empty()) return true;
  ZvrLookup lookup(path);
  return lookup.IsOpen() && HoldsAll(needs, std::ref(lookup));
}

/// Every name that the walk meets, found or not. Only the contents that name further needs are read: any other adds
/// its own name alone, and reading it could cost far more than the screens' read that asks (a month's titles may be
/// megabytes).
TextKeys NamesMet(const PackageNeeds& needs, const Lookup& lookup) {
  TextKeys met;
  const Lookup naming = [&lookup](const PackageNeed& need) {
    return need.names ? lookup(need) : std::optional<std::string>();
  };
  WalkNeeds(needs, naming, [&met](const PackageNeed& need, bool) {
    met.insert(need.name);
    return true;
  });
  return met;
}

}  // namespace

bool PackageHolds(const std::filesystem::path& path, PackageForm form, const PackageNeeds& needs) {
  if (!PackageOpens(path, form)) return false;
  try {
    return form == PackageForm::Bundle ? BundleHolds(engine::ReadBundleFile(path), needs, false)
                                       : ZvrHolds(path, needs);
  } catch (...) {
    return false;
  }
}

bool PackageHolds(const base::Bytes& bytes, PackageForm form, const PackageNeeds& needs) {
  try {
    // A ZVR package is read from its file alone.
    return form == PackageForm::Bundle && BundleHolds(engine::ReadBundle(bytes), needs, true);
  } catch (...) {
    return false;
  }
}

TextKeys StatedNames(const std::filesystem::path& path, PackageForm form, const PackageNeeds& needs) {
  try {
    if (form == PackageForm::Zvr) {
      ZvrLookup lookup(path);
      return lookup.IsOpen() ? NamesMet(needs, std::ref(lookup)) : TextKeys();
    }
    std::unique_ptr<engine::AssetSource> source = engine::ReadBundleFile(path);
    if (!source) return {};
    // Only the contents of what is stated are read: the names that they name are what a screen may read.
    return NamesMet(needs, [&source](const PackageNeed& need) -> std::optional<std::string> {
      if (need.kind == NeedKind::TextKey || !source->Assets().contains(need.name)) return std::nullopt;
      return source->ReadContents(need.name);
    });
  } catch (...) {
    return {};
  }
}

TextKeys KeysNamedIn(const std::filesystem::path& path, std::string_view domain) {
  try {
    std::unique_ptr<engine::AssetSource> source = engine::ReadBundleFile(path);
    if (!source) return {};
    auto named = std::make_unique<KeysNamed>(std::move(source), std::string(domain));
    KeysNamed& keys = *named;
    const auto store =
        std::make_shared<engine::AssetStore>(std::move(named), engine::AssetStore::Pictures::DecodeWhenDrawn);
    TextKeys found;
    try {
      for (const std::string& name : store->Names()) store->Get(name);
      found = std::move(keys.Named);
    } catch (...) {
      // A bundle whose assets do not load names nothing; its own check refuses it.
    }
    store->DestroyAll();
    return found;
  } catch (...) {
    return {};
  }
}

bool ExpectStated(const TextKeys& stated, std::string_view name, std::string_view package) {
  if (stated.contains(name)) return true;
  core::EngineLog().LogError("The screens read '" + std::string(name) + "' of the package " + std::string(package) +
                             ", whose statement of needs lacks it");
  return false;
}

}  // namespace tessaly::net
