#pragma once

#include <cstdint>

/// The codes of the built-in types in a class description. Lower codes are class ids. See FORMAT.md.
namespace tessaly::storage::type_code {

inline constexpr std::uint8_t kBool = 200;
inline constexpr std::uint8_t kByte = 201;
inline constexpr std::uint8_t kShort = 202;
inline constexpr std::uint8_t kUShort = 203;
inline constexpr std::uint8_t kInt = 204;
inline constexpr std::uint8_t kUInt = 205;
inline constexpr std::uint8_t kLong = 206;
inline constexpr std::uint8_t kULong = 207;
inline constexpr std::uint8_t kString = 208;
inline constexpr std::uint8_t kArray = 209;
inline constexpr std::uint8_t kList = 210;
inline constexpr std::uint8_t kDictionary = 211;
inline constexpr std::uint8_t kChar = 212;
inline constexpr std::uint8_t kFloat = 213;
inline constexpr std::uint8_t kEightBytes = 214;

constexpr bool IsDefaultType(std::uint8_t code) {
  return code >= kBool;
}

constexpr bool IsCollection(std::uint8_t code) {
  return code >= kArray && code <= kDictionary;
}

/// How many descriptors follow the code.
constexpr int PartCount(std::uint8_t code) {
  return code == kDictionary ? 2 : IsCollection(code) ? 1 : 0;
}

}  // namespace tessaly::storage::type_code
