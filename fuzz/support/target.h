#pragma once

#include <source_location>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/errors.h"

namespace tessaly::fuzz {

using Seeds = std::vector<base::Bytes>;

// Each file of targets/ defines these two.

/// Inputs that the reader accepts, for the fuzzer to start from.
Seeds MakeSeeds();

/// Hands one input to the reader. An exception that leaves it is a finding.
void Fuzz(base::ByteView input);

/// Ends the run with a finding unless `holds`.
void Check(bool holds, std::string_view claim, std::source_location where = std::source_location::current());

/// Runs a reader that refuses its input by throwing `Refusal`; false when it did.
template <class Refusal = base::FormatError>
bool Accepts(const auto& read) {
  try {
    read();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

/// Takes the first byte off `input`, as a choice among `count` things.
std::size_t TakeChoice(base::ByteView& input, std::size_t count);

/// The input for which `TakeChoice` gives `choice` and leaves `rest`.
base::Bytes WithChoice(std::size_t choice, base::ByteView rest);

}  // namespace tessaly::fuzz
