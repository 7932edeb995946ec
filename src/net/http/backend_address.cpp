/*
 * Holds one process-wide address, which `Resolve` reads at each call: a link resolved before a
 * later `Set` keeps the earlier address.
 */
#include "net/http/backend_address.h"

#include "base/strings.h"

namespace tessaly::net {
namespace {

std::string currentAddress = "http://127.0.0.1:1";

}  // namespace

void BackendAddress::Set(std::string_view address) {
  currentAddress = base::TrimEnd(address, "/");
}

const std::string& BackendAddress::Get() {
  return currentAddress;
}

std::string BackendAddress::Resolve(std::string_view link) {
  return base::ReplaceAll(link, "{backend}", currentAddress);
}

}  // namespace tessaly::net
