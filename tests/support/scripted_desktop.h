// The headless desktop the modal-window tests share: started on virtual time with the resources
// registered, a program folder, its settings and a message-box policy that answers OK; a host
// window over the whole desktop; the game palette; and a script of steps that answers the modal
// loops the way a player does, each step run when the window system has nothing left to do.
// The box, menu and list worlds build on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data_paths.h"
#include "core/settings.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"

namespace scripted_desktop {

// The virtual clock's limit when no test sets one.
constexpr uint64_t kDefaultTimeLimitMs = 24ull * 3600 * 1000;

// Steps run one at a time, each when the window system has nothing left to do (so inside modal
// loops too).
class Steps {
 public:
  void Add(std::function<void()> step) { steps_.push_back(std::move(step)); }
  bool RunNext() {
    if (next_ >= steps_.size()) return false;
    steps_[next_++]();
    return true;
  }
  size_t Done() const { return next_; }

 private:
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

class ScriptedDesktop : public ::testing::Test {
 protected:
  // Starts the window system with the virtual clock limited, the game's resources registered and
  // the program folder (ending in '/') with its settings; message boxes answer OK.
  static void StartDesktop(uint64_t time_limit_ms, const std::string& program_folder) {
    win::headless::Init();
    win::headless::SetVirtualTimeLimit(time_limit_ms);
    win::ClearResources();
    RegisterGameResources();
    os::SetProgramFolderOverride(program_folder);
    InitProgramFolder(nullptr);
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    win::ClearMessageBoxLog();
  }
  // The sample set the build generated, as the program folder.
  static std::string SampleSetFolder() { return std::string(TZ2_BINARY_DIR) + "/bin/"; }

  // A visible pop-up of the class (registered here) over the whole desktop.
  static win::Hwnd CreateDesktopWindow(const char* class_name, const char* title, win::WndProc proc,
                                       gdi::Hbrush background) {
    win::WndClass wc;
    wc.lpfnWndProc = proc;
    wc.hbrBackground = background;
    wc.lpszClassName = class_name;
    win::RegisterClass(wc);
    const win::Size desktop = win::GetDesktopSize();
    return win::CreateWindow(class_name, title, win::WS_POPUP | win::WS_VISIBLE, 0, 0, desktop.cx,
                             desktop.cy, nullptr, nullptr, nullptr, nullptr);
  }

  // Loads the program folder's palette for the window.
  static void LoadProgramPalette(win::Hwnd w) {
    char palette[kPathBytes];
    LoadGamePalette(w, MakeProgramPath("palette.mbm", palette));
  }
  // Lets everything settle and starts the script; `first`, when given, is asked before each
  // step and runs instead of it when it acts.
  void StartScript(std::function<bool()> first = nullptr) {
    win::headless::RunUntilIdle();
    steps_ = std::make_shared<Steps>();
    std::shared_ptr<Steps> steps = steps_;
    if (first)
      win::headless::SetIdleScript([steps, first] { return first() || steps->RunNext(); });
    else
      win::headless::SetIdleScript([steps] { return steps->RunNext(); });
  }
  // Ends the script and gives the virtual clock its usual limit.
  static void StopScript() {
    win::headless::SetIdleScript(nullptr);
    win::headless::SetVirtualTimeLimit(kDefaultTimeLimitMs);
  }
  // Starts the window system afresh and forgets the message-box policy and the program folder.
  static void StopDesktop() {
    win::headless::Init();
    win::SetMessageBoxPolicy(nullptr);
    os::SetProgramFolderOverride("");
  }

  // The next step of the script.
  void Then(std::function<void()> step) { steps_->Add(std::move(step)); }
  size_t StepsDone() const { return steps_->Done(); }

  static win::Rect DesktopRectOf(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return r;
  }
  // A point of a window's client area on the desktop.
  static win::Point OnDesktop(win::Hwnd w, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(w, &p);
    return p;
  }
  static gdi::Surface Shot() { return win::CaptureDesktop(); }
  static gdi::ColorRef DesktopPixel(int x, int y) {
    return gdi::ReadPixel(win::ComposeDesktop(), x, y);
  }
  static std::string ShotPath(const std::string& name) {
    return std::string(TZ2_BINARY_DIR) + "/" + name + ".png";
  }

  std::shared_ptr<Steps> steps_;
};

}  // namespace scripted_desktop
