#pragma once

namespace tessaly::daily_challenge {

/// A record that the month pager can show: how long its cell is along the scroll axis, in canvas units, and which cell
/// template shows it.
class ICellData {
 public:
  virtual ~ICellData() = default;
  virtual float GetCellSize() const = 0;
  virtual int GetTemplateId() const = 0;
};

}  // namespace tessaly::daily_challenge
