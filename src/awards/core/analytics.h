/*
 * Pairs each analytics enum of the awards with a `TESSALY_ENUM_NAMES` list, and declares the
 * static operations that send the events, several of which take these enums as parameters. The
 * spelling of an enumerator is part of what is reported, so renaming one changes the data. The
 * lists repeat their enumerators by hand: a new one goes into both the enum and its list.
 */
#pragma once

#include <cstdint>

#include "base/enum_names.h"
#include "platform/analytics/analytics_value.h"

namespace tessaly::awards {

// The names of all of these are sent.
enum class AwardsAnalyticsEvents {
  g_awards_open,
  g_awards_action,
  awards_download_success,
  awards_download_error,
  awards_toast_show,
  game_handled_exception,
};
TESSALY_ENUM_NAMES(AwardsAnalyticsEvents, g_awards_open, g_awards_action, awards_download_success,
                   awards_download_error, awards_toast_show, game_handled_exception)

enum class AwardsActions { back, dc_calendar, retry };
TESSALY_ENUM_NAMES(AwardsActions, back, dc_calendar, retry)

enum class ToastType { offline, error };
TESSALY_ENUM_NAMES(ToastType, offline, error)

enum class AwardsLoadFailReason { server = 1, disk_space, config_error, content };
// The numbering starts at 1, so `server` is 1 and `content` is 4, and a zero-initialised reason
// equals none of them.
TESSALY_ENUM_NAMES(AwardsLoadFailReason, server, disk_space, config_error, content)

enum class GameHandledException {
  no_data,
  invalid_value,
  parse_error,
  serialize_error,
  no_file,
  read_exception,
  write_exception,
  download_error,
};
TESSALY_ENUM_NAMES(GameHandledException, no_data, invalid_value, parse_error, serialize_error, no_file, read_exception,
                   write_exception, download_error)

enum class MigrationExceptionMessage { no_awards, missing_awards, excess_awards, unknown_award };
TESSALY_ENUM_NAMES(MigrationExceptionMessage, no_awards, missing_awards, excess_awards, unknown_award)

/// The module's analytics events, one operation each.
struct Analytics {
  static void Open();
  static void Action(AwardsActions action);
  /// `diskSpace` is in bytes.
  static void DownloadSuccess(int eventUid, int time1S, std::int64_t diskSpace);
  static void DownloadError(int eventUid, AwardsLoadFailReason reason, std::string_view message, int time1s);
  static void ToastShow(ToastType type);
  // Callers with nothing to say about the object or the text leave out the last two arguments.
  static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                       platform::OptionalText obj = {}, platform::OptionalText message = {});
};

}  // namespace tessaly::awards
