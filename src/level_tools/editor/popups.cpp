/*
 * Runs three dialogs: one edits a tile, one offers a level line for copying and one parses a typed
 * line into the editor. Buttons and fields are subscribed once in OnCreate, while Show supplies
 * the cell or controller that the handlers use, so Show has to come before any input. Tile edits
 * go straight to the cell, and the controller hears of them only on submit. A loaded level goes to
 * the controller, followed by the same change notice.
 */
#include "level_tools/editor/popups.h"

#include "base/numbers.h"
#include "base/unicode.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "game/levels/level_parser.h"
#include "level_tools/editor/cell.h"
#include "level_tools/editor/editor_controller.h"
#include "ui/buttons/zor_toggle.h"

namespace tessaly::level_tools {

void LevelGeneratorTilePopup::Describe(base::Fields& fields) {
  fields.Required("letterInputField", _letterInputField);
  fields.Required("revealEnabledToggle", _revealEnabledToggle);
  fields.Required("revealValueRoot", _revealValueRoot);
  fields.Required("revealValueInputField", _revealValueInputField);
  fields.Required("submitButton", _submitButton);
}

void LevelGeneratorTilePopup::Show(LevelGeneratorCell& cell, LevelGeneratorControllerV2& controller) {
  _cell = &cell;
  _controller = &controller;
  GetNode().SetActive(true);

  const auto [letter, round] = cell.Tile();
  cell.SetLetter(base::ToLower(letter));
  // The tile is read again because `letter` is a copy from before the lower-casing. A zero
  // character means no letter and shows as an empty field.
  _letterInputField->SetTextWithoutNotify(letter == U'\0' ? "" : base::ToUtf8(cell.Tile().Letter));
  _revealValueInputField->SetTextWithoutNotify(round == 0 ? "" : std::to_string(round));
  _revealEnabledToggle->SetStartValue(round > 0);
  // Run directly so that the round field's visibility fits this tile whatever the previous one
  // left. For round 0 it also clears the field and writes 0 to the cell.
  OnRevealToggled(round > 0);
  // Selected, so that one key replaces the letter.
  _letterInputField->Focus();
  _letterInputField->OnKey(engine::Key::SelectAll, false);
}

void LevelGeneratorTilePopup::OnCreate() {
  using Self = LevelGeneratorTilePopup;
  _submitButton->Clicked.Subscribe(this, &Self::OnSubmit);
  _letterInputField->ValueChanged.Subscribe(this, &Self::OnLetterChanged);
  _revealValueInputField->ValueChanged.Subscribe(this, &Self::OnRevealValueChanged);
  _revealEnabledToggle->Subscribe(this, &Self::OnRevealToggled);
}

void LevelGeneratorTilePopup::OnLetterChanged(const std::string& text) {
  // Only the first character counts, so "ab" sets 'a'. An emptied field keeps the tile's last
  // letter.
  if (!text.empty()) _cell->SetLetter(base::ToUtf32(text).front());
}

void LevelGeneratorTilePopup::OnRevealValueChanged(const std::string& text) {
  // Text that does not parse as a number leaves the tile's round as it was.
  if (const auto round = base::ParseInt(text)) _cell->SetLetterRevealValue(*round);
}

void LevelGeneratorTilePopup::OnRevealToggled(bool isOn) {
  _revealValueRoot->SetActive(isOn);
  if (isOn) return;
  _revealValueInputField->SetText("");
  // The zero is written here because the text handler writes nothing for text that does not parse.
  _cell->SetLetterRevealValue(0);
}

void LevelGeneratorTilePopup::OnSubmit() {
  GetNode().SetActive(false);
  _controller->OnLevelChanged();
}

void LevelGeneratorExportLevelPopup::Describe(base::Fields& fields) {
  fields.Required("levelString", _levelString);
  fields.Required("copyButton", _copyButton);
}

void LevelGeneratorExportLevelPopup::Show(const std::string& level) {
  GetNode().SetActive(true);
  _levelString->SetText(level);
}

void LevelGeneratorExportLevelPopup::Hide() {
  GetNode().SetActive(false);
}

void LevelGeneratorExportLevelPopup::OnCreate() {
  _copyButton->Clicked.Subscribe(this, &LevelGeneratorExportLevelPopup::OnCopy);
}

void LevelGeneratorExportLevelPopup::OnCopy() {
  engine::Device::SetClipboard(_levelString->Text());
  Hide();
}

void LevelGeneratorLoadLevelPopup::Describe(base::Fields& fields) {
  fields.Required("levelInputField", _levelInputField);
  fields.Required("loadButton", _loadButton);
}

void LevelGeneratorLoadLevelPopup::Show(LevelGeneratorControllerV2& controller) {
  _controller = &controller;
  GetNode().SetActive(true);
  _levelInputField->Focus();
  _levelInputField->OnKey(engine::Key::SelectAll, false);
}

void LevelGeneratorLoadLevelPopup::Hide() {
  GetNode().SetActive(false);
}

void LevelGeneratorLoadLevelPopup::OnCreate() {
  _loadButton->Clicked.Subscribe(this, &LevelGeneratorLoadLevelPopup::OnLoad);
}

void LevelGeneratorLoadLevelPopup::OnLoad() {
  std::string errorMessage;
  const auto level = game::LevelParser::TryParseLevel(_levelInputField->Text(), errorMessage);
  // Passed on before the result is looked at, so the reason for a failed parse reaches the log.
  _controller->Log(errorMessage);
  if (level) {
    _controller->ForceUpdateView(*level);
    _controller->OnLevelChanged();
  }
  // Closes after a failure too. The text stays in the field, and the next Show selects it.
  Hide();
}

}  // namespace tessaly::level_tools
