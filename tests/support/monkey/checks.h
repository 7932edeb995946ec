#pragma once

// What must hold whatever the monkey does. Each check throws `base::Error` with what it found.
namespace tessaly::test {

class Monkey;

/// After every step. It takes the analytics events since the last call, and adds the moves and results among them to
/// the monkey's counts.
void CheckApplication(Monkey& monkey);

/// At the end of a session, once the game has had a minute online: no download of a feature is left half done in the
/// data folder.
void CheckNothingHalfDownloaded();

/// The same, after work in flight has finished: every package that a feature's own record holds is whole and opens, or
/// is gone in a way that the next start mends. After a start, each update that a feature waits for is on disk.
void CheckFeaturePackages(bool isAfterAStart);

/// When the match has waited for the player long enough for everything to come to rest, with the pointer up.
void CheckMatchAtRest();

}  // namespace tessaly::test
