// Starting the window system by name: every backend is registered the same way, a backend
// brings its own audio output for as long as it runs, a start that cannot be made answers
// false with its message instead of stopping the program, and only the start a test's script
// drives keeps the logs of what was shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/av/audio_backend.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/flash_window_log_probe.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/popup_menu_log_probe.h"
#include "platform/win/win.h"

namespace backend_registry_test_cases {

using namespace win;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A display that brings an audio output of its own (a fresh silent one, known by its address).
class LoudBackend final : public Backend {
 public:
  explicit LoudBackend(av::AudioBackend** made) : made_(made) {}
  bool IsInteractive() const override { return false; }
  void PollEvents() override {}
  bool WaitEvents(uint64_t) override { return false; }
  void Present(const gdi::Surface&) override {}
  std::unique_ptr<av::AudioBackend> MakeAudio() override {
    std::unique_ptr<av::AudioBackend> audio = av::MakeHeadlessAudioBackend();
    *made_ = audio.get();
    return audio;
  }

 private:
  av::AudioBackend** made_;
};

// A display that says when it is torn down.
class TellingBackend final : public Backend {
 public:
  ~TellingBackend() override { std::fputs("display torn down\n", stderr); }
  bool IsInteractive() const override { return false; }
  void PollEvents() override {}
  bool WaitEvents(uint64_t) override { return false; }
  void Present(const gdi::Surface&) override {}
};

class BackendRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts on the headless platform the shared reset brings up: these start their own.
    ShutdownPlatform();
    RegisterHeadlessBackend();
    RegisterBackendFactory("loud", [this] { return std::make_unique<LoudBackend>(&made_); });
    RegisterBackendFactory("broken", []() -> std::unique_ptr<Backend> { return nullptr; });
  }
  void TearDown() override {
    ShutdownPlatform();
    av::SetAudioBackend(nullptr);
  }
  // InitPlatform with the given TZ2_BACKEND and TZ2_SCREEN; its messages land in `errors_`.
  bool Init(const char* backend, const char* screen = nullptr) {
    ScopedEnv b("TZ2_BACKEND", backend), s("TZ2_SCREEN", screen);
    testing::internal::CaptureStderr();
    bool ok = InitPlatform();
    errors_ = testing::internal::GetCapturedStderr();
    return ok;
  }

  av::AudioBackend* made_ = nullptr;
  std::string errors_;
};

TEST_F(BackendRegistryTest, TheHeadlessBackendStartsByItsNameLikeAnyOther) {
  ASSERT_TRUE(Init("headless"));
  EXPECT_TRUE(IsPlatformStarted());
  EXPECT_TRUE(GetBackend()->UsesVirtualClock());
  EXPECT_FALSE(GetBackend()->IsInteractive());
  EXPECT_EQ(errors_, "");
}

// The smallest screen every layout is made for, and the largest, start on the size asked for.
TEST_F(BackendRegistryTest, TheSmallestAndTheLargestScreenStart) {
  for (auto [text, w, h] : {std::tuple{"640x480", 640, 480}, std::tuple{"4096x4096", 4096, 4096}}) {
    ASSERT_TRUE(Init("headless", text)) << text << ": " << errors_;
    EXPECT_EQ(GetDesktopSize().cx, w) << text;
    EXPECT_EQ(GetDesktopSize().cy, h) << text;
    ShutdownPlatform();
  }
}

TEST_F(BackendRegistryTest, ABackendBringsItsAudioUntilThePlatformShutsDown) {
  ASSERT_TRUE(Init("loud"));
  ASSERT_NE(made_, nullptr);
  EXPECT_EQ(&av::CurrentAudioBackend(), made_);
  ShutdownPlatform();
  EXPECT_NE(&av::CurrentAudioBackend(), made_);
  EXPECT_STREQ(av::CurrentAudioBackend().Name(), "headless");
}

