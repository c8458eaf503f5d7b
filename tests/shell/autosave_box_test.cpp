// The disk's error box of the automatic save at a turn's start, on the sample hot-seat game, with
// the layer's real box: the saves' folder takes no file (a folder in the temporary file's place,
// as a read-only folder refuses it) or the disk is full (a file-size limit, as on a full disk).
// While the box is up it is in front of every window, raised or not, and names the autosave; the
// map and the menu bar take no click. Abort and Ignore leave the old autosave as it was; Retry
// once the disk takes the file again leaves an autosave that loads. The manual save's box holds
// the system menu it was raised from the same way, which is back once the box is answered.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "campaign/system/system_menu.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/window_registry.h"
#include "info/info_launchers.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/system_boxes.h"
#include "platform/win/window_order_probe.h"
#include "rules/turn_sequence.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace flow_test {
namespace autosave_box_test_cases {

namespace fs = std::filesystem;

// What the disk does to the autosave.
enum class Fault { kReadOnly, kFull };
// How the player answers its box.
enum class Answer { kAbort, kIgnore, kRetryOnceWritable };

// The clicks that reach a window, counted by a procedure put in front of its own.
struct ClickCount {
  win::WndProc proc = nullptr;
  int clicks = 0;
};
ClickCount g_map_clicks, g_bar_clicks;
win::LResult Counted(ClickCount& count, win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_LBUTTONDOWN || m == win::WM_RBUTTONDOWN) ++count.clicks;
  return win::CallWindowProc(count.proc, h, m, wp, lp);
}
win::LResult MapProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return Counted(g_map_clicks, h, m, wp, lp);
}
win::LResult BarProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return Counted(g_bar_clicks, h, m, wp, lp);
}
void CountClicks(win::Hwnd h, ClickCount& count, win::WndProc proc) {
  count = {reinterpret_cast<win::WndProc>(win::GetWindowLong(h, win::GWL_WNDPROC)), 0};
  win::SetWindowLong(h, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(proc));
}

