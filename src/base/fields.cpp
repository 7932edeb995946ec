/*
 * Walks a record's Describe with one of two visitors: a reader that looks up each field by name,
 * and a writer that collects the fields into a map. The scalar conversions used by FieldTraits
 * stand beside them. Bad data ends in a ValueError raised at the value concerned, and each
 * enclosing field adds its name on the way out.
 */
#include "base/fields.h"

#include <algorithm>

#include "base/json.h"

namespace tessaly::base {
namespace {

class RecordReader final : public Fields {
 public:
  RecordReader(const Value& source, ReadContext& context) : _source(source), _context(context) {}

  /// A misspelt name shows up as both an unknown and a missing field; the unknown one tells the author more.
  void CheckNames() const {
    if (_source.IsMap()) {
      for (const auto& [name, member] : _source.AsMap()) {
        if (std::ranges::find(_known, name) == _known.end()) member.Fail("unknown field '" + name + "'");
      }
    }
    if (!_missing.empty()) _source.Fail("the field '" + _missing + "' is required");
  }

 private:
  void Visit(const FieldSlot& slot) override {
    const Value* member = _source.Find(slot.name);
    if (_context.IsStrict()) {
      _known.emplace_back(slot.name);
      // Null counts as missing. Only the first such name is kept, and the error waits for
      // CheckNames so that an unknown field can be reported first.
      if (slot.isRequired && (!member || member->IsNull()) && _missing.empty()) _missing = slot.name;
    }
    if (!member) {
      // A null record is let through here; only a map that lacks the field counts as damaged.
      if (slot.isAlwaysWritten && _source.IsMap())
        _source.Fail("the field '" + std::string(slot.name) + "' is missing");
      return;
    }
    try {
      slot.read(*member, slot.address, _context);
      // Only Key and RequiredKey set a domain, and both take a std::string, which makes the cast
      // valid.
      if (!slot.keyDomain.empty() && !static_cast<std::string*>(slot.address)->empty()) {
        _context.CheckKey(slot.keyDomain, *member);
      }
    } catch (const ValueError& error) {
      // Keeps the origin of the inner error while names pile up in front: a bad y within pos reads
      // "pos: y: ...".
      throw ValueError(std::string(slot.name) + ": " + error.what(), error.Origin());
    }
  }

  const Value& _source;
  ReadContext& _context;
  std::vector<std::string> _known;
  std::string _missing;
};

class RecordWriter final : public Fields {
 public:
  Value::Map members;

 private:
  void Visit(const FieldSlot& slot) override { members.emplace_back(slot.name, slot.write(slot.address)); }
};

}  // namespace

Object* ReadContext::Resolve(const Value& reference, const RefTarget& target) {
  if (reference.IsNull()) return nullptr;
  // The default context knows no names, so only a value that already holds an object can be
  // resolved.
  if (reference.GetKind() == Value::Kind::Reference) return reference.AsReference();
  reference.Fail("no " + TypeName(target.type) + " is known as " + ToJson(reference));
}

void Fields::Key(std::string_view name, std::string& field, std::string_view domain) {
  Visit(SlotOf(name, field, false, domain));
}

void Fields::RequiredKey(std::string_view name, std::string& field, std::string_view domain) {
  Visit(SlotOf(name, field, true, domain));
}

namespace detail {

void ReadRecord(const Value& value, void* record, DescribeFunction describe, ReadContext& context) {
  if (!value.IsNull() && !value.IsMap()) value.Fail("expected a map");
  RecordReader reader(value, context);
  describe(record, reader);
  // The list of known names is complete only after describe has visited the fields.
  if (context.IsStrict()) reader.CheckNames();
}

Value WriteRecord(void* record, DescribeFunction describe) {
  RecordWriter writer;
  describe(record, writer);
  // A member of a local is not moved from implicitly, so without std::move the map would be
  // copied.
  return std::move(writer.members);
}

std::int64_t ReadInteger(const Value& value, std::int64_t min, std::int64_t max) {
  const std::int64_t number = value.AsInteger();
  if (number < min || number > max) value.Fail(std::to_string(number) + " is out of range");
  return number;
}

std::int64_t ReadEnum(const Value& value, const EnumTable* names) {
  // Integers are taken as they are, without a check that the table names them.
  if (!names || !value.IsText()) return value.AsInteger();
  if (const auto number = names->ValueOf(value.AsText(), true)) return *number;
  std::string choices;
  for (const std::int64_t choice : names->Values()) choices += (choices.empty() ? "" : ", ") + names->NameOf(choice);
  value.Fail("'" + value.AsText() + "' is not one of " + choices);
}

std::string ReadText(const Value& value) {
  if (value.IsNull()) return {};
  return value.IsNumber() || value.IsBool() ? ToJson(value) : value.AsText();
}

Value KeyToValue(const std::string& key, std::uint32_t origin) {
  const std::optional<Value> parsed = TryParseJson(key);
  // Only a key that parses as a number changes kind: "12" becomes 12, while "true" and enumeration
  // names stay text.
  Value value = parsed && parsed->IsNumber() ? *parsed : Value(key);
  value.SetOrigin(origin);
  return value;
}

}  // namespace detail
}  // namespace tessaly::base
