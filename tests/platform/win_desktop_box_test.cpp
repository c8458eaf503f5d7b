// A box owned by the desktop window (the disk's error box) belongs to no window of the program:
// it holds them all. While it is up it stays in front of every window, raised or clicked, and no
// window takes a click or a key; answered, each window takes input again, except one that took
// none before (held under a dialog of its own), and the window that was active is active again.
// A box asked for without an owner still holds only the window that was active.
#include <functional>
#include <vector>

#include "platform/win/system_boxes.h"
#include "platform/win/window_order_probe.h"
#include "tests/platform/win_test_util.h"

namespace wintest {
namespace win_desktop_box_test_cases {

class DesktopBoxTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    win::SetMessageBoxPolicy(nullptr);
    win::SetMessageBoxPresenter(win::ShowSystemMessageBox);
    frame_ = MakeTop(0, 0, 640, 480);
    tool_ = MakeTop(500, 300, 200, 150);  // a window of its own beside the frame, over it
    held_ = MakeTop(20, 20, 100, 80);     // one that a dialog of its own holds already
    win::EnableWindow(held_, false);
    win::SetActiveWindow(frame_);
    Pump();
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::SetMessageBoxPresenter(nullptr);
    WinTest::TearDown();
  }
  // The box on show: the topmost visible top-level window that is none of the test's own.
  win::Hwnd Box() const {
    for (win::Hwnd h = win::GetTopWindow(nullptr); h != nullptr;
         h = win::GetWindow(h, win::GW_HWNDNEXT))
      if (h != frame_ && h != tool_ && h != held_ && win::IsWindowVisible(h)) return h;
    return nullptr;
  }
  // Runs `steps` one at a time while the box is up (each when its loop has nothing left to do),
  // then shows the box and answers what it answered.
  int ShowWhile(win::Hwnd owner, std::vector<std::function<bool()>> steps) {
    size_t next = 0;
    win::headless::SetIdleScript([&] {
      if (next >= steps.size() || Box() == nullptr) return false;
      if (steps[next]()) ++next;
      return true;
    });
    const int answer = win::MessageBox(owner, "E:\\GData\\AUTOSAVE.VKG", "デイスクエラー",
                                       win::MB_ABORTRETRYIGNORE);
    win::headless::SetIdleScript(nullptr);
    EXPECT_EQ(next, steps.size()) << "every step ran while the box was up";
    return answer;
  }
  int Clicks(win::Hwnd h) const {
    return Count(h, win::WM_LBUTTONDOWN) + Count(h, win::WM_RBUTTONDOWN);
  }

  win::Hwnd frame_ = nullptr, tool_ = nullptr, held_ = nullptr;
};

TEST_F(DesktopBoxTest, ItStaysInFrontOfEveryWindowAndNoneTakesInputUntilItIsAnswered) {
  win::Hwnd box = nullptr;
  bool all_held = false, active = false, in_front_after_clicks = false,
       in_front_after_raises = false;
  const int answer = ShowWhile(
      win::GetDesktopWindow(),
      {
          [&] {
            box = Box();
            all_held = !win::IsWindowEnabled(frame_) && !win::IsWindowEnabled(tool_) &&
                       !win::IsWindowEnabled(held_);
            active = win::GetActiveWindow() == box;
            // A player clicks the frame and the window beside it, and types into the frame.
            win::headless::Click(300, 200);
            win::headless::Click(690, 310, win::input::Button::kRight);
            win::headless::PressKey('A');
            return true;
          },
          [&] {
            in_front_after_clicks =
                win::GetTopWindow(nullptr) == box && win::GetActiveWindow() == box;
            // The game raises its windows as it goes on under the box.
            win::BringWindowToTop(frame_);
            win::SetWindowPos(tool_, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
            return true;
          },
          [&] {
            in_front_after_raises =
                win::GetTopWindow(nullptr) == box && win::GetActiveWindow() == box;
            win::headless::PressKey(win::VK_RETURN);
            return true;
          },
      });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(answer, win::IDABORT) << "Return takes the first button";
  EXPECT_TRUE(all_held) << "every window of the program held under the box";
  EXPECT_TRUE(active) << "the keys go to the box";
  EXPECT_TRUE(in_front_after_clicks);
  EXPECT_TRUE(in_front_after_raises) << "raising a window does not cover the box";
  EXPECT_EQ(Clicks(frame_), 0);
  EXPECT_EQ(Clicks(tool_), 0);
  EXPECT_EQ(Count(frame_, win::WM_KEYDOWN) + Count(frame_, win::WM_CHAR), 0);
  // Answered: each window takes input again as before, and the frame is active again.
  EXPECT_TRUE(win::IsWindowEnabled(frame_));
  EXPECT_TRUE(win::IsWindowEnabled(tool_));
  EXPECT_FALSE(win::IsWindowEnabled(held_)) << "still held by its own dialog";
  EXPECT_EQ(win::GetActiveWindow(), frame_);
  win::headless::Click(300, 200);
  Pump();
  EXPECT_EQ(Clicks(frame_), 1);
}

// Without an owner the box comes over the active window, as before: that window takes no input,
// the others are left as they are.
TEST_F(DesktopBoxTest, ABoxWithoutAnOwnerHoldsOnlyTheActiveWindow) {
  bool frame_held = false, tool_free = false;
  ShowWhile(nullptr, {[&] {
              frame_held = !win::IsWindowEnabled(frame_);
              tool_free = win::IsWindowEnabled(tool_);
              win::headless::PressKey(win::VK_RETURN);
              return true;
            }});
  EXPECT_TRUE(frame_held);
  EXPECT_TRUE(tool_free);
  EXPECT_TRUE(win::IsWindowEnabled(frame_));
}

}  // namespace win_desktop_box_test_cases
}  // namespace wintest