// The layer's disk-error box on show; null when none is up.
win::Hwnd DiskBox() {
  for (const win::DialogCall& call : win::DialogLog())
    if (call.open && call.template_id < 0 && call.title == "デイスクエラー" &&
        call.dialog != nullptr && win::IsWindowVisible(call.dialog))
      return call.dialog;
  return nullptr;
}
// The middle of a window on the desktop.
win::Point Middle(win::Hwnd h) {
  win::Rect r;
  win::GetWindowRect(h, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
// What the box held while it was up.
struct Held {
  bool seen = false;
  std::string text;
  bool frame_disabled = false, active = false, in_front = false, in_front_after_raise = false;
};

class AutoSaveBoxTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    // Every box is the real one, shown and run until it is answered.
    win::SetMessageBoxPolicy(
        [](const win::MessageBoxCall& call) { return win::ShowSystemMessageBox(call); });
    std::shared_ptr<Steps> steps = steps_;
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([steps, answers] {
      return steps->RunNext() || answers->Step() || dialog_log::ClickAwayANotice();
    });
    autosave_ = InSet("GData/AUTOSAVE.VKG");
    fs::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName,
                  InSet(std::string("GData/") + hotseat::kFileName),
                  fs::copy_options::overwrite_existing);
    // The autosave of an earlier turn, which a failed write must leave as it is.
    std::ofstream(autosave_, std::ios::binary) << "the autosave of an earlier turn";
    StartFrameWithoutTitle();
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    LiftFileSizeLimit();
    fs::remove_all(autosave_.string() + ".tmp");
    FlowWorld::TearDown();
  }
  void LoadHotSeat() {
    SetChosenFile(InSet(std::string("GData/") + hotseat::kFileName).string().c_str());
    ASSERT_EQ(LoadSavedGame(), 1);
    win::headless::RunFor(100);
    ASSERT_EQ(Scenario().GetTurn(), 1);
  }
  // The disk takes no more than a few kilobytes of any file, as a full disk: a write past them
  // fails (the signal such a write raises is ignored, as the game's writes expect an error).
  void LimitFileSize() {
    getrlimit(RLIMIT_FSIZE, &limit_before_);
    handler_before_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit_before_;
    small.rlim_cur = 64 * 1024;
    limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  void LiftFileSizeLimit() {
    if (!limited_) return;
    setrlimit(RLIMIT_FSIZE, &limit_before_);
    std::signal(SIGXFSZ, handler_before_);
    limited_ = false;
  }
  void Break(Fault fault) {
    if (fault == Fault::kReadOnly)
      fs::create_directories(autosave_.string() + ".tmp");
    else
      LimitFileSize();
  }
  void Mend(Fault fault) {
    if (fault == Fault::kReadOnly)
      fs::remove_all(autosave_.string() + ".tmp");
    else
      LiftFileSizeLimit();
  }

  // A step for the box once it is up: what it holds is noted, a player's clicks on the map and
  // the menu bar and the game's raise of its frame are tried under it, then `answer` answers it.
  void ThenHoldAndAnswer(Held* held, std::function<void(win::Hwnd)> answer) {
    ThenWhen([held] {
      win::Hwnd box = DiskBox();
      if (box == nullptr) return false;
      held->seen = true;
      held->text = win::GetWindowTextString(win::GetDlgItem(box, 100));
      held->frame_disabled = !win::IsWindowEnabled(PeekFrameWindow());
      held->active = win::GetActiveWindow() == box;
      // The map's top left corner, away from the box in the middle of the screen.
      win::Rect map;
      win::GetWindowRect(win::GetDlgItem(GetMapViewWindow(), 5000), &map);
      win::headless::Click(map.left + 60, map.top + 60);
      win::headless::Click(map.left + 60, map.top + 60, win::input::Button::kRight);
      win::Rect bar;
      win::GetWindowRect(GetMenuBarWindow(), &bar);
      win::headless::Click(bar.left + 30, bar.top + 10);  // the first title of the bar
      return true;
    });
    ThenWhen([held] {
      win::Hwnd box = DiskBox();
      held->in_front = win::GetTopWindow(nullptr) == box && win::GetActiveWindow() == box;
      win::BringWindowToTop(PeekFrameWindow());
      return true;
    });
    ThenWhen([held, answer] {
      win::Hwnd box = DiskBox();
      held->in_front_after_raise = win::GetTopWindow(nullptr) == box;
      answer(box);
      return true;
    });
  }
  // The box answered with a click on the button of `id`, as a player answers it.
  static void ClickButton(win::Hwnd box, int id) {
    const win::Point p = Middle(win::GetDlgItem(box, id));
    win::headless::Click(p.x, p.y);
  }

  fs::path autosave_;
  struct rlimit limit_before_ {};
  void (*handler_before_)(int) = SIG_DFL;
  bool limited_ = false;
};

