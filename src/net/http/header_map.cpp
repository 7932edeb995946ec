/*
 * Copies engine headers into an ordered map, where a repeated name keeps its last value, and
 * prints such maps for debugging.
 */
#include "net/http/header_map.h"

namespace tessaly::net {

std::string HeadersHelper::HeadersToString(const HeaderMap* headers) {
  if (!headers) return "null";
  std::string text;
  for (const auto& [name, value] : *headers) text += "|" + name + " : " + value + "| \n";
  return text;
}

HeaderMap ToHeaderMap(const engine::HttpHeaders& headers) {
  HeaderMap map;
  for (const auto& [name, value] : headers) map[name] = value;
  return map;
}

}  // namespace tessaly::net
