/*
 * Turns a CSV line into a level in two stages. TryParseLevel refuses what cannot be read or does
 * not fit a board, checking the fields from left to right and stopping at the first fault.
 * FindShippingFault then applies stricter rules to a level that has been read, so a line may parse
 * and still be unfit to ship.
 */
#include "game/levels/level_parser.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "game/rules/game_constants.h"

namespace tessaly::game {
namespace {

constexpr std::size_t kExpectedDataCount = 6;

std::optional<std::uint8_t> ParseByte(std::string_view text, std::size_t max = 255) {
  // The limit is inclusive and must not exceed 255, or the cast below would drop bits. With the
  // default limit "255" is read and "256" gives nothing.
  const std::optional<std::uint32_t> number = base::ParseUInt(text);
  if (!number || *number > max) return std::nullopt;
  return static_cast<std::uint8_t>(*number);
}

std::optional<std::vector<std::uint8_t>> ParseBytes(std::string_view field, std::size_t max = 255) {
  std::vector<std::uint8_t> bytes;
  // An empty field is a valid empty list, as for a level with no hidden tiles. One bad item, by
  // contrast, discards the whole list.
  if (field.empty()) return bytes;
  for (const std::string& item : base::Split(field, GameConstants::LetterRevealSeparator)) {
    const std::optional<std::uint8_t> byte = ParseByte(item, max);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

bool IsBoard(std::u16string_view letters) {
  return std::ranges::count(GameConstants::BoardSizes, letters.size()) > 0 &&
         std::ranges::all_of(letters, [](char16_t letter) { return base::IsLetter(letter); });
}

}  // namespace

std::optional<GeneratedLevelData> LevelParser::TryParseLevel(std::string_view line, std::string& errorMessage) {
  const auto refuse = [&](std::string message) {
    errorMessage = std::move(message);
    return std::nullopt;
  };
  // Clears what an earlier call left, so that after an empty result an empty message means a blank
  // line and any other message a refusal.
  errorMessage.clear();
  if (base::IsBlank(line)) return std::nullopt;

  std::vector<std::string> fields = base::Split(line, ',');
  if (fields.size() != kExpectedDataCount) {
    return refuse(base::Format("Expecting {0} comma separators! Unsuccessful Import", kExpectedDataCount));
  }
  for (std::string& field : fields) field = std::string(base::Trim(field));

  const std::u16string letters = base::ToUtf16(fields[0]);
  if (!IsBoard(letters)) return refuse("Level " + fields[0] + " not valid! Unsuccessful Import.");
  // The highest position is the last tile: on a board of 20 letters, 19 is read and 20 refused.
  // IsBoard has to come first, because the subtraction would wrap around for an empty text.
  const auto ids = ParseBytes(fields[1], letters.size() - 1);
  if (!ids) return refuse(base::Format("Letter Reveal {0} not valid! Unsuccessful Import.", fields[1]));
  const auto rounds = ParseBytes(fields[2]);
  if (!rounds) return refuse(base::Format("Letter Reveal Rounds {0} not valid! Unsuccessful Import.", fields[2]));
  const auto score = ParseByte(fields[3]);
  if (!score) return refuse("Score to win cannot be parsed. Unsuccessful Import.");
  const auto condition = ParseByte(fields[4]);
  if (!condition || !WinConditionExtensions::IsKnown(WinCondition{*condition})) {
    return refuse("Win condition cannot be parsed. Unsuccessful Import.");
  }
  if (fields[5] != "0" && fields[5] != "1") return refuse("Points enabled cannot be parsed. Unsuccessful Import.");

  // The values follow the order of the struct's members, not of the CSV fields: the rounds are
  // third in the line but last here. The two lists may still differ in length.
  return GeneratedLevelData{fields[0], *ids, *score, WinCondition{*condition}, fields[5] == "1", *rounds};
}

std::string LevelParser::FindShippingFault(const GeneratedLevelData& level) {
  // The test goes byte by byte, so a letter outside ASCII fails it even if the parser took it as a
  // letter.
  if (!std::ranges::all_of(level.Level, [](char letter) { return letter >= 'a' && letter <= 'z'; })) {
    return "the letters must be a to z";
  }
  if (level.LetterRevealIds.size() != level.LetterRevealRounds.size())
    return "each hidden tile needs one number of rounds";
  if (level.ScoreToWin == 0 && level.WinCondition != WinCondition::NeutralTiles)
    return "this win condition needs a target above 0";
  return {};
}

}  // namespace tessaly::game