struct Case {
  const char* name;
  Fault fault;
  Answer answer;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AutoSaveBoxCase : public AutoSaveBoxTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AutoSaveBoxCase, HoldsEveryWindowUntilAnsweredAndLeavesTheAutosaveWholeOrAsItWas) {
  const Case& c = GetParam();
  LoadHotSeat();
  ASSERT_FALSE(HasFatalFailure());
  CountClicks(win::GetDlgItem(GetMapViewWindow(), 5000), g_map_clicks, MapProc);
  CountClicks(GetMenuBarWindow(), g_bar_clicks, BarProc);
  const std::string old = ReadFile(autosave_);
  Held held;
  ThenHoldAndAnswer(&held, [this, c](win::Hwnd box) {
    switch (c.answer) {
      case Answer::kAbort:
        win::headless::PressKey(win::VK_RETURN);
        break;  // the first button
      case Answer::kIgnore:
        ClickButton(box, win::IDIGNORE);
        break;
      case Answer::kRetryOnceWritable:
        Mend(c.fault);
        ClickButton(box, win::IDRETRY);
        break;
    }
  });
  // Country 1 to country 4 in turn 1, then country 4 to country 1: turn 2 starts with its save.
  ASSERT_EQ(EndTurn(), 1);
  Break(c.fault);
  ASSERT_EQ(EndTurn(), 1);
  Mend(c.fault);
  win::headless::RunFor(100);

  EXPECT_TRUE(StepsDone());
  ASSERT_TRUE(held.seen) << "the autosave's box came up";
  char path[kPathBytes];
  if (c.fault == Fault::kReadOnly)
    EXPECT_EQ(held.text, MakeCGamePath("AUTOSAVE.VKG", path)) << "named as saved";
  else
    EXPECT_EQ(held.text, "書き込みエラー");
  EXPECT_TRUE(held.frame_disabled);
  EXPECT_TRUE(held.active) << "the keys go to the box";
  EXPECT_TRUE(held.in_front);
  EXPECT_TRUE(held.in_front_after_raise) << "the frame raised does not cover the box";
  EXPECT_EQ(g_map_clicks.clicks, 0) << "the map took a click under the box";
  EXPECT_EQ(g_bar_clicks.clicks, 0) << "the menu bar took a click under the box";
  EXPECT_EQ(win::MessageBoxLog().size(), 1u) << "one box, and no second save's";
  // The game goes on in turn 2, the frame taking input again.
  EXPECT_EQ(Scenario().GetTurn(), 2);
  EXPECT_EQ(GetCurrentCountry(), hotseat::kFirst);
  EXPECT_TRUE(win::IsWindowEnabled(PeekFrameWindow()));
  EXPECT_FALSE(fs::exists(autosave_.string() + ".tmp")) << "no temporary file left";
  if (c.answer != Answer::kRetryOnceWritable) {
    EXPECT_EQ(ReadFile(autosave_), old) << "the old autosave as it was";
    return;
  }
  ASSERT_EQ(fs::file_size(autosave_), 626836u);
  ASSERT_EQ(ReadDataFile(DATA_KIND_SAVE, autosave_.string().c_str()), 1) << "the autosave loads";
  EXPECT_EQ(Scenario().GetTurn(), 2);
  EXPECT_EQ(Scenario().GetCurrentCountry(), hotseat::kFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AutoSaveBoxCase,
    ::testing::Values(Case{"ReadOnly_Abort", Fault::kReadOnly, Answer::kAbort},
                      Case{"ReadOnly_Ignore", Fault::kReadOnly, Answer::kIgnore},
                      Case{"ReadOnly_RetryOnceWritable", Fault::kReadOnly,
                           Answer::kRetryOnceWritable},
                      Case{"Full_Abort", Fault::kFull, Answer::kAbort},
                      Case{"Full_RetryOnceFreed", Fault::kFull, Answer::kRetryOnceWritable}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The manual save from the system menu on a full disk: the box holds the menu it came from (a
// click on the menu does nothing), and once it is answered the menu takes input again over the
// frame, which the menu still holds.
TEST_F(AutoSaveBoxTest, TheManualSavesBoxHoldsItsMenuWhichIsBackOnceAnswered) {
  LoadHotSeat();
  ASSERT_FALSE(HasFatalFailure());
  bool seen = false, menu_held = false, menu_back = false, frame_still_held = false;
  ThenWhen([&] {
    win::Hwnd box = DiskBox();
    if (box == nullptr) return false;
    seen = true;
    win::Hwnd menu = GetSystemMenuWindow();
    menu_held = menu != nullptr && !win::IsWindowEnabled(menu) && win::GetTopWindow(nullptr) == box;
    LiftFileSizeLimit();
    win::headless::PressKey(win::VK_RETURN);  // Abort
    return true;
  });
  ThenWhen([&] {
    win::Hwnd menu = GetSystemMenuWindow();
    if (DiskBox() != nullptr || menu == nullptr) return false;
    menu_back = win::IsWindowEnabled(menu) && win::GetActiveWindow() == menu;
    frame_still_held = !win::IsWindowEnabled(PeekFrameWindow());
    return true;
  });
  win::headless::PlayFileDialog({win::headless::FileDialogAction::Ok()});
  LimitFileSize();
  ShowSystemMenu(frame_, SYSTEM_MENU_SAVE);
  LiftFileSizeLimit();
  SetSystemMenuMode(SYSTEM_MENU_MENU);
  EXPECT_TRUE(seen) << "the save's box came up";
  EXPECT_TRUE(menu_held);
  EXPECT_TRUE(menu_back) << "the menu takes input again";
  EXPECT_TRUE(frame_still_held) << "under the menu";
  EXPECT_TRUE(StepsDone());
}

}  // namespace autosave_box_test_cases
}  // namespace flow_test
