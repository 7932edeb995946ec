/*
 * Names the tabs a bar can hold, and is the key that matches templates, buttons and reported
 * clicks.
 */
#pragma once

#include "base/enum_names.h"

namespace tessaly::ui {

enum class TabBarButtonType {
  Empty,
  Main,
  DailyChallenge,
  Statistic,
  CustomButton1,
  CustomButton2,
  CustomButton3,
  Meta,
  Me,
};
TESSALY_ENUM_NAMES(TabBarButtonType, Empty, Main, DailyChallenge, Statistic, CustomButton1, CustomButton2,
                   CustomButton3, Meta, Me)

}  // namespace tessaly::ui
