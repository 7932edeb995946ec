#pragma once

#include "engine/scene/component.h"
#include "level_tools/generator/generate_level_random.h"
#include "level_tools/generator/import_tools.h"
#include "level_tools/generator/letter_reveal_tool.h"

namespace tessaly::level_tools {

class LevelGeneratorLetterRevealView;
class LevelGeneratorView;
class RankedWordSource;

/// The random generator: it draws or imports letter sets, gives them hidden letters and collects them as presets. Its
/// runs make one attempt a frame, and go on until they have what they were asked for.
class LevelGeneratorController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  BoardSize Size() const { return _size; }
  int TotalLevelCharacters() const { return _size.Tiles(); }
  const std::vector<LevelGeneratorResults>& Presets() const { return _results; }

  void OnGenerateSingleLevel();
  /// Takes the imported levels when any wait, and otherwise fills the presets up with random ones.
  void OnGeneratePresets();
  void OnAddPreset();
  void OnClearPresets();
  void OnImportPresets();
  void OnExportPresets();
  void OnExportPopular();
  /// A single level has no file of its own: these two write nothing. Add it to the presets to export it.
  void OnExportLevel() {}
  void OnExportLevelAndStats() {}
  void OnOpenLetterRevealGeneratorView();

  void OnLevelChanged(const std::string& level);
  void OnPresetChanged(int index);
  void OnRankingChanged(int index);
  void OnSizeChanged(BoardSize size) { _size = size; }

 private:
  void Start() override;

  engine::Routine GenerateSingleLevelRoutine();
  engine::Routine GeneratePresetsRoutine(int levelsNeeded);
  engine::Routine GeneratePresetsFromImportRoutine();

  /// One attempt, at random or with an imported level. When it answers true, the level is the latest result.
  bool GenerateLevel(const LevelGeneratorSettings& settings, bool needsDetailedResults,
                     const std::optional<std::string>& importedLevel = {});
  void KeepLatestResult(bool needsDetailedResults);
  bool IsLevelExisting(std::string_view level) const;

  base::Ref<LevelGeneratorView> _view;
  base::Ref<LevelGeneratorLetterRevealView> _levelGeneratorLetterRevealView;
  base::Ref<RankedWordSource> _words;

  std::shared_ptr<const LevelGeneratorAnalysisTool> _analysisTool;
  std::optional<GenerateLevelRandom> _randomLevelGenerator;
  std::optional<LevelGeneratorLetterRevealTool> _letterRevealTool;
  LevelGeneratorImportTools _importTools;
  std::vector<LevelGeneratorResults> _results;
  std::optional<LevelGeneratorResults> _latestResult;
  BoardSize _size{5, 5};
};

}  // namespace tessaly::level_tools
