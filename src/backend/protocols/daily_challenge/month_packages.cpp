#include "backend/protocols/daily_challenge/month_packages.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "backend/served_files.h"
#include "backend/site.h"
#include "base/date_time.h"
#include "base/fields.h"
#include "base/format.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "storage/zvr/zvr_content.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"

namespace tessaly::backend {
namespace {

constexpr std::string_view kPackageFolder = "dc/packages";
/// Dealt days never meet a board of the month before while the drawn ones outnumber two of the longest months.
constexpr std::size_t kFewestDrawnDays = 62;
/// As the content builder packs the drawn months.
constexpr bool kCompress = true;

std::string TitlesName(MonthKey key) {
  return base::Format("dc{0:00}_{1}", key.month, key.year);
}

std::string BoardsName(MonthKey key) {
  return TitlesName(key) + "_boards";
}

std::string DayKey(base::DateTime day) {
  return base::Format("{0:00}.{1:00}.{2}", day.Day(), day.Month(), day.Year());
}

base::DateTime FirstDayOf(MonthKey key) {
  return base::DateTime(key.year, key.month, 1, 0, 0, 0, base::DateTimeKind::Utc);
}

std::int64_t DaysBetween(base::DateTime from, base::DateTime to) {
  return (to.Date().Ticks() - from.Date().Ticks()) / base::TimeSpan::FromDays(1).Ticks();
}

/// The part of the etag that names a version.
std::string VersionOf(std::string_view etag) {
  return std::string(etag.substr(0, 16));
}

struct DrawnDay {
  std::string title;
  std::string board;
};

/// The values of a month's list of `{key, value}` by key.
std::map<std::string, std::string, std::less<>> ReadDayList(const std::optional<base::Bytes>& bytes) {
  std::map<std::string, std::string, std::less<>> values;
  const auto list = bytes ? base::TryParseJson(base::AsText(*bytes)) : std::nullopt;
  if (!list || !list->IsList()) return values;
  for (const base::Value& entry : list->AsList()) {
    const base::Value* key = entry.IsMap() ? entry.Find("key") : nullptr;
    const base::Value* value = entry.IsMap() ? entry.Find("value") : nullptr;
    if (key && key->IsText() && value && value->IsText()) values.emplace(key->AsText(), value->AsText());
  }
  return values;
}

/// Every day of a drawn month, in order; none when one of its days lacks a title or a board.
std::vector<DrawnDay> ReadDrawnMonth(MonthKey key, const base::Bytes& package) {
  storage::ZVRPackageParser parser;
  std::map<std::string, std::string, std::less<>> titles, boards;
  try {
    if (!parser.Initialize(package)) return {};
    titles = ReadDayList(parser.ResourceBytes(TitlesName(key)));
    boards = ReadDayList(parser.ResourceBytes(BoardsName(key)));
  } catch (const std::exception&) {
    return {};
  }
  std::vector<DrawnDay> days;
  for (int day = 1, last = base::DateTime::DaysInMonth(key.year, key.month); day <= last; ++day) {
    const std::string dayKey = DayKey(base::DateTime(key.year, key.month, day));
    const auto title = titles.find(dayKey);
    const auto board = boards.find(dayKey);
    if (title == titles.end() || board == boards.end()) return {};
    days.push_back({title->second, board->second});
  }
  return days;
}

base::Bytes DealtPackage(MonthKey key, std::span<const DrawnDay> days, base::DateTime firstDrawnDay) {
  base::Value::List titles, boards;
  const base::DateTime first = FirstDayOf(key);
  const auto count = static_cast<std::int64_t>(days.size());
  for (int day = 0, last = base::DateTime::DaysInMonth(key.year, key.month); day < last; ++day) {
    const base::DateTime date = first.AddDays(day);
    const DrawnDay& drawn = days[static_cast<std::size_t>((DaysBetween(firstDrawnDay, date) % count + count) % count)];
    titles.push_back(base::Value::Map{{"key", DayKey(date)}, {"value", drawn.title}});
    boards.push_back(base::Value::Map{{"key", DayKey(date)}, {"value", drawn.board}});
  }
  const std::string titlesName = TitlesName(key), boardsName = BoardsName(key);
  storage::ZvrContentData manifest{.package_name = key.Text(), .compress = kCompress, .categories = {{"", 2}}};
  manifest.resources = {
      {storage::ZvrContentData::kResourceName, "/" + std::string(storage::ZvrContentData::kResourceName) + ".json"},
      {titlesName, "/" + titlesName + ".json"},
      {boardsName, "/" + boardsName + ".json"}};
  const std::vector<storage::ZvrResource> resources{
      {storage::ZvrContentData::kResourceName, base::ToBytes(base::ToJson(base::ToValue(manifest)))},
      {titlesName, base::ToBytes(base::ToJson(base::Value(std::move(titles))))},
      {boardsName, base::ToBytes(base::ToJson(base::Value(std::move(boards))))}};
  return storage::WriteZvrPackage(resources, kCompress, manifest.categories);
}

/// The drawn months as served now, and the months dealt from them so far.
struct Deck {
  /// The paths, sizes and times of the drawn packages: a deck holds while they stay the same.
  std::string drawnSignature;
  /// The name of each drawn month's package, by the month's index.
  std::map<int, std::string> drawn;
  std::vector<DrawnDay> days;
  base::DateTime firstDay;
  std::map<int, std::shared_ptr<const MonthPackage>> dealt;
};

std::mutex& DeckMutex() {
  static std::mutex mutex;
  return mutex;
}

/// The deck of the drawn months as the site serves them; the one before while their files have not changed, so that a
/// request reads no more than the month it asks for.
std::shared_ptr<Deck> CurrentDeck(const Site& site) {
  std::map<int, std::string> drawn;
  std::string signature;
  for (const std::string& name : ListServedNames(site, kPackageFolder)) {
    if (!name.ends_with(".zvr")) continue;
    const auto key = MonthKey::Parse(std::string_view(name).substr(0, name.size() - 4));
    const auto path = key ? site.FindServedFile(kPackageFolder, name) : std::nullopt;
    if (!path) continue;
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    const auto time = std::filesystem::last_write_time(*path, error).time_since_epoch().count();
    signature += base::Format("{0}={1}@{2};", path->string(), size, time);
    drawn.emplace(key->Index(), name);
  }
  static std::shared_ptr<Deck> last;
  {
    const std::lock_guard lock(DeckMutex());
    if (last && last->drawnSignature == signature) return last;
  }
  auto deck = std::make_shared<Deck>();
  deck->drawnSignature = std::move(signature);
  for (const auto& [index, name] : drawn) {
    const auto bytes = site.ReadServedFile(kPackageFolder, name);
    const MonthKey key = MonthKey::FromIndex(index);
    std::vector<DrawnDay> days = bytes ? ReadDrawnMonth(key, *bytes) : std::vector<DrawnDay>();
    if (days.empty()) continue;
    if (deck->days.empty()) deck->firstDay = FirstDayOf(key);
    // A month missing from the drawn ones leaves no gap in the deck.
    deck->days.insert(deck->days.end(), std::make_move_iterator(days.begin()), std::make_move_iterator(days.end()));
  }
  deck->drawn = std::move(drawn);
  const std::lock_guard lock(DeckMutex());
  last = deck;
  return deck;
}

std::optional<MonthPackage> PackageOf(const Site& site, Deck& deck, MonthKey key) {
  if (const auto name = deck.drawn.find(key.Index()); name != deck.drawn.end()) {
    auto bytes = site.ReadServedFile(kPackageFolder, name->second);
    if (!bytes) return std::nullopt;
    std::string version = VersionOf(site.ETagOf(*bytes));
    return MonthPackage{key, std::move(version), std::move(*bytes)};
  }
  if (deck.days.size() < kFewestDrawnDays) return std::nullopt;
  const std::lock_guard lock(DeckMutex());
  auto& dealt = deck.dealt[key.Index()];
  if (!dealt) {
    base::Bytes bytes = DealtPackage(key, deck.days, deck.firstDay);
    const std::string version = VersionOf(site.ETagOf(bytes));
    dealt = std::make_shared<const MonthPackage>(MonthPackage{key, version, std::move(bytes)});
  }
  return *dealt;
}

}  // namespace

std::optional<MonthKey> MonthKey::Parse(std::string_view text) {
  const auto parts = base::Split(text, '_');
  if (parts.size() != 2) return std::nullopt;
  const auto month = base::ParseInt(parts[0]);
  const auto year = base::ParseInt(parts[1]);
  if (!month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999) return std::nullopt;
  return MonthKey{*month, *year};
}

std::vector<MonthPackage> ListMonthPackages(const Site& site, std::span<const MonthKey> months) {
  const std::shared_ptr<Deck> deck = CurrentDeck(site);
  std::vector<MonthPackage> packages;
  for (const MonthKey key : months) {
    if (auto package = PackageOf(site, *deck, key)) packages.push_back(std::move(*package));
  }
  return packages;
}

std::optional<MonthPackage> FindMonthPackage(const Site& site, MonthKey key) {
  return PackageOf(site, *CurrentDeck(site), key);
}

}  // namespace tessaly::backend
