/*
 * Makes a protocol's replies fail on demand, as told by a text file in its data folder. Guard
 * wraps a handler; at each request the wrapper reads the file, takes the first switch whose route
 * matches and bends the reply to it, or passes the request on untouched. A line holds a route, a
 * failure and then options, which LineReader cuts into words. A switch with a count is counted
 * down in the file itself, so the file is the only state.
 */
#include "backend/failure_switches.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "engine/scene/log.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::backend {
namespace {

using Kind = FailureSwitch::Kind;

// Garbage in place of an empty or short body is made at least this many bytes long.
constexpr std::size_t kLeastGarbage = 64;

/// The words of a line, each with where it starts, up to the end or to the word "body", whose text is the rest.
class LineReader {
 public:
  LineReader(std::string_view line, int number) : _line(line), _number(number) {}

  // Also moves past the blanks, so that At() is then the start of the next word.
  bool AtEnd() {
    SkipBlanks();
    return _at == _line.size();
  }
  std::size_t At() const { return _at; }

  std::string_view Word(std::string_view what) {
    if (AtEnd()) Fail("expects " + std::string(what));
    const std::size_t start = _at;
    while (_at < _line.size() && _line[_at] != ' ' && _line[_at] != '\t') ++_at;
    return _line.substr(start, _at - start);
  }
  std::string_view Rest() {
    SkipBlanks();
    const std::string_view rest = _line.substr(_at);
    _at = _line.size();
    return rest;
  }

  // The default limit fits an int, so the callers that cast the result lose nothing. A number
  // above the limit is turned down just as a word is.
  std::uint64_t Count(std::string_view what, std::uint64_t most = 1'000'000'000) {
    const std::string_view word = Word(what);
    const auto number = base::ParseUInt64(word);
    if (!number || *number > most) Fail(std::string(what) + " must be a whole number, not '" + std::string(word) + "'");
    return *number;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    // Names the file and the line; TakeSwitch puts the folder before it in the log.
    throw base::FormatError(std::string(FailureSwitches::kFileName) + ":" + std::to_string(_number) + ": " + message);
  }

 private:
  void SkipBlanks() {
    while (_at < _line.size() && (_line[_at] == ' ' || _line[_at] == '\t')) ++_at;
  }

