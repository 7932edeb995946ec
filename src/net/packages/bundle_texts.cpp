/*
 * Holds one process-wide `BundleTexts`: the setter replaces it whole and the reader returns a
 * reference to it.
 */
#include "net/packages/bundle_texts.h"

namespace tessaly::net {
namespace {

BundleTexts& Texts() {
  static BundleTexts texts;
  return texts;
}

}  // namespace

void SetBundleTexts(BundleTexts texts) {
  Texts() = std::move(texts);
}

const BundleTexts& CurrentBundleTexts() {
  return Texts();
}

}  // namespace tessaly::net
