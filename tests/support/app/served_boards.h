#pragma once

#include <string>
#include <string_view>

namespace tessaly::backend {
struct Site;
}

namespace tessaly::test {

/// The board that a level's record holds in the package that `site` serves as `package` in `folder`; empty when the
/// package or the record is not there.
std::string ServedBoard(const backend::Site& site, std::string_view folder, std::string_view package,
                        std::string_view level);

}  // namespace tessaly::test
