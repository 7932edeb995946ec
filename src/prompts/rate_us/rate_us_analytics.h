#pragma once

#include <string>
#include <vector>

#include "prompts/rate_us/rules/rate_us_records.h"

/// The module's events. Every enumeration is sent by its names, so their spelling is fixed.
namespace tessaly::prompts::RateUsAnalytics {

enum class Events { rate_us_display, rate_us_failed, rate_us_action, game_handled_exception };
TESSALY_ENUM_NAMES(Events, rate_us_display, rate_us_failed, rate_us_action, game_handled_exception)

/// Our own window, or the store's dialog.
enum class Type { custom, standart };
TESSALY_ENUM_NAMES(Type, custom, standart)

/// The kind of level that was won.
enum class Placement { core, dc, liveops, todaysgoals, custom_2, custom_3 };
TESSALY_ENUM_NAMES(Placement, core, dc, liveops, todaysgoals, custom_2, custom_3)

/// Asked for by the rules, or forced.
enum class Reason { planned, extended };
TESSALY_ENUM_NAMES(Reason, planned, extended)

enum class PopupAction { yes, no };
TESSALY_ENUM_NAMES(PopupAction, yes, no)

enum class LocalizationFailedReason { read_exception, download_error };
TESSALY_ENUM_NAMES(LocalizationFailedReason, read_exception, download_error)

void SendDisplayEvent(int wins, Type type, Placement placement, Reason reason);
void SendFailedEvent(int wins, std::vector<RateFailedReason> reasons, Type type, Placement placement);
void SendActionEvent(int wins, Type type, PopupAction action, Placement placement);

void SendLocalizationReadFailedEvent(const std::string& resourceId);
void SendLocalizationDownloadFailedEvent(const std::string& resourceId);
void SendFontReadFailedEvent(const std::string& path);
void SendFontDownloadFailedEvent(const std::string& resourceId);

}  // namespace tessaly::prompts::RateUsAnalytics
