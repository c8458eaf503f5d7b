// The world of the shell's flow tests: the sample set generated into a program folder of the
// suite's own (cleaned of settings and saves before each test), the headless desktop on virtual
// time, and a script of steps that answers the modal boxes the way a player does, one step each
// time a loop has nothing left to do.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "campaign/system/settings_dialog.h"
#include "campaign/system/system_menu.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/av/sound.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog_log_probe.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "platform/win/window_order_probe.h"
#include "realfight/realfight_classes.h"
#include "resources/game_resources.h"
#include "shell/window_classes.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/campaign_player.h"
#include "tests/support/dialog_log.h"
#include "tests/support/game_state_reset.h"
#include "ui/message_box_dialog.h"

namespace flow_test {

constexpr uint64_t kVirtualTimeLimitMs = 10 * 60 * 1000;

// Steps run one at a time, each when a loop has nothing left to do. A step that answers false
// is taken as not done yet and asked again at the next idle moment.
class Steps {
 public:
  void Add(std::function<bool()> step) { steps_.push_back(std::move(step)); }
  bool RunNext() {
    if (steps_.empty() || running_) return false;  // a box the step opened waits on its own
    running_ = true;
    const bool done = steps_.front()();
    running_ = false;
    if (done) steps_.pop_front();
    return done;  // a step still waiting lets the clock run on
  }
  bool Empty() const { return steps_.empty(); }

