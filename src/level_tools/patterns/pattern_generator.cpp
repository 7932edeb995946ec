/*
 * Generates levels for a list of board patterns, spread over many frames, and writes them to a
 * file at the end. Start loads the analysis tool and the patterns, which Generate then needs. The
 * routine makes one attempt per frame on a PatternRun and reports to the progress window after
 * each. That window in turn holds the button that starts the generator, so the two components
 * refer to each other.
 */
#include "level_tools/patterns/pattern_generator.h"

#include <limits>

#include "base/format.h"
#include "base/strings.h"
#include "engine/assets/text_asset.h"
#include "engine/device/shared_random.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/board/cell_config.h"
#include "level_tools/analysis/reveal_steps.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/files/desktop_files.h"

namespace tessaly::level_tools {

using base::Format;

void LevelGeneratorPatterns::Describe(base::Fields& fields) {
  fields.Required("patternsCsv", _patternsCsv);
  fields.Required("words", _words);
  fields.Required("cellConfig", _cellConfig);
  fields.Required("patternsUi", _patternsUi);
  _rules.Describe(fields);
}

void LevelGeneratorPatterns::Generate() {
  StartRoutine(GenerateRoutine());
}

void LevelGeneratorPatterns::Start() {
  _analysisTool = _words->LoadAnalysisTool();
  // A line that cannot be read costs only itself. Later indices count the patterns kept, not the
  // lines of the file.
  _patterns = ReadPatterns(_patternsCsv->Text(), [](int line, const std::string& reason) {
    engine::Log::Error(Format("Line {0} of the patterns is skipped: {1}", line, reason));
  });
  LogPoorestPattern();
  engine::Log::Info("all available letters, " +
                    base::Join(PatternRun::AllAvailableLetters(), ",", [](char letter) { return letter; }));
  // The total is known before a run: 3 patterns at 10 levels each show 0/30.
  _patternsUi->SetProgress(0, static_cast<int>(_patterns.size()) * _rules.LevelsCountForPattern, 0);
}

// Compares the patterns by the popular words of their first step, so GetSequence must give at
// least one step. Counts of 12, 7 and 7 log 7 with index 1, as the first of equals stays. Without
// patterns it logs the largest int and -1.
void LevelGeneratorPatterns::LogPoorestPattern() const {
  int fewestWords = std::numeric_limits<int>::max();
  int poorest = -1;
  for (int index = 0; index < std::ssize(_patterns); ++index) {
    const auto steps = LevelGeneratorLetterRevealToolV2::GetSequence(*_analysisTool, TilesOf(_patterns[index]));
    if (steps.front().TotalPopularWords >= fewestWords) continue;
    fewestWords = steps.front().TotalPopularWords;
    poorest = index;
  }
  engine::Log::Info(Format("minPopularWordsForZeroStep = {0}, pattern index = {1}", fewestWords, poorest));
}

engine::Routine LevelGeneratorPatterns::GenerateRoutine() {
  const double start = engine::Time::SinceStartup();
  const auto seconds = [start] { return engine::Time::SinceStartup() - start; };
  // Each run draws a new seed from the shared generator.
  PatternRun run(_analysisTool, _cellConfig, _patterns, _rules, engine::SharedRandom().NextBits());
  while (!run.IsDone()) {
    // Gives the frame back before each attempt, so the window can redraw and stay responsive
    // however many attempts the run takes.
    co_await engine::NextFrame();
    run.Attempt();
    _patternsUi->SetProgress(run.LevelsMade(), run.LevelsWanted(), static_cast<int>(seconds()));
  }
  engine::Log::Info(Format("passed time = {0}", static_cast<std::int64_t>(seconds() * 1000)));
  // Reached only once the run is done; if the routine ends sooner, no file is written.
  WriteDesktopFile("GeneratedPatternsLevels", "GeneratedPatterns.csv", run.Lines());
}

void LevelGeneratorPatternsUi::Describe(base::Fields& fields) {
  fields.Required("generator", _generator);
  fields.Required("generateButton", _generateButton);
  fields.Required("progressBarRoot", _progressBarRoot);
  fields.Required("progressBar", _progressBar);
  fields.Required("progressText", _progressText);
  fields.Required("passedSecondsText", _passedSecondsText);
}

void LevelGeneratorPatternsUi::SetProgress(int generatedLevelsCount, int levelsCount, int passedSeconds) {
  // With no levels wanted the share is 0, which avoids a division by zero. Otherwise 5 of 20 on a
  // root 400 wide gives a bar of 100.
  const float share = levelsCount > 0 ? static_cast<float>(generatedLevelsCount) / static_cast<float>(levelsCount) : 0;
  _progressBar->SetSize(engine::Axis::Horizontal, share * _progressBarRoot->Size().x);
  _progressText->SetText(Format("{0}/{1}", generatedLevelsCount, levelsCount));
  _passedSecondsText->SetText(Format("passedTime = {0}s", passedSeconds));
}

void LevelGeneratorPatternsUi::OnCreate() {
  _generateButton->Clicked.Subscribe(this, &LevelGeneratorPatternsUi::OnGenerate);
}

void LevelGeneratorPatternsUi::OnGenerate() {
  _generator->Generate();
  // Nothing in this class enables the button again, so it starts a single run.
  _generateButton->SetInteractable(false);
}

}  // namespace tessaly::level_tools
