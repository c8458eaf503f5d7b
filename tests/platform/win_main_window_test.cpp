// The real window's caption: it is the program's main window's (the first captioned window
// without an owner that the program made and still has), whatever other such windows are made,
// shown, hidden or renamed after it, as the map's hidden developer window is with every
// operation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace win_main_window_test_cases {

using namespace win;

// A display that keeps every caption it is given for the real window.
class TitledBackend final : public Backend {
 public:
  explicit TitledBackend(std::vector<std::string>* titles) : titles_(titles) {}
  bool IsInteractive() const override { return false; }
  void PollEvents() override {}
  bool WaitEvents(uint64_t) override { return false; }
  void Present(const gdi::Surface&) override {}
  void SetTitle(std::string_view title) override { titles_->emplace_back(title); }

 private:
  std::vector<std::string>* titles_;
};

LResult Plain(Hwnd h, Msg m, WParam wp, LParam lp) { return DefWindowProc(h, m, wp, lp); }

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts on the headless platform the shared reset brings up: this one starts its
    // own display.
    ShutdownPlatform();
    StartPlatform(std::make_unique<TitledBackend>(&titles_), true);
    WndClass wc;
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "Plain";
    ASSERT_NE(RegisterClass(wc), 0);
  }
  void TearDown() override { ShutdownPlatform(); }

  static Hwnd Make(const char* caption, uint32_t style, Hwnd owner = nullptr) {
    return CreateWindowEx(0, "Plain", caption, style, 0, 0, 200, 100, owner, nullptr, nullptr,
                          nullptr);
  }
  std::string Title() const { return titles_.empty() ? "" : titles_.back(); }

  std::vector<std::string> titles_;
};

TEST_F(MainWindowTest, TheRealWindowKeepsTheFramesCaptionWhateverOtherWindowsDo) {
  const uint32_t framed = WS_OVERLAPPEDWINDOW;
  Hwnd frame = Make("Frame", framed | WS_VISIBLE);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(GetMainWindow(), frame);
  EXPECT_EQ(Title(), "Frame");

  // The developer's window made hidden with the map's windows, then shown and hidden from its
  // command and renamed; a captioned box over the frame; a captioned pop-up without an owner.
  Hwnd developer = Make("Developer", framed);
  ASSERT_NE(developer, nullptr);
  ShowWindow(developer, SW_SHOW);
  ShowWindow(developer, SW_HIDE);
  SetWindowText(developer, "Developer, renamed");
  Hwnd box = Make("Box", WS_POPUP | WS_CAPTION | WS_VISIBLE, frame);
  Hwnd popup = Make("Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE);
  Hwnd plain = Make("Uncaptioned", WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(GetMainWindow(), frame);
  EXPECT_EQ(Title(), "Frame");
  DestroyWindow(box);
  DestroyWindow(developer);
  DestroyWindow(plain);
  EXPECT_EQ(Title(), "Frame");

  // The frame's own caption changes the real window's.
  SetWindowText(frame, "Frame, renamed");
  EXPECT_EQ(Title(), "Frame, renamed");

  // Once the frame is gone, the next captioned window without an owner is the main one.
  DestroyWindow(frame);
  EXPECT_EQ(GetMainWindow(), popup);
  EXPECT_EQ(Title(), "Popup");
}

TEST_F(MainWindowTest, AWindowGoneBeforeTheFrameLeavesTheCaptionToTheFrame) {
  // A box of the start, without an owner, shown and answered before the frame is made.
  Hwnd box = Make("Start box", WS_POPUP | WS_CAPTION | WS_VISIBLE);
  EXPECT_EQ(Title(), "Start box");
  DestroyWindow(box);
  EXPECT_EQ(GetMainWindow(), nullptr);
  Hwnd frame = Make("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_EQ(GetMainWindow(), frame);
  EXPECT_EQ(Title(), "Frame");
}

}  // namespace win_main_window_test_cases