 private:
  std::deque<std::function<bool()>> steps_;
  bool running_ = false;
};

class FlowWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = std::filesystem::temp_directory_path() / ("tz2_flow_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    generated_ = LinkBuiltSet();
    if (!generated_) {
      std::filesystem::remove_all(root_);
      const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
      generated_ = std::system((generator + " " + root_.string() + " > /dev/null").c_str()) == 0;
    }
  }
  // The set the build generated, without the programs, settings files, locks and saves found
  // beside it. Its files are linked where the file system allows it (the pictures of the ending
  // alone are 30 MB) and copied where it does not (the temporary folder on another file system,
  // a tmpfs often): tests only add, rename and remove files of their set, which leaves the
  // build's own as it is. False when a file can be neither linked nor copied, or the build made
  // no set: the set is then generated.
  static bool LinkBuiltSet() {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(TZ2_BINARY_DIR) / "bin";
    if (!fs::exists(built / "sampledata.stamp")) return false;
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) return false;
    bool links = true;  // until a link fails: then every file after it is copied
    for (auto it = fs::recursive_directory_iterator(built, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      std::error_code step;
      const fs::path relative = fs::relative(it->path(), built, step);
      if (step) return false;
      const std::string top = relative.begin()->string();
      if (top == "GData") {
        it.disable_recursion_pending();
        continue;
      }
      if (it->is_directory(step)) {
        fs::create_directories(root_ / relative, step);
        if (step) return false;
        continue;
      }
      const std::string ext = relative.extension().string();
      const bool program =
          (fs::status(it->path()).permissions() & fs::perms::owner_exec) != fs::perms::none;
      if (program || ext == ".INI" || ext == ".ini" || ext == ".lock" || ext == ".stamp") continue;
      if (links) {
        fs::create_hard_link(it->path(), root_ / relative, step);
        if (!step) continue;
        links = false;
        step.clear();
      }
      fs::copy_file(it->path(), root_ / relative, fs::copy_options::overwrite_existing, step);
      if (step) return false;
    }
    return !ec;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

  void SetUp() override {
    ASSERT_TRUE(generated_) << "the sample set could not be generated";
    std::filesystem::remove(root_ / "VKTZ2.INI");
    std::filesystem::remove_all(root_ / "GData");
    std::filesystem::create_directories(root_ / "GData");
    ArmRun();
  }
  void TearDown() override {
    if (resized_) win::SetDesktopSize(desktop_.cx, desktop_.cy);
    win::headless::SetIdleScript(nullptr);
    win::headless::Init();
    blocks_.reset();
  }

  // A new start of the game in the same program folder, on a desktop of the size given, as a
  // new process would have it: everything the last run left in memory put back. The desktop
  // gets its own size back when the test ends.
  void StartOn(int width, int height) {
    ResetGameState();
    win::ClearFileDialogLog();
    if (!resized_) desktop_ = win::GetDesktopSize();
    resized_ = true;
    win::SetDesktopSize(width, height);
    win::headless::Init();
    ArmRun();
  }

  // A run's clock, folder and answers: virtual time with its limit, the suite's program folder,
  // message boxes answered OK, and a new script of steps.
  void ArmRun() {
    win::headless::SetVirtualTimeLimit(kVirtualTimeLimitMs);
    os::SetProgramFolderOverride(root_.string() + "/");
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    steps_ = std::make_shared<Steps>();
    std::shared_ptr<Steps> steps = steps_;
    // The script's steps first (a step may look at a title before it is answered), then the
    // title player; the campaign's screens it has no step for are answered as a player would
    // (talks clicked through, the exercise clicked away, queued top-menu choices), and the
    // notices that come up are clicked away.
    std::shared_ptr<talk_test::CampaignAnswers> answers = answers_;
    win::headless::SetIdleScript([steps, answers] {
      return steps->RunNext() || campaign_player::Step() || answers->Step() ||
             dialog_log::ClickAwayANotice();
    });
  }

  // The program's start-up without its loop: resources, classes, folders, settings and the
  // frame (which asks for the title; the request waits in the queue).
  void StartFrame() {
    blocks_ = std::make_unique<GameBlocks>();
    RegisterGameResources();
    ASSERT_EQ(RegisterMainWindowClasses(), 1);
    ASSERT_NE(RegisterRealFightClasses(GetAppInstance()), 0);  // as WinMain does
    InitProgramFolder(nullptr);
    LoadSettings();
    frame_ = CreateMainFrame();
    SetFrameWindow(frame_);
    ASSERT_NE(frame_, nullptr);
  }

  // The frame without the title it asked for.
  void StartFrameWithoutTitle() {
    StartFrame();
    win::Message m;
    while (win::PeekMessage(&m, frame_, UM_GAME_FLOW, UM_GAME_FLOW, win::PM_REMOVE)) {}
  }

  // The next step of the script; a step that answers false is tried again later.
  void Then(std::function<void()> step) {
    steps_->Add([step] {
      step();
      return true;
    });
  }
  void ThenWhen(std::function<bool()> step) { steps_->Add(std::move(step)); }
  bool StepsDone() const { return steps_->Empty(); }

  // The dialog on show (the topmost visible dialog window).
  static win::Hwnd ShownDialog() {
    for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      if (win::GetClassName(h) == "#32770" && win::IsWindowVisible(h)) return h;
    return nullptr;
  }

  // The settings dialog is closed with a key once it shows (Enter OK, Escape Cancel).
  void ThenAnswerSettings(int vk) {
    ThenWhen([vk] {
      win::Hwnd d = ShownDialog();
      if (d == nullptr ||
          win::GetWindowLong(d, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(SettingsDlgProc))
        return false;
      win::headless::PressKey(vk);
      return true;
    });
  }

  // The system menu, left in its menu after a load it could not carry out, is closed by its
  // close button once the operator's greeting says the menu is there.
  void ThenCloseSystemMenuAfterItsGreeting() {
    auto heard_from = std::make_shared<size_t>(av::SoundPlayLog().size());
    ThenWhen([heard_from] {
      win::Hwnd d = ShownDialog();
      if (d == nullptr ||
          win::GetWindowLong(d, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(SystemMenuDlgProc))
        return false;
      bool greeted = false;
      for (size_t i = *heard_from; i < av::SoundPlayLog().size(); ++i) {
        const std::string& label = av::SoundPlayLog()[i].label;
        for (const char* voice : {"780.wav", "790.wav", "800.wav"})
          greeted = greeted || label.find(voice) != std::string::npos;
      }
      if (!greeted) return false;
      win::Point p{512 + 54, 424 + 18};
      win::ClientToScreen(d, &p);
      win::headless::Click(p.x, p.y);
      return true;
    });
  }

  // The confirmation box over the frame is answered with a key once it shows.
  void ThenAnswerFrameBox(int vk) {
    ThenWhen([vk] {
      win::Hwnd box = ShownDialog();
      if (box == nullptr || win::GetWindowOwner(box) != PeekFrameWindow()) return false;
      win::headless::PressKey(vk);
      return true;
    });
  }
  // Closes the game's message box on show with a click on its OK button.
  void ThenClickMessageBoxOk() {
    ThenWhen([] {
      win::Hwnd box = ShownDialog();
      if (box == nullptr) return false;
      win::Point p{kMessageButtonX + 20, kMessageButtonY + 10};
      win::ClientToScreen(box, &p);
      win::headless::Click(p.x, p.y);
      return true;
    });
  }

  static std::filesystem::path InSet(const std::string& name) { return root_ / name; }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static inline std::filesystem::path root_;
  static inline bool generated_ = false;
  std::unique_ptr<GameBlocks> blocks_;
  std::shared_ptr<Steps> steps_;
  std::shared_ptr<talk_test::CampaignAnswers> answers_ =
      std::make_shared<talk_test::CampaignAnswers>();
  win::Hwnd frame_ = nullptr;
  bool resized_ = false;  // StartOn changed the desktop's size
  win::Size desktop_{};   // the size it had before
};

}  // namespace flow_test