  std::string_view _line;
  int _number;
  std::size_t _at = 0;
};

void ReadFailure(LineReader& reader, FailureSwitch& entry, std::span<const std::string> ownFailures) {
  // The built-in words are tried first, so a protocol's own failure that shares one of these names
  // would not be reached.
  const std::string_view word = reader.Word("a failure");
  if (word == "status") {
    entry.kind = Kind::Status;
    entry.status = static_cast<int>(reader.Count("the status"));
    if (entry.status < 100 || entry.status > 599) reader.Fail("a status runs from 100 to 599");
  } else if (word == "delay") {
    entry.kind = Kind::Delay;
    const std::string_view seconds = reader.Word("the seconds");
    const auto value = base::ParseDouble(seconds);
    if (!value || *value <= 0 || *value > 24 * 60 * 60) reader.Fail("a delay is a number of seconds above 0");
    entry.seconds = *value;
  } else if (word == "garbage") {
    entry.kind = Kind::Garbage;
  } else if (word == "stall" || word == "short" || word == "long" || word == "chunked") {
    entry.kind = word == "stall"   ? Kind::Stall
                 : word == "short" ? Kind::Short
                 : word == "long"  ? Kind::Long
                                   : Kind::Chunked;
    // Enough for a reply of terabytes, which neither server holds: they make the filler as they send it.
    entry.bytes = reader.Count("the bytes", std::uint64_t{1} << 40);
  } else if (word == "endless") {
    entry.kind = Kind::Endless;
  } else if (std::ranges::count(ownFailures, word) > 0) {
    entry.kind = Kind::Own;
    entry.name = word;
  } else {
    std::string known = "status, delay, garbage, stall, short, long, chunked, endless";
    for (const std::string& own : ownFailures) known += ", " + own;
    reader.Fail("unknown failure '" + std::string(word) + "' (known: " + known + ")");
  }
}

void ReadOptions(LineReader& reader, FailureSwitch& entry) {
  while (!reader.AtEnd()) {
    const std::string_view option = reader.Word("an option");
    if (option == "times") {
      // Called for the blanks it skips: without it `from` would be the blank before the number and
      // not its first digit.
      reader.AtEnd();
      const std::size_t from = reader.At();
      entry.times = static_cast<int>(reader.Count("times"));
      // In "/a status 500 times 3" this is {20, 21}, the place of the "3", which CountDown
      // overwrites.
      entry.timesAt = {from, reader.At()};
      if (*entry.times == 0) reader.Fail("times must be at least 1");
    } else if (option == "header") {
      const std::string_view header = reader.Word("NAME=VALUE");
      // Split at the first "=", so the value may hold more of them. It cannot hold a blank, which
      // ends the word.
      const std::size_t equals = header.find('=');
      const std::string_view name = header.substr(0, equals);
      const std::string_view value = equals == header.npos ? "" : header.substr(equals + 1);
      if (equals == header.npos || !engine::HttpHeaders::IsValid(name, value)) reader.Fail("a header is NAME=VALUE");
      entry.headers.emplace_back(name, value);
    } else if (option == "body") {
      // Takes the rest of the line, blanks and option names included, so it has to be the last
      // option.
      entry.body = reader.Rest();
    } else if (option == "body-file") {
      entry.bodyFile = reader.Word("a file name");
    } else {
      reader.Fail("unknown option '" + std::string(option) + "' (known: times, header, body, body-file)");
    }
  }
}

base::Bytes Garbage(std::string_view path, std::size_t size) {
  // The same for the same request, so that a test sees the same bytes every time.
  base::Random dice(storage::HashValue::Hash(path));
  base::Bytes bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(dice.NextBits());
  return bytes;
}

/// Counts a switch down in the file, or removes its line when it has played for the last time.
void CountDown(const base::Path& file, const FailureSwitch& entry) {
  std::vector<std::string> lines = base::Split(base::ReadTextFile(file), '\n');
  // Line numbers start at 1, the vector at 0.
  std::string& line = lines.at(entry.line - 1);
  const auto [from, to] = entry.timesAt;
  if (*entry.times > 1) {
    // Replaces the digits alone, which leaves the rest of the line as it was written. The
    // positions were taken from a line trimmed only at its end, so they hold here too.
    line.replace(from, to - from, std::to_string(*entry.times - 1));
  } else {
    // With "times 2" the first request leaves "times 1" and the second removes the line; from then
    // on a later line for the same route can match.
    lines.erase(lines.begin() + entry.line - 1);
  }
  base::ReplaceFile(file, base::Join(lines, "\n"));
}

}  // namespace

std::vector<FailureSwitch> ParseFailureSwitches(std::string_view text, std::span<const std::string> ownFailures) {
  std::vector<FailureSwitch> switches;
  int number = 0;
  for (const std::string& line : base::Split(text, '\n')) {
    // Blank lines and comments count too, so that the number is that of the line in the file.
    ++number;
    // A file with Windows line ends leaves a "\r" on each line, which would otherwise become part
    // of the last word.
    LineReader reader(base::TrimEnd(line, "\r"), number);
    // AtEnd comes first: it skips the leading blanks and makes sure that there is a character to
    // look at.
    if (reader.AtEnd() || line[reader.At()] == '#') continue;
    FailureSwitch& entry = switches.emplace_back(FailureSwitch{.line = number});
    entry.route = reader.Word("a route");
    if (!entry.route.starts_with('/')) reader.Fail("a route starts with '/', such as /events/api/v2/coord");
    ReadFailure(reader, entry, ownFailures);
    ReadOptions(reader, entry);
  }
  return switches;
}

FailureSwitches::FailureSwitches(std::string folder, std::vector<std::string> ownFailures)
    : _folder(std::move(folder)), _ownFailures(std::move(ownFailures)) {}

