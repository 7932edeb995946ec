/*
 * Answers text lookups from a table that belongs to one event, so a test can check both the texts
 * found and how often they were asked for.
 */
#pragma once

#include <map>
#include <string>

#include "events/toolkit/localization/event_translations.h"

namespace tessaly::test {

/// An event's texts from a table; keys of other events are missing.
class FakeTranslations final : public events::IEventTranslations {
 public:
  std::map<std::string, std::string, std::less<>> Texts;
  std::uint32_t EventType = 101;
  std::uint32_t EventId = 7;
  bool Arabic = false;
  bool Hindu = false;
  mutable int Lookups = 0;

  std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t eventType, std::uint32_t eventId,
                                            bool /*withFix*/, bool /*useGeneralAsFallback*/) const override {
    // Counted before the checks, so a lookup that finds nothing counts as well.
    ++Lookups;
    // Both must match: with the defaults, type 101 and id 8 get nothing even if the key is in the
    // table.
    if (eventType != EventType || eventId != EventId) return std::nullopt;
    const auto found = Texts.find(key);
    if (found == Texts.end()) return std::nullopt;
    return found->second;
  }
  bool IsArabic() const override { return Arabic; }
  bool UseHindu() const override { return Hindu; }
  std::shared_ptr<presentation::LocalizationControllerBase> ApplicationTexts() const override { return nullptr; }
};

}  // namespace tessaly::test
