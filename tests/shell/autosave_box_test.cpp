// The disk's error box of the automatic save at a turn's start, on the sample hot-seat game, with
// the layer's real box: the saves' folder takes no file (a folder in the temporary file's place,
// as a read-only folder refuses it), the player marked the autosave read-only (chmod a-w), or the
// disk is full (a file-size limit, as on a full disk).
// While the box is up it is in front of every window, raised or not, and names the autosave; the
// map and the menu bar take no click. Abort and Ignore leave the old autosave as it was; Retry
// once the disk takes the file again leaves an autosave that loads. The manual save's box holds
// the system menu it was raised from the same way, which is back once the box is answered.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "ui/confirmation_box.h"

namespace flow_test {
namespace autosave_box_test_cases {

namespace fs = std::filesystem;

// What the disk does to the autosave.
enum class Fault { kReadOnly, kMarkedReadOnly, kFull };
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
    chmod(autosave_.c_str(), 0644);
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
    else if (fault == Fault::kMarkedReadOnly)
      chmod(autosave_.c_str(), 0444);
    else
      LimitFileSize();
  }
  void Mend(Fault fault) {
    if (fault == Fault::kReadOnly)
      fs::remove_all(autosave_.string() + ".tmp");
    else if (fault == Fault::kMarkedReadOnly)
      chmod(autosave_.c_str(), 0644);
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
  struct stat after_box {};
  stat(autosave_.c_str(), &after_box);
  Mend(c.fault);
  win::headless::RunFor(100);

  EXPECT_TRUE(StepsDone());
  ASSERT_TRUE(held.seen) << "the autosave's box came up";
  if (c.fault != Fault::kFull)  // named as saved, with one separator throughout
    EXPECT_EQ(held.text, std::string(GetProgramFolder()) + "GData/AUTOSAVE.VKG")
        << "named as saved";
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
    if (c.fault == Fault::kMarkedReadOnly) {
      EXPECT_EQ(after_box.st_mode & 0777, 0444u) << "still marked read-only";
    }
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
                      Case{"MarkedReadOnly_Abort", Fault::kMarkedReadOnly, Answer::kAbort},
                      Case{"MarkedReadOnly_Ignore", Fault::kMarkedReadOnly, Answer::kIgnore},
                      Case{"MarkedReadOnly_RetryOnceUnmarked", Fault::kMarkedReadOnly,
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

// The files written and removed in the set's folder and in GData, in the order the disk saw them.
class FolderEvents {
 public:
  FolderEvents(const fs::path& set, const fs::path& gdata)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const uint32_t what = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM;
    if (fd_ >= 0) {
      inotify_add_watch(fd_, set.c_str(), what);
      inotify_add_watch(fd_, gdata.c_str(), what);
    }
  }
  ~FolderEvents() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;
  bool Watching() const { return fd_ >= 0; }
  // Every event so far, each as "created NAME", "removed NAME" or "renamed to NAME".
  std::vector<std::string> Read() {
    alignas(struct inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const struct inotify_event*>(buffer + at);
        const std::string name = e->len > 0 ? e->name : "";
        if (e->mask & IN_CREATE) events_.push_back("created " + name);
        if (e->mask & IN_DELETE) events_.push_back("removed " + name);
        if (e->mask & IN_MOVED_TO) events_.push_back("renamed to " + name);
        if (e->mask & IN_MOVED_FROM) events_.push_back("renamed away " + name);
        at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
      }
    }
    return events_;
  }

 private:
  int fd_;
  std::vector<std::string> events_;
};
// The place of the first event in the list; the list's size when there is none.
size_t PlaceOf(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<size_t>(std::find(events.begin(), events.end(), event) - events.begin());
}

// How the game is closed while the automatic save's box of a full disk is up.
enum class CloseWay {
  kFromOutside,    // SIGTERM or Ctrl+C in the terminal: the forced close, without the question
  kCloseBoxOk,     // the window's close box, then OK to the question
  kCloseBoxCancel  // the window's close box, then Cancel: the game goes on
};
struct CloseCase {
  const char* name;
  CloseWay way;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AutoSaveBoxCloseCase : public AutoSaveBoxTest,
                             public ::testing::WithParamInterface<CloseCase> {};

// The close box clicked while the box is up: the closing question does not open behind the box
// to take its keys; Return answers the box, and only then the question comes, in front and
// taking the keys. Closed either way, the settings are written (the save's temporary file is
// gone before they are: on a full disk it holds the room they need), and the old autosave
// stays byte for byte.
TEST_P(AutoSaveBoxCloseCase, TheCloseWaitsForTheBoxOrGivesTheSaveUpBeforeWritingTheSettings) {
  const CloseCase& c = GetParam();
  LoadHotSeat();
  ASSERT_FALSE(HasFatalFailure());
  const std::string old = ReadFile(autosave_);
  fs::remove(InSet("VKTZ2.INI"));
  bool box_seen = false, question_behind = false, box_held_keys = false, question_in_front = false;
  ThenWhen([&] {
    if (DiskBox() == nullptr) return false;
    box_seen = true;
    // As the real window's close box and the quit of a signal post it.
    win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, c.way == CloseWay::kFromOutside ? 1 : 0, 0);
    return true;
  });
  if (c.way != CloseWay::kFromOutside) {
    ThenWhen([&] {
      win::Hwnd box = DiskBox();
      question_behind = dialog_log::Open(ConfirmDialogProc) != nullptr;
      box_held_keys =
          box != nullptr && win::GetActiveWindow() == box && win::GetTopWindow(nullptr) == box;
      LiftFileSizeLimit();
      win::headless::PressKey(win::VK_RETURN);  // meant for the box on show: Abort
      return true;
    });
    ThenWhen([&] {
      win::Hwnd question = dialog_log::Open(ConfirmDialogProc);
      if (question == nullptr || !win::IsWindowVisible(question)) return false;
      question_in_front = DiskBox() == nullptr && win::GetActiveWindow() == question;
      win::headless::PressKey(c.way == CloseWay::kCloseBoxOk ? win::VK_RETURN : win::VK_ESCAPE);
      return true;
    });
  }
  ASSERT_EQ(EndTurn(), 1);
  FolderEvents events(InSet(""), InSet("GData"));
  ASSERT_TRUE(events.Watching());
  LimitFileSize();
  EndTurn();
  LiftFileSizeLimit();
  win::headless::RunFor(200);

