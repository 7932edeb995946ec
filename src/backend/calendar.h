#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/date_time.h"

namespace tessaly::backend {

struct Site;

/// One run of a timed feature's schedule, from `start` up to but not including `end`, both UTC. Everything that a
/// protocol says about it follows from it alone, so the same edition always gives the same reply.
struct Edition {
  /// 0 for the edition that begins at the calendar's epoch, negative for those before it.
  std::int64_t index = 0;
  base::DateTime start;
  base::DateTime end;
  /// The calendar's name, "-" and the index, such as "tn-42".
  std::string id;

  /// For whatever a protocol makes up about the edition, such as names and scores.
  std::uint64_t Seed() const;
  /// A version for replies about the edition: the newest of the stamps of the served files it is made of, or its start
  /// when it is made of none. It changes when one of those files does, and at no other time.
  base::DateTime UpdatedAt(std::span<const base::DateTime> stamps = {}) const;

  bool operator==(const Edition&) const = default;
};

/// Editions that follow one another without a gap from a fixed epoch: each a fixed number of days long, or a number of
/// calendar months from midnight UTC on the first of the epoch's month. Asked at any moment, it gives the edition that
/// holds it, so the game's clock, and with it "--now", moves every schedule built on it.
class Calendar {
 public:
  /// `days` of at least 1. Throws `ArgumentError` otherwise.
  static Calendar OfDays(std::string name, base::DateTime epoch, int days);
  /// `months` of at least 1. Throws `ArgumentError` otherwise.
  static Calendar OfMonths(std::string name, base::DateTime epoch, int months = 1);

  Edition At(base::DateTime time) const;
  /// At `Site::utcNow`.
  Edition Current(const Site& site) const;
  Edition Nth(std::int64_t index) const;

 private:
  Calendar(std::string name, base::DateTime epoch, int length, bool isInMonths);

  std::string _name;
  base::DateTime _epoch;
  int _length;
  bool _isInMonths;
};

}  // namespace tessaly::backend