Backend::Handler FailureSwitches::Guard(Backend::Handler handler) const {
  // Captures a copy of the switches, so the handler does not depend on how long this object lives.
  return [switches = *this, handler = std::move(handler)](const Site& site, const Request& request) {
    return switches.Answer(site, request, handler);
  };
}

std::optional<FailureSwitch> FailureSwitches::TakeSwitch(const Site& site, std::string_view path) const {
  const base::Path file = site.dataFolder / _folder / kFileName;
  // Read at every request, so an edit takes effect with the next one. Without the file nothing
  // fails.
  const auto text = base::TryReadFile(file);
  if (!text) return std::nullopt;
  try {
    // The whole file is parsed before a route is compared, so one malformed line turns off all its
    // switches: the error is logged and requests get their normal replies.
    for (const FailureSwitch& entry : ParseFailureSwitches(base::AsText(*text), _ownFailures)) {
      if (!RouteMatches(entry.route, path)) continue;
      // Counted before the reply is made, so the turn is used up even if the handler then throws.
      // The backend runs one handler at a time, which keeps two requests from counting down the
      // same file at once.
      if (entry.times) CountDown(file, entry);
      return entry;
    }
  } catch (const base::Error& error) {
    engine::Log::Error(_folder + "/" + error.what());
  }
  return std::nullopt;
}

Reply FailureSwitches::Answer(const Site& site, const Request& request, const Backend::Handler& handler) const {
  const std::optional<FailureSwitch> entry = TakeSwitch(site, request.path);
  if (!entry) return handler(site, request);

  Reply reply;
  // The one kind for which the handler does not run at all; the others start from its reply.
  if (entry->kind == Kind::Status) {
    reply = StatusReply(entry->status);
  } else if (entry->kind == Kind::Own) {
    // The handler plays this failure itself, and learns its name from the copy.
    Request own = request;
    own.failure = entry->name;
    reply = handler(site, own);
  } else {
    reply = handler(site, request);
  }
  switch (entry->kind) {
    case Kind::Delay:
      reply.delaySeconds = entry->seconds;
      break;
    case Kind::Garbage:
      // Under the true headers, which is what could get it into a client's cache.
      reply.status = 200;
      // As long as the true body where that is long enough: 500 bytes stay 500, and 10 become 64.
      reply.body = Garbage(request.path, std::max(reply.body.size(), kLeastGarbage));
      break;
    case Kind::Stall:
      // Not beyond the end of the body: a stall after 300 bytes of a body of 100 comes after 100.
      reply.stallAfterBytes = std::min<std::size_t>(entry->bytes, reply.body.size());
      break;
    case Kind::Short:
      // Cuts from the end: 30 off a body of 100 leaves 70, and 500 off it leaves nothing, since
      // the subtraction must not go below 0.
      reply.body.resize(reply.body.size() - std::min<std::size_t>(entry->bytes, reply.body.size()));
      break;
    case Kind::Long:
    case Kind::Chunked:
      reply.extraBytes = entry->bytes;
      // The two kinds differ only here: both add the bytes, and Long declares a length while
      // Chunked does not.
      reply.declaresLength = entry->kind == Kind::Long;
      break;
    case Kind::Endless:
      reply.extraBytes = Reply::kEndless;
      reply.declaresLength = false;
      break;
    case Kind::Status:
    case Kind::Own:
      break;
  }
  // Comes after the switch above, so a body given in the line replaces even garbage. A body file,
  // read next, replaces this one in turn.
  if (entry->body) reply.body = base::ToBytes(*entry->body);
  if (entry->bodyFile) {
    const auto path = base::SafePath(site.dataFolder / _folder, *entry->bodyFile);
    const auto bytes = path ? base::TryReadFile(*path) : std::nullopt;
    // A name that SafePath turns down ends here like a file that is missing. The request fails
    // instead of going out with another body.
    if (!bytes) throw base::IoError("The failure switch's body file " + *entry->bodyFile + " cannot be read");
    reply.body = *bytes;
  }
  // Set last, so that they are laid over the headers the handler gave.
  for (const auto& [name, value] : entry->headers) reply.headers.Set(name, value);
  return reply;
}

}  // namespace tessaly::backend
