/*
 * Builds the reports for null records and for exceptions, both through one helper so that they
 * carry the same module and error labels.
 */
#include "base/errors.h"
#include "platform/analytics/module_report.h"
#include "storage/serializer/zor_serializer.h"

// The failure reports of `ZorSerializer`. Types and operations stand in for stack traces.

namespace tessaly::storage {
namespace {

void SendGameHandledException(const std::string& source, platform::OptionalText object, const std::string& message) {
  platform::BeginModuleReport("serializer", "1.4.0", source, "serialize_error")
      .AddParamIfNotNull("object", object)
      .AddParam("message", message)
      .Send(false, "SendGameHandledException");
}

}  // namespace

// This returns normally, so the caller of `CheckNullLogic` goes on to write a default record.
void ZorSerializer::LogNullRef(const std::type_info& type) {
  SendGameHandledException("[ZorSerializer] NullRef type: " + base::TypeName(type), {},
                           base::QualifiedTypeName(type) + "GeneratedClass::CheckNullLogic");
}

void ZorSerializer::LogException(const std::exception& error) {
  // `typeid` on the reference gives the object's actual class, not `std::exception`, because that
  // type is polymorphic.
  SendGameHandledException("[ZorSerializer] Exception:", error.what(), base::QualifiedTypeName(typeid(error)));
}

}  // namespace tessaly::storage
