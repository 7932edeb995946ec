/*
 * Turns a value into self-describing bytes and back by two recursive walks that mirror each other.
 * `Encode` writes a kind and then the payload which that kind calls for; `Decode` reads the kind
 * first to learn what follows, so a change to the layout must be made in both. The public
 * functions start each walk at depth 0.
 */
#include "storage/providers/binary_value.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"

namespace tessaly::storage {
namespace {

using Kind = base::Value::Kind;

// The outermost value has depth 0, so one inside 64 lists or maps passes and one inside 65 is
// refused. Both directions share the limit, which bounds the recursion.
constexpr int kMaxDepth = 64;

void Encode(base::ByteWriter& out, const base::Value& value, int depth) {
  if (depth > kMaxDepth) throw base::FormatError("the value is nested too deeply");
  out.Write(value.GetKind());
  switch (value.GetKind()) {
    case Kind::Null:
      return;
    case Kind::Bool:
      return out.Write(value.AsBool());
    case Kind::Integer:
      return out.Write(value.AsInteger());
    case Kind::Real:
      return out.Write(value.AsReal());
    case Kind::Text:
      return out.WritePrefixedText(value.AsText());
    case Kind::List:
      // A list holding only `true` takes four bytes: the list's kind, the count 1, the item's kind
      // and the boolean.
      out.WriteVarUInt(value.AsList().size());
      for (const base::Value& item : value.AsList()) Encode(out, item, depth + 1);
      return;
    case Kind::Map:
      out.WriteVarUInt(value.AsMap().size());
      for (const auto& [name, member] : value.AsMap()) {
        out.WritePrefixedText(name);
        Encode(out, member, depth + 1);
      }
      return;
    case Kind::Reference:
      throw base::FormatError("a reference to a live object cannot be stored");
  }
}

base::Value Decode(base::ByteReader& in, int depth) {
  if (depth > kMaxDepth) throw base::FormatError("the value is nested too deeply");
  switch (in.Read<Kind>()) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return in.Read<bool>();
    case Kind::Integer:
      return in.Read<std::int64_t>();
    case Kind::Real:
      return in.Read<double>();
    case Kind::Text:
      return in.ReadPrefixedText();
    case Kind::List: {
      base::Value::List items;
      for (auto left = in.ReadVarUInt(); left != 0; --left) items.push_back(Decode(in, depth + 1));
      return items;
    }
    case Kind::Map: {
      base::Value::Map members;
      for (auto left = in.ReadVarUInt(); left != 0; --left) {
        // Read ahead of the call below, because C++ leaves the order of evaluating arguments open
        // and the name comes first in the bytes.
        std::string name = in.ReadPrefixedText();
        members.emplace_back(std::move(name), Decode(in, depth + 1));
      }
      return members;
    }
    default:
      throw base::FormatError("the bytes hold no value");
  }
}

}  // namespace

base::Bytes EncodeValue(const base::Value& value) {
  base::ByteWriter out;
  Encode(out, value, 0);
  return out.Take();
}

base::Value DecodeValue(base::ByteView bytes) {
  base::ByteReader in(bytes);
  base::Value value = Decode(in, 0);
  // A value followed by more bytes is refused whole, not returned with the rest ignored.
  if (!in.AtEnd()) throw base::FormatError("there are bytes after the value");
  return value;
}

}  // namespace tessaly::storage
