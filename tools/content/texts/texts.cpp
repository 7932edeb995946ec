/*
 * Builds localised texts in two ways, both through a TextTable that checks the entries. A
 * NAME.texts.yaml is a pack with a table of its own, written as JSON for each language, and in a
 * bundle also as a data asset that lists those files. The fragments in texts folders share one
 * table, so a key may occur only once among them all, and are serialized once they have all been
 * read.
 */
#include "content/texts/texts.h"

#include "base/json.h"
#include "base/strict_read.h"
#include "content/project/project.h"
#include "content/texts/text_table.h"
#include "presentation/labels/localized_text_component.h"

namespace tessaly::content {
namespace {

using base::Value;

const std::vector<std::string> kGameLanguages = {"en", "de", "ar"};
const std::string kGameTextsFolder = "presentation/texts/";

struct Pack {
  std::string type = "LocalizationTextFiles";
  std::vector<std::string> languages = kGameLanguages;
  bool useHindu = false;
  bool useHijriCalendar = false;
  Value texts;

  void Describe(base::Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("languages", languages);
    fields.Optional("useHindu", useHindu);
    fields.Optional("useHijriCalendar", useHijriCalendar);
    fields.Required("texts", texts);
  }
};

void AddEntries(Project& project, const Source& source, const Value& entries, TextTable& table) {
  for (const auto& [key, entry] : entries.AsMap()) {
    // Each entry has its own Try, so a failure concerns that entry and not the whole source. The
    // key is added to the bundle outside it, whether or not the table took the text.
    project.Try(source.Origin(), [&] { table.Add(key, entry, project.Place(entry.Origin())); });
    if (!source.bundle.empty()) project.AddKey(source.bundle, std::string(presentation::kTextKeys), key);
  }
}

void BuildPack(Project& project, const Source& source) {
  const auto pack = base::ReadStrictly<Pack>(source.ReadYaml());
  // Checked before the table is filled, because TextTable::Add uses the first language.
  if (pack.languages.empty()) source.Fail(1, "a pack of texts needs a language");
  TextTable table(pack.languages);
  AddEntries(project, source, pack.texts, table);

  Value::List files;
  for (const std::string& language : pack.languages) {
    const std::string name = source.name + "/" + language;
    const std::string json = base::ToJson(base::ToValue(table.DataOf(language)));
    if (source.bundle.empty()) {
      project.AddFile(name + ".json", json);
      continue;
    }
    project.AddText(source.bundle, name, json);
    // The list is still empty when the first language's map is made, so that one alone is the
    // default. Only the exact code "ar" counts as Arabic.
    files.push_back(Value::Map{{"languages", Value::List{Value::Map{{"code", language}}}},
                               {"languageCode", language},
                               {"file", name},
                               {"isArabic", language == "ar"},
                               {"isDefault", files.empty()}});
  }
  // Outside a bundle the JSON files are the whole result, and the pack's type and flags are not
  // written.
  if (source.bundle.empty()) return;
  Value fields =
      Value::Map{{"useHindu", pack.useHindu}, {"useHijriCalendar", pack.useHijriCalendar}, {"filesList", files}};
  fields.SetOrigin(source.Origin());
  project.AddData(source.bundle, source.name, pack.type, std::move(fields));
}

void BuildGameTexts(Project& project) {
  TextTable table(kGameLanguages);
  project.ForEach("*/texts/*.yaml", [&](const Source& source) {
    if (source.bundle != kBuiltIn) source.Fail(1, "texts that are not built in belong in a NAME.texts.yaml");
    AddEntries(project, source, source.ReadYaml(), table);
  });
  // Without any fragments no text assets are added, rather than one without entries for each
  // language.
  if (table.IsEmpty()) return;
  for (const std::string& language : table.Languages()) {
    const base::Bytes bytes = presentation::LocalizationDataSerializerFacade::Serialize(table.DataOf(language));
    project.AddText(kBuiltIn, kGameTextsFolder + language, std::string(base::AsText(bytes)));
  }
}

}  // namespace

void BuildTexts(Project& project) {
  // Packs go first, since a path such as "a/texts/b.texts.yaml" fits the fragments' pattern too.
  project.ForEach("*.texts.yaml", [&](const Source& source) { BuildPack(project, source); });
  BuildGameTexts(project);
}

}  // namespace tessaly::content
