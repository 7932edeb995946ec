/*
 * Keeps one table for the whole process, in which data's type names are looked up.
 */
#include "engine/scene/type_registry.h"

namespace tessaly::engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

void TypeRegistry::Insert(std::string name, Entry entry) {
  // `emplace` leaves an existing entry in place, so adding the same class again changes nothing,
  // and a different class under that name fails the comparison below.
  const auto& [knownName, known] = *_entries.emplace(std::move(name), entry).first;
  if (*known.type != *entry.type) throw base::ArgumentError("Two classes are registered as " + knownName);
}

}  // namespace tessaly::engine
