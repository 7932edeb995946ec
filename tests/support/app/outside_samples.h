#pragma once

#include <string>

namespace tessaly::test {

// Texts that a server or a package may bring, written as escapes, as an editor would reorder the letters on screen:
// "Festival of lanterns" in Arabic, "Festival of lights" in Hebrew, and a Latin word before both.
inline const std::string kOutsideArabic =
    "\u0645\u0647\u0631\u062C\u0627\u0646 \u0627\u0644\u0641\u0648\u0627\u0646\u064A\u0633";
inline const std::string kOutsideHebrew = "\u05D7\u05D2 \u05D4\u05D0\u05D5\u05E8\u05D5\u05EA";
inline const std::string kOutsideMixed = "Spring " + kOutsideHebrew + " " + kOutsideArabic + " 2025";

/// `words` again and again, a megabyte of them.
inline std::string Megabyte(const std::string& words) {
  std::string text;
  while (text.size() < (1u << 20)) text += words + " ";
  return text;
}

}  // namespace tessaly::test
