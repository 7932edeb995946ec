#pragma once

namespace tessaly::engine {
class Node;
}

namespace tessaly::ui {

/// The width of a popup that keeps at least `minIndent` to either side of `parentWidth`, and is at most `maxWidth`.
/// Never below 0, on a parent narrower than the two indents.
float FitPopupWidth(float maxWidth, float parentWidth, float minIndent);

/// Gives `popup` that width, its height kept, and returns it. Without a parent the popup keeps its design width and
/// the answer is `maxWidth`.
float ConfigurePopupWidth(engine::Node& popup, const engine::Node* parent, float maxWidth, float minIndent);

}  // namespace tessaly::ui
