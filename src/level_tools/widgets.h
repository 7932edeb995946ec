#pragma once

// The engine's controls that the tools' windows are made of, for their headers.

namespace tessaly::engine {
class Button;
class Dropdown;
class Graphic;
class GridLayoutGroup;
class Label;
class TextInput;
}  // namespace tessaly::engine

namespace tessaly::ui {
class ZorToggle;
}
