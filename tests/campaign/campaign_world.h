// The world of the campaign screens' tests: fresh game blocks, the headless desktop on virtual
// time at a chosen size, the sample set as the program folder (its pictures, palette, sounds and
// base data), a plain frame window over the desktop, and a script of steps run one at a time
// whenever a modal loop has nothing left to do; the campaign's screens the script has no step
// for are answered as a player would (tests/support/campaign_answers.h).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/desktop_sizes.h"

namespace campaign_test {

constexpr uint64_t kVirtualTimeLimitMs = 10 * 60 * 1000;
using test_sizes::kDesktopSizes;
using test_sizes::SizeName;
using test_sizes::SizeParamName;

inline win::LResult PlainFrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// Steps run one at a time, each when a loop has nothing left to do; a step that answers false is
// not done yet and is asked again at the next idle moment.
class Steps {
 public:
  void Add(std::function<bool()> step) { steps_.push_back(std::move(step)); }
  bool RunNext() {
    if (steps_.empty() || running_) return false;
    running_ = true;
    const bool done = steps_.front()();
    running_ = false;
    if (done) steps_.pop_front();
    return done;
  }
  bool Empty() const { return steps_.empty(); }

 private:
  std::deque<std::function<bool()>> steps_;
  bool running_ = false;
};

class CampaignWorld : public ::testing::Test {
 protected:
  void SetUp() override { StartAt({1024, 768}); }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::headless::Init();
    blocks_.reset();
  }

  // Starts the world on a desktop of the size (later starts go back to the default).
  void StartAt(const win::Size& desktop) {
    win::SetDesktopSize(desktop.cx, desktop.cy);
    win::headless::Init();
    blocks_ = std::make_unique<GameBlocks>();
    win::headless::SetVirtualTimeLimit(kVirtualTimeLimitMs);
    RegisterGameResources();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    win::WndClass wc;
    wc.lpfnWndProc = PlainFrameProc;
    wc.hbrBackground = gdi::GetStockObject(gdi::BLACK_BRUSH);
    wc.lpszClassName = "CampaignTestFrame";
    win::RegisterClass(wc);
    frame_ = win::CreateWindow("CampaignTestFrame", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                               desktop.cx, desktop.cy, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(frame_);
    char palette[kPathBytes];
    LoadGamePalette(frame_, MakeProgramPath("palette.mbm", palette));
    win::headless::RunUntilIdle();
    steps_ = std::make_shared<Steps>();
    std::shared_ptr<Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([steps, answers] { return steps->RunNext() || answers->Step(); });
  }

  // The next step of the script (done at once), and one that waits until it says it is done.
  void Then(std::function<void()> step) {
    steps_->Add([step] {
      step();
      return true;
    });
  }
  void ThenWhen(std::function<bool()> step) { steps_->Add(std::move(step)); }
  bool StepsDone() const { return steps_->Empty(); }

  static win::Hwnd ShownDialog() { return talk_test::CampaignAnswers::ShownDialog(); }
  static win::DlgProc ProcOf(win::Hwnd dialog) {
    return reinterpret_cast<win::DlgProc>(win::GetWindowLong(dialog, win::DWL_DLGPROC));
  }
  // The shown dialog when it runs that procedure, else null.
  static win::Hwnd ShownWith(win::DlgProc proc) {
    win::Hwnd d = ShownDialog();
    return d != nullptr && ProcOf(d) == proc ? d : nullptr;
  }
  static win::Rect RectOf(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return r;
  }
  // Mouse input at a point of a window's client area.
  static win::Point OnDesktop(win::Hwnd w, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(w, &p);
    return p;
  }
  static void ClickAt(win::Hwnd w, int x, int y, win::input::Button b = win::input::Button::kLeft) {
    const win::Point p = OnDesktop(w, x, y);
    win::headless::Click(p.x, p.y, b);
  }
  static void MoveTo(win::Hwnd w, int x, int y) {
    const win::Point p = OnDesktop(w, x, y);
    win::headless::MoveMouse(p.x, p.y);
  }
  static gdi::Surface Shot() { return win::CaptureDesktop(); }

  std::unique_ptr<GameBlocks> blocks_;
  std::shared_ptr<Steps> steps_;
  std::shared_ptr<talk_test::CampaignAnswers> answers_ =
      std::make_shared<talk_test::CampaignAnswers>();
  win::Hwnd frame_ = nullptr;
};

}  // namespace campaign_test
