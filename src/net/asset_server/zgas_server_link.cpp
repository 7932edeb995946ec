#include "net/asset_server/zgas_server_link.h"

#include "net/http/backend_address.h"

namespace tessaly::net {

void ZGASServerLink::Describe(base::Fields& fields) {
  fields.Required("timeOut", _timeOut);
  fields.Optional("requestDelays", _requestDelays);
  fields.Optional("requestStartedTimeOutSeconds", _requestStartedTimeOutSeconds);
  fields.Optional("requestDoesntProgressTimeOutSeconds", _requestDoesntProgressTimeOutSeconds);
  fields.Optional("link", _link);
}

void ZGASServerLink::OnLoaded() {
  // The coordinator repeats the last delay for ever, so there has to be one.
  if (_requestDelays.empty()) throw base::FormatError("requestDelays must not be empty");
}

std::string ZGASServerLink::GetLink() const {
  return BackendAddress::Resolve(_link);
}

}  // namespace tessaly::net
