#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "net/packages/bundle_texts.h"
#include "net/packages/package_opens.h"

namespace tessaly::net {

/// What a need names.
enum class NeedKind {
  /// A resource of a ZVR package, or an asset of a bundle, whose contents are then those of its entry (a described
  /// asset's JSON).
  Asset,
  /// A text that the screens show, by its key: a bundle's texts have it in every language that they are written in.
  TextKey,
};

/// One thing that a feature's screens read from a package, by the name that they read it by.
struct PackageNeed {
  std::string name;
  /// Whether the contents are what the screens take them for; none for any contents. One that throws says no.
  std::function<bool(std::string_view contents)> reads = {};
  /// The further needs that the contents name, such as the levels that a sequence lists.
  std::function<std::vector<PackageNeed>(std::string_view contents)> names = {};
  NeedKind kind = NeedKind::Asset;
  /// Stated, so that the screens may read it, but not asked for: a package may lack it, and where it has it, it must
  /// read and hold what it names. For what the screens read only where some contents say so.
  bool optional = false;
};

/// What a feature's screens read of one package, stated as data: the one statement that its check asks and through
/// which its screens read it.
using PackageNeeds = std::vector<PackageNeed>;

/// Whether the file reads whole as `form` (`PackageOpens`) and holds every need, and every need that their contents
/// name, each reading as it says. A bundle holds, besides, everything that its own assets name: each asset loads with
/// every sprite, template, texture and font that it refers to, each lazy reference, as a text file of its texts,
/// names an asset that it or the game's built-in resources have, and each text key that an asset names has a text in
/// every language of its texts, or in the game's own. Never throws. A ZVR package may be checked on any thread; a
/// bundle only on the main one, since its assets are made to see whether they load.
bool PackageHolds(const std::filesystem::path& path, PackageForm form, const PackageNeeds& needs = {});
/// The same of bytes, as a download holds them before they are kept.
bool PackageHolds(const base::Bytes& bytes, PackageForm form, const PackageNeeds& needs = {});

/// Every name, of either kind, that `needs` state of the package at `path`: their own, and those that the contents of
/// each name in turn. Empty when it does not read. What a screen reads of the package is among them.
TextKeys StatedNames(const std::filesystem::path& path, PackageForm form, const PackageNeeds& needs);

/// Every key of `domain` that the assets of the bundle at `path` name, as each is made; none when it does not read.
/// Only on the main thread, as the check of a bundle.
TextKeys KeysNamedIn(const std::filesystem::path& path, std::string_view domain);

/// For the one road by which a feature's screens read a package: logs an error, which fails a test, when `name` is
/// not among what the package's statement states, since its check then never asked for it. Answers whether it is.
bool ExpectStated(const TextKeys& stated, std::string_view name, std::string_view package);

}  // namespace tessaly::net
