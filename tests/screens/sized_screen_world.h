// The screen world at one of the three desktop sizes every screen is checked at, as a test
// parameter.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/field.h"
#include "model/commander.h"
#include "platform/win/desktop.h"
#include "platform/win/win_types.h"
#include "tests/rules/screen_world.h"
#include "tests/support/desktop_sizes.h"

namespace screens_test {

using test_sizes::kDesktopSizes;
using test_sizes::SizeName;
using test_sizes::SizeParamName;

class SizedScreenWorld : public screen_test::ScreenWorld {
 protected:
  // Starts the screen world on a desktop of the size (later starts of the window system go
  // back to TZ2_SCREEN or the default).
  void StartAt(const win::Size& desktop) {
    win::SetDesktopSize(desktop.cx, desktop.cy);
    ScreenWorld::SetUp();
    ASSERT_EQ(win::GetDesktopSize(), desktop);
  }
  static void SetBirth(int commander, int year, int month, int day) {
    uint8_t* row = GetCommanderBlock() + commander * CommanderRecord::kSize;
    model::SetU16(row, CommanderRecord::kBirthYear, static_cast<uint16_t>(year));
    model::SetU16(row, CommanderRecord::kBirthMonth, static_cast<uint16_t>(month));
    model::SetU16(row, CommanderRecord::kBirthDay, static_cast<uint16_t>(day));
  }
};

}  // namespace screens_test

namespace plat {
// Desktop sizes read "640x480" in the messages of failed tests.
inline void PrintTo(const Size& s, std::ostream* os) { *os << screens_test::SizeName(s); }
}  // namespace plat
