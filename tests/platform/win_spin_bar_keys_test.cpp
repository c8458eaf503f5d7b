// The SCROLLBAR class as a spin bar (its two arrows scroll by a line), and the shift and control
// keys of each hand: GetAsyncKeyState and GetKeyState tell the left from the right, messages
// carry the shared key.
#include "tests/platform/win_test_util.h"

namespace win_spin_bar_keys_test_cases {

using namespace win;
using wintest::MakeTop;
using wintest::Received;

class SpinBarTest : public wintest::WinTest {};

// The scroll codes the parent got from the bar, in order.
std::vector<int> ScrollCodes(Hwnd parent, Msg message, Hwnd bar) {
  std::vector<int> codes;
  for (const auto& r : Received())
    if (r.hwnd == parent && r.msg == message && reinterpret_cast<Hwnd>(r.lp) == bar)
      codes.push_back(r.wp & 0xFFFF);
  return codes;
}

TEST_F(SpinBarTest, ArrowsSendLineUpAndLineDownThenTheEndOfTheScroll) {
  Hwnd parent = MakeTop(0, 0, 300, 200);
  Hwnd vertical = CreateWindowEx(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 100, 20, 16,
                                 40, parent, 1907, nullptr, nullptr);
  Hwnd horizontal = CreateWindowEx(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 100,
                                   40, 16, parent, 1908, nullptr, nullptr);
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  Pump();
  Received().clear();
  headless::Click(108, 25);  // upper arrow
  headless::Click(108, 55);  // lower arrow
  headless::Click(108, 55);
  Pump();
  EXPECT_EQ(ScrollCodes(parent, WM_VSCROLL, vertical),
            (std::vector<int>{SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN,
                              SB_ENDSCROLL}));
  headless::Click(15, 108);  // left arrow
  headless::Click(45, 108);  // right arrow
  Pump();
  EXPECT_EQ(ScrollCodes(parent, WM_HSCROLL, horizontal),
            (std::vector<int>{SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_TRUE(ScrollCodes(parent, WM_HSCROLL, vertical).empty());
  // The pressed arrow is drawn sunken and the bar paints without leaving an update behind.
  EXPECT_FALSE(GetUpdateRect(vertical, nullptr, false));
  EXPECT_EQ(GetClassName(vertical), "SCROLLBAR");
}

TEST_F(SpinBarTest, EachHandsShiftAndControlKeepTheirOwnStateAndSendTheSharedKey) {
  Hwnd a = MakeTop(0, 0, 100, 100);
  SetFocus(a);
  Pump();
  Received().clear();
  struct Step {
    int vk;
    bool down;
    bool lshift, rshift, shift, lcontrol, control;
  } steps[] = {
      {VK_LSHIFT, true, true, false, true, false, false},
      {VK_RSHIFT, true, true, true, true, false, false},
      {VK_LSHIFT, false, false, true, true, false, false},  // the right hand still holds it
      {VK_RSHIFT, false, false, false, false, false, false},
      {VK_LCONTROL, true, false, false, false, true, true},
      {VK_LCONTROL, false, false, false, false, false, false},
      {VK_SHIFT, true, true, false, true, false, false},  // a plain shift is the left hand's
      {VK_SHIFT, false, false, false, false, false, false},
      {VK_RCONTROL, true, false, false, false, false, true},
      {VK_RCONTROL, false, false, false, false, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.vk) + (s.down ? " down" : " up"));
    if (s.down)
      headless::KeyDown(s.vk);
    else
      headless::KeyUp(s.vk);
    auto down = [](int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; };
    EXPECT_EQ(down(VK_LSHIFT), s.lshift);
    EXPECT_EQ(down(VK_RSHIFT), s.rshift);
    EXPECT_EQ(down(VK_SHIFT), s.shift);
    EXPECT_EQ(down(VK_LCONTROL), s.lcontrol);
    EXPECT_EQ(down(VK_CONTROL), s.control);
    Pump();
    // The message-time state follows once the key message is taken.
    EXPECT_EQ((GetKeyState(VK_LSHIFT) & 0x8000) != 0, s.lshift);
    EXPECT_EQ((GetKeyState(VK_SHIFT) & 0x8000) != 0, s.shift);
  }
  int shift_downs = 0, sided = 0;
  for (const auto& r : Received()) {
    if (r.hwnd != a || (r.msg != WM_KEYDOWN && r.msg != WM_KEYUP)) continue;
    if (r.wp == VK_SHIFT && r.msg == WM_KEYDOWN) ++shift_downs;
    if (r.wp >= VK_LSHIFT && r.wp <= VK_RCONTROL) ++sided;
  }
  EXPECT_EQ(shift_downs, 3);
  EXPECT_EQ(sided, 0);  // messages carry VK_SHIFT and VK_CONTROL only
}

}  // namespace win_spin_bar_keys_test_cases
