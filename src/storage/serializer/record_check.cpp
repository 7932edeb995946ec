/*
 * Turns an impossible stored value into a `DamagedRecordError` that names the record's type and
 * the field.
 */
#include "storage/serializer/record_check.h"

#include <string>

namespace tessaly::storage {

void RecordCheck::Fail(std::string_view field) const {
  throw DamagedRecordError("[Serializer] The stored " + base::TypeName(_record) + " holds an impossible " +
                           std::string(field));
}

}  // namespace tessaly::storage
