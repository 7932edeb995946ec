#include "base/errors.h"
#include "platform/analytics/zorvane_analytics.h"
#include "storage/serializer/zor_serializer.h"

// The failure reports of `ZorSerializer`. Types and operations stand in for stack traces.

namespace tessaly::storage {
namespace {

void SendGameHandledException(const std::string& source, platform::OptionalText object, const std::string& message) {
  platform::ZorvaneAnalytics::Create("game_handled_exception")
      .AddParam("module", "serializer")
      .AddParam("version", "1.4.0")
      .AddParam("source", source)
      .AddParam("reason", "serialize_error")
      .AddParamIfNotNull("object", object)
      .AddParam("message", message)
      .Send(false, "SendGameHandledException");
}

}  // namespace

void ZorSerializer::LogNullRef(const std::type_info& type) {
  SendGameHandledException("[ZorSerializer] NullRef type: " + base::TypeName(type), {},
                           base::QualifiedTypeName(type) + "GeneratedClass::CheckNullLogic");
}

void ZorSerializer::LogException(const std::exception& error) {
  SendGameHandledException("[ZorSerializer] Exception:", error.what(), base::QualifiedTypeName(typeid(error)));
}

}  // namespace tessaly::storage