TEST_F(BackendRegistryTest, ABackendWithoutAudioLeavesTheAudioOutputAsItIs) {
  av::SetAudioBackend(av::MakeHeadlessAudioBackend());
  av::AudioBackend* before = &av::CurrentAudioBackend();
  ASSERT_TRUE(Init("headless"));
  EXPECT_EQ(&av::CurrentAudioBackend(), before);
  ShutdownPlatform();
  EXPECT_EQ(&av::CurrentAudioBackend(), before);
}

TEST_F(BackendRegistryTest, TheBackendIsTornDownByTheShutdownAndNeverByExitHandlers) {
  EXPECT_EXIT(
      {
        StartPlatform(std::make_unique<TellingBackend>(), true);
        ShutdownPlatform();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::HasSubstr("display torn down"));
  EXPECT_EXIT(
      {
        StartPlatform(std::make_unique<TellingBackend>(), true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("display torn down")));
}

// A dialog whose one-second timer ticks for ever and never ends it, as the title's music keeps
// the clock going while the title waits for a choice.
intptr_t TicksForEver(Hwnd dlg, Msg m, WParam, LParam) {
  if (m == WM_INITDIALOG) SetTimer(dlg, 1, 1000, nullptr);
  return m == WM_INITDIALOG ? 1 : 0;
}

DialogTemplate PlainBox() {
  DialogTemplate box;
  box.style = WS_POPUP;
  box.cx = 100;
  box.cy = 50;
  return box;
}

// The program started with TZ2_BACKEND=headless has no script: a wait that only its timers feed
// ends, once it would run past the time limit, as one for which nothing can arrive (the program
// ends with code 1 and says so) instead of stopping loudly as a test's endless loop does.
TEST_F(BackendRegistryTest, StartedByNameAWaitOnlyTimersFeedEndsAsOneNothingCanArriveFor) {
  ASSERT_TRUE(Init("headless"));
  headless::SetVirtualTimeLimit(10'000);
  Hwnd w =
      CreateWindow("MDICLIENT", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  SetTimer(w, 1, 1000, nullptr);
  int ticks = 0;
  Message m;
  testing::internal::CaptureStderr();
  for (;;) {
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) ticks += m.message == WM_TIMER;
    if (!WaitMessage()) break;
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_GE(ticks, 9);
  EXPECT_LT(os::NowMilliseconds(), 11'000u);  // the tick past the limit is not waited for
  EXPECT_THAT(said, ::testing::HasSubstr("no script gives this program input"));
}

TEST_F(BackendRegistryTest, StartedByNameAModalDialogOnlyTimersFeedEndsTheProgramWithCode1) {
  EXPECT_EXIT(
      {
        ScopedEnv b("TZ2_BACKEND", "headless");
        InitPlatform();
        headless::SetVirtualTimeLimit(10'000);
        DialogBoxIndirectParam(nullptr, PlainBox(), nullptr, TicksForEver, 0);
      },
      ::testing::ExitedWithCode(1),
      ::testing::AllOf(::testing::HasSubstr("no script gives this program input"),
                       ::testing::HasSubstr("a modal dialog waits for input that can never come")));
}

intptr_t EndsAtOnce(Hwnd dlg, Msg m, WParam, LParam) {
  if (m == WM_INITDIALOG) EndDialog(dlg, 5);
  return m == WM_INITDIALOG ? 1 : 0;
}

// A dialog, a message box, a pop-up menu and a flash, each shown three times, as a long play shows
// them over and over: the window system logs them only for a test's script, which reads the logs
// back. A player's game (a backend started by its name) never reads them, and keeps none.
TEST_F(BackendRegistryTest, OnlyTheStartAScriptDrivesKeepsTheLogsOfWhatWasShown) {
  struct Case {
    const char* start;  // a backend's name for InitPlatform, or null for the tests' start
    bool kept;
  };
  for (const Case& c : {Case{"headless", false}, Case{"loud", false}, Case{nullptr, true}}) {
    SCOPED_TRACE(c.start != nullptr ? c.start : "the tests' start");
    if (c.start != nullptr) {
      ASSERT_TRUE(Init(c.start));
    } else {
      headless::Init();
    }
    EXPECT_EQ(CallLogsKept(), c.kept);
    ClearDialogLog();
    ClearMessageBoxLog();
    ClearPopupMenuLog();
    ClearFlashWindowLog();
    SetMessageBoxPolicy(AnswerAlways(IDOK));
    SetPopupMenuPolicy([](const PopupMenuCall&) { return 0; });
    Hwnd w =
        CreateWindow("MDICLIENT", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Hmenu menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 100, "item");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(DialogBoxIndirectParam(nullptr, PlainBox(), nullptr, EndsAtOnce, 0), 5);
      EXPECT_EQ(MessageBox(nullptr, "text", "caption", MB_OK), IDOK);
      TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, w, nullptr);
      FlashWindow(w, true);
    }
    DestroyMenu(menu);
    SetMessageBoxPolicy(nullptr);
    SetPopupMenuPolicy(nullptr);
    const size_t logged = c.kept ? 3 : 0;
    EXPECT_EQ(DialogLog().size(), logged);
    EXPECT_EQ(MessageBoxLog().size(), logged);
    EXPECT_EQ(PopupMenuLog().size(), logged);
    EXPECT_EQ(FlashWindowLog().size(), logged);
    EXPECT_TRUE(OpenDialogs().empty());
    ShutdownPlatform();
  }
}

// The backend the tests start scripts its input: there the same wait is a loop nobody ends.
TEST_F(BackendRegistryTest, StartedForAScriptAModalDialogOnlyTimersFeedStopsLoudly) {
  EXPECT_DEATH(
      {
        headless::Init();
        headless::SetVirtualTimeLimit(10'000);
        DialogBoxIndirectParam(nullptr, PlainBox(), nullptr, TicksForEver, 0);
      },
      "a loop that nothing ends");
}

struct Refusal {
  const char* name;
  const char* backend;
  const char* screen;
  const char* message;
};

class BackendRefusalTest : public BackendRegistryTest,
                           public ::testing::WithParamInterface<Refusal> {};

TEST_P(BackendRefusalTest, AStartThatCannotBeMadeAnswersFalseWithItsMessage) {
  const Refusal& r = GetParam();
  EXPECT_FALSE(Init(r.backend, r.screen));
  EXPECT_FALSE(IsPlatformStarted());
  EXPECT_NE(errors_.find(r.message), std::string::npos) << errors_;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, BackendRefusalTest,
    ::testing::Values(
        Refusal{"ScreenNotASize", "headless", "abc", "TZ2_SCREEN='abc' is not a screen size"},
        Refusal{"ScreenTooLarge", "headless", "5000x5000",
                "TZ2_SCREEN='5000x5000' is not a screen size"},
        Refusal{"ScreenTooSmall", "headless", "300x200",
                "TZ2_SCREEN='300x200' is not a screen size"},
        Refusal{"ScreenOfAQuarterVga", "headless", "320x240",
                "TZ2_SCREEN='320x240' is not a screen size"},
        Refusal{"ScreenOnePixelTooNarrow", "headless", "639x480",
                "TZ2_SCREEN='639x480' is not a screen size"},
        Refusal{"ScreenOnePixelTooLow", "headless", "640x479", "(640x480 to 4096x4096)"},
        Refusal{"ScreenWithATail", "headless", "800x600x",
                "TZ2_SCREEN='800x600x' is not a screen size"},
        Refusal{"UnknownBackend", "none", nullptr,
                "backend 'none' is not available (this program has: broken, headless, loud"},
        Refusal{"BackendThatCannotStart", "broken", nullptr, "backend 'broken' could not start"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace backend_registry_test_cases
