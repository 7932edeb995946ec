#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enum_names.h"

namespace tessaly::tournaments {

class ITournamentsWindows;
class TournamentEvent;
class TournamentsController;
struct TournamentAwardsPopUpSettings;

enum class PopUpType {
  CalibrationPassed = 0,
  EventEnded = 1,
  NoEvent = 2,
  NoInternet = 3,
  LeaderboardUpdateFail = 4,
  SmthWrong = 5
};
TESSALY_ENUM_NAMES(PopUpType, CalibrationPassed, EventEnded, NoEvent, NoInternet, LeaderboardUpdateFail, SmthWrong)

/// Shows one kind of pop-up for the current tournament. The UI controller calls it only for a current tournament
/// that is not silent, and only while the host gives a windows manager.
class PopUpTypeHandlerBase {
 public:
  /// Both must outlive the handler.
  PopUpTypeHandlerBase(TournamentsController& root, ITournamentsWindows& windows);
  virtual ~PopUpTypeHandlerBase() = default;

  /// True when it opened a pop-up.
  virtual bool ProceedPopUp(TournamentEvent& currentTournament) = 0;

 protected:
  TournamentsController& _root;
  ITournamentsWindows& _windows;
  int _sortingOrder = -1;
  bool _overrideSorting = false;
};

/// The pop-up that says calibration is over, once: its mark is cleared as it opens.
class CalibrationFinishedPopUpHandler final : public PopUpTypeHandlerBase {
 public:
  using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
  bool ProceedPopUp(TournamentEvent& currentTournament) override;
};

/// The end of a finished tournament: its award or awards, or "next time", or nothing, in which case the lifecycle
/// finishes the event at once.
class EventFinishedPopUpHandler final : public PopUpTypeHandlerBase {
 public:
  /// How long after the end a player who took part still hears "next time".
  static constexpr std::int64_t NextTimePopUpSkipInSeconds = 172800;

  using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
  bool ProceedPopUp(TournamentEvent& currentTournament) override;
  /// Whether `ProceedPopUp` would open a pop-up now, rather than finish the event: the one place that decides it, for
  /// the pop-up and for the banner that says the results are in.
  bool HasPopUpFor(const TournamentEvent& tournament) const;
  bool NeedShowNextTimePopUp(const TournamentEvent& tournament) const;
  /// One award page a medal, with page ids 0, 1, 2...; null pages without an installed bundle.
  TournamentAwardsPopUpSettings CreatSettingsForMultipleAchievements(TournamentEvent& tournament,
                                                                     std::vector<std::uint32_t> medals) const;

 private:
  void FinishEvent() const;
};

/// The host's generic pop-up with the tournaments' texts: "tournaments_ok" closes it, the support button also opens
/// the help centre. The three kinds below differ only in their texts.
class MessagePopUpHandler : public PopUpTypeHandlerBase {
 public:
  struct Texts {
    std::string titleKey, textKey, screenId;
    bool withSupport = false;
  };

  bool ProceedPopUp(TournamentEvent& currentTournament) override;

 protected:
  MessagePopUpHandler(TournamentsController& root, ITournamentsWindows& windows, Texts texts);

 private:
  Texts _texts;
};

/// No connection when a tournament screen was asked for.
class NoInternetPopUpHandler final : public MessagePopUpHandler {
 public:
  NoInternetPopUpHandler(TournamentsController& root, ITournamentsWindows& windows);
};

/// A refresh of the open leaderboards failed; the screen closes after it.
class LeaderboardUpdateFailPopUpHandler final : public MessagePopUpHandler {
 public:
  LeaderboardUpdateFailPopUpHandler(TournamentsController& root, ITournamentsWindows& windows);
};

/// The results are late or the tournament is gone, with a way to the help centre.
class SmthWrongPopUpHandler final : public MessagePopUpHandler {
 public:
  SmthWrongPopUpHandler(TournamentsController& root, ITournamentsWindows& windows);
};

}  // namespace tessaly::tournaments
