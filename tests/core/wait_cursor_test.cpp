#include "core/wait_cursor.h"

#include <gtest/gtest.h>

#include "platform/win/win.h"

// A whole game read or written shows the hourglass, and the arrow comes back after it.
TEST(WaitCursor, ShowsTheSystemHourglassThenTheArrow) {
  const win::Hcursor wait = win::LoadCursor(nullptr, win::IDC_WAIT);
  const win::Hcursor arrow = win::LoadCursor(nullptr, win::IDC_ARROW);
  ASSERT_NE(wait, arrow);
  ShowWaitCursor();
  EXPECT_EQ(win::GetCursor(), wait);
  ShowArrowCursor();
  EXPECT_EQ(win::GetCursor(), arrow);
}
