#pragma once

#include "net/packages/bundle_texts.h"

namespace tessaly::presentation {

/// How a downloaded bundle's check reads its texts: the keys of its text files, those that each of its languages has,
/// and the game's own texts in the language of the moment.
net::BundleTexts BundleTextKeys();

}  // namespace tessaly::presentation