  EXPECT_TRUE(StepsDone());
  EXPECT_TRUE(box_seen) << "the autosave's box came up";
  EXPECT_EQ(ReadFile(autosave_), old) << "the old autosave as it was";
  EXPECT_FALSE(fs::exists(autosave_.string() + ".tmp")) << "no temporary file left";
  if (c.way != CloseWay::kFromOutside) {
    EXPECT_FALSE(question_behind) << "the closing question opened behind the box";
    EXPECT_TRUE(box_held_keys) << "the keys went to a window the player cannot see";
    EXPECT_TRUE(question_in_front) << "the question came once the box was answered";
  }
  if (c.way == CloseWay::kCloseBoxCancel) {
    EXPECT_NE(PeekFrameWindow(), nullptr) << "Cancel keeps the game";
    EXPECT_TRUE(win::IsWindowEnabled(PeekFrameWindow()));
    EXPECT_EQ(Scenario().GetTurn(), 2);
    return;
  }
  EXPECT_EQ(PeekFrameWindow(), nullptr) << "the game ended";
  ASSERT_TRUE(fs::exists(InSet("VKTZ2.INI"))) << "the settings were written";
  const std::vector<std::string> seen = events.Read();
  const size_t temp_gone = PlaceOf(seen, "removed AUTOSAVE.VKG.tmp");
  const size_t settings = PlaceOf(seen, "renamed to VKTZ2.INI");
  ASSERT_LT(temp_gone, seen.size()) << "the temporary file was removed";
  ASSERT_LT(settings, seen.size()) << "the settings were written";
  EXPECT_LT(temp_gone, settings)
      << "the settings written while the save still held its temporary file";
}

INSTANTIATE_TEST_SUITE_P(Closes, AutoSaveBoxCloseCase,
                         ::testing::Values(CloseCase{"FromOutside", CloseWay::kFromOutside},
                                           CloseCase{"CloseBoxOk", CloseWay::kCloseBoxOk},
                                           CloseCase{"CloseBoxCancel", CloseWay::kCloseBoxCancel}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace autosave_box_test_cases
}  // namespace flow_test
