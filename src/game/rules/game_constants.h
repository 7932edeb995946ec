#pragma once

#include <cstddef>

#include "game/rules/player_id.h"
#include "game/rules/win_condition.h"

namespace tessaly::game {
namespace GameConstants {

inline constexpr int NumberOfPlayers = 2;
inline constexpr PlayerId Player1Id = 1;
inline constexpr PlayerId Player2Id = 2;
inline constexpr int InitialHints = 3;
inline constexpr int MaxWordLetters = 15;
inline constexpr int MinWordLength = 2;
/// The tiles of a board: 5 by 4, 5 by 5, 6 by 5 or 6 by 6.
inline constexpr std::size_t BoardSizes[] = {20, 25, 30, 36};
/// Where the ladder resumes after its last level.
inline constexpr int LoopLevelId = 99;
inline constexpr int Player1ExtraPoints = 0;
inline constexpr int Player2ExtraPoints = 0;
inline constexpr float WordFormationTouchIncrease = 0.5f;
inline constexpr char LetterRevealSeparator = '|';

// Developers' switches.
inline constexpr bool CheckDictionary = true;
inline constexpr bool CheckUsedWords = true;
inline constexpr bool OverwritePlayers = false;
inline constexpr BotType Player1Type = BotType::Human;
inline constexpr BotType Player2Type = BotType::Tight;
inline constexpr bool BotIngorePoints = false;
inline constexpr bool DebugShowBlockAreas = false;
inline constexpr bool DebugBotAlwaysPlaysFirst = false;
inline constexpr bool DebugShowTouchArea = false;
inline constexpr bool SkipGameIntestitialChecks = false;

namespace DebugLevelOverwrite {
inline constexpr bool Enabled = false;
inline constexpr game::WinCondition WinCondition = game::WinCondition::Default;
inline constexpr int Target = 10;
inline constexpr bool IsPointsEnabled = false;
}  // namespace DebugLevelOverwrite

namespace LetterCapture {
inline constexpr int MaxProtection = 2;
}

/// A generated level's n-th hidden letter, counted from 0, shows after `StartRound` + n * `StepRound` moves.
namespace LetterReveal {
inline constexpr int StartRound = 1;
inline constexpr int StepRound = 3;
}  // namespace LetterReveal

/// Which tiles the opponent prefers under `DefaultConstantCaptured`.
namespace BotConstantCapture {
inline constexpr int OpponentPriority = 1;
inline constexpr int EmptyPriority = 2;
inline constexpr int BotPriority = 3;
}  // namespace BotConstantCapture

namespace Dragging {
inline constexpr float LongPressDuration = 0.5f;
inline constexpr float Scale = 1.2f;
inline constexpr float Speed = 16;
inline constexpr float Opacity = 1;
inline constexpr float Offset = 1;
inline constexpr float ScaleRefPoint = 1;
/// Centimetres of finger travel before a drag starts.
inline constexpr float CmThreshold = 0.3f;
}  // namespace Dragging

/// In seconds.
namespace Animations {
inline constexpr float UnlockDuration = 0.3f;
inline constexpr float UnlockJumpDuration = 0.1f;
inline constexpr float UnlockTextDuration = 0.3f;
inline constexpr float UnlockStartDelay = 0.3f;
inline constexpr float ColorChangeDuration = 0.3f;
inline constexpr float ColorChangeEndDelay = 0.3f;
inline constexpr float BotPlayDelay = 0.5f;
inline constexpr float BotDelayBetweenLetters = 0.4f;
inline constexpr float BotDelayBeforeSubmit = 0.4f;
inline constexpr float WinDelay = 0.9f;
inline constexpr float FlyDuration = 0.3f;
inline constexpr float LetterSwapDuration = 0.2f;
inline constexpr float RecallDelay = 0.04f;
inline constexpr float ExtraPointsAnimationDelay = 0.6f;
inline constexpr float ExtraPointsUpDuration = 0.2f;
inline constexpr float ExtraPointsStayDuration = 0.3f;
inline constexpr float ExtraPointsFlyDuration = 0.4f;
inline constexpr float SubmitButtonGlowDuration = 2;
inline constexpr float ProgressHighlightGlowDuration = 0.5f;
}  // namespace Animations

}  // namespace GameConstants

}  // namespace tessaly::game
