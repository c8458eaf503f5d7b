// A window owned by a topmost window is topmost too, as on Windows: a box opened over a topmost
// dialog comes in front of it and takes the clicks.
#include "tests/platform/win_test_util.h"

namespace wintest {
namespace win_owned_topmost_test_cases {

using OwnedTopmostTest = WinTest;

TEST_F(OwnedTopmostTest, AWindowOwnedByATopmostOneComesInFrontOfIt) {
  win::Hwnd dialog = MakeTop(100, 100, 300, 200);
  win::SetWindowPos(dialog, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
  win::Hwnd plain = MakeTop(0, 0, 50, 50);
  win::Hwnd box = MakeTop(150, 150, 100, 50, win::WS_POPUP | win::WS_VISIBLE, "Probe", dialog);
  EXPECT_TRUE(win::GetWindowLong(box, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
  EXPECT_FALSE(win::GetWindowLong(plain, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
  EXPECT_EQ(win::WindowFromPoint(win::Point{200, 170}), box)
      << "the owned box, not the dialog under it";
  win::Hwnd other = MakeTop(150, 150, 100, 50, win::WS_POPUP | win::WS_VISIBLE, "Probe", plain);
  EXPECT_FALSE(win::GetWindowLong(other, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST)
      << "an ordinary owner";
}

}  // namespace win_owned_topmost_test_cases
}  // namespace wintest
