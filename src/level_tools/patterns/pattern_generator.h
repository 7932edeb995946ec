#pragma once

#include "engine/scene/component.h"
#include "level_tools/patterns/pattern_run.h"
#include "level_tools/widgets.h"

namespace tessaly::engine {
class TextAsset;
}

namespace tessaly::level_tools {

class LevelGeneratorPatternsUi;
class RankedWordSource;

/// The pattern generator's scene: a run over the patterns of an asset, one attempt a frame, that ends by writing
/// GeneratedPatternsLevels/GeneratedPatterns.csv on the desktop.
class LevelGeneratorPatterns final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Generate();

 private:
  void Start() override;
  void LogPoorestPattern() const;
  engine::Routine GenerateRoutine();

  base::Ref<engine::TextAsset> _patternsCsv;
  base::Ref<RankedWordSource> _words;
  base::Ref<game::CellConfig> _cellConfig;
  base::Ref<LevelGeneratorPatternsUi> _patternsUi;
  PatternRules _rules;

  std::shared_ptr<const LevelGeneratorAnalysisTool> _analysisTool;
  Patterns _patterns;
};

/// Its start button, which works once, and its progress bar.
class LevelGeneratorPatternsUi final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void SetProgress(int generatedLevelsCount, int levelsCount, int passedSeconds);

 private:
  void OnCreate() override;
  void OnGenerate();

  base::Ref<LevelGeneratorPatterns> _generator;
  base::Ref<engine::Button> _generateButton;
  base::Ref<engine::Node> _progressBarRoot;
  base::Ref<engine::Node> _progressBar;
  base::Ref<engine::Label> _progressText;
  base::Ref<engine::Label> _passedSecondsText;
};

}  // namespace tessaly::level_tools
