#pragma once

#include <string_view>

#include "net/packages/package_contents.h"

namespace tessaly::tournaments {

/// What the tournaments' screens read of a tournament's bundle: its main data, and the texts that their code shows
/// (the templates name their own). The asset server keeps no copy of a bundle that lacks any of them.
net::PackageNeeds TournamentsBundleNeeds();

/// The one check of what the screens read of the bundle, an asset by its name or a text by its key: whether
/// `TournamentsBundleNeeds` states it. Logs an error, which fails a test, where it does not.
bool ExpectTournamentsBundleStated(std::string_view name);

/// Whether downloaded bytes are a bundle that holds `TournamentsBundleNeeds`. Main thread.
bool HoldsTournamentsBundle(const base::Bytes& content);

}  // namespace tessaly::tournaments
