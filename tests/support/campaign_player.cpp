/*
 * Drives the campaign's dialogs by simulated clicks, at most one per Step. Step takes the topmost
 * visible dialog and picks a handler by its dialog procedure. The handlers share g_player, where a
 * window handle that differs from the remembered one marks a new screen. PlayTitle has to see a
 * title before PlayMenu handles its menu, because it sets the place in the sound log from which
 * the menu's mode is worked out.
 */
#include "platform/win/window_order_probe.h"
#include "tests/support/campaign_player.h"

#include <deque>
#include <string>

#include "campaign/commanders/commander_level_up.h"
#include "campaign/report/clear_report.h"
#include "campaign/title/title_parts.h"
#include "media/sound_effects.h"
#include "platform/av/sound.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"

namespace {

constexpr int kOpeningSound = 63;
constexpr int kTitleWipeSound = 52;
constexpr int kTitlePictureSound = 19;
constexpr uint64_t kWholeOpeningMs = 90 * 1000;

struct Player {
  std::deque<int> answers;
  std::vector<int> modes;
  win::Hwnd title = nullptr;  // the title dialog seen last
  uint64_t title_seen_at = 0;
  size_t sounds_at_start = 0;
  // Keeps PlayMenu from recording a second mode for the same title; PlayTitle clears it when a new
  // title comes up.
  bool mode_taken = false;
  win::Hwnd report = nullptr;    // the report seen last
  win::Hwnd level_up = nullptr;  // the level-up notice seen last
  int reports = 0;
  int level_ups = 0;
};
Player g_player;

win::Hwnd ShownDialog() {
  // The walk goes down the z-order from the top, so the dialog in front wins. "#32770" is the
  // window class of standard dialogs.
  for (win::Hwnd h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
    if (win::GetClassName(h) == "#32770" && win::IsWindowVisible(h)) return h;
  return nullptr;
}

bool HasProc(win::Hwnd dialog, win::DlgProc proc) {
  return win::GetWindowLong(dialog, win::DWL_DLGPROC) == reinterpret_cast<intptr_t>(proc);
}

// When the effect was played since the title opened; 0 when it was not.
uint64_t HeardAt(int effect) {
  const std::vector<av::SoundPlayRecord>& log = av::SoundPlayLog();
  const std::string name = GetSoundEffectName(effect);
  // Entries before sounds_at_start belong to earlier screens. A label matches when it ends with
  // the effect's name, whatever stands before it. The 1 added to the time keeps a sound played at
  // 0 ms apart from the 0 that means not heard.
  for (size_t i = g_player.sounds_at_start; i < log.size(); ++i) {
    const std::string& label = log[i].label;
    if (label.size() >= name.size() &&
        label.compare(label.size() - name.size(), name.size(), name) == 0)
      return log[i].at_ms + 1;
  }
  return 0;
}

void ClickAt(win::Hwnd window, int x, int y) {
  win::Point p{x, y};
  win::ClientToScreen(window, &p);
  win::headless::Click(p.x, p.y);
}

bool PlayTitle(win::Hwnd dialog) {
  if (dialog != g_player.title) {
    g_player.title = dialog;
    g_player.sounds_at_start = av::SoundPlayLog().size();
    g_player.title_seen_at = os::NowMilliseconds();
    g_player.mode_taken = false;
  }
  // The title has been noted by now even when no answer is queued, so sounds played while it waits
  // still count later.
  if (g_player.answers.empty()) return false;
  // A title first seen at 5000 ms that logs neither sound is clicked from 95001 ms on.
  const uint64_t now = os::NowMilliseconds();
  const uint64_t title_picture = HeardAt(kTitlePictureSound);
  // With the sounds switched off a player clicks once the whole opening could have played.
  const bool silent_long = now > g_player.title_seen_at + kWholeOpeningMs;
  // Clicks while the title picture comes in do nothing; the first once it is complete opens the
  // menu.
  if (!silent_long && title_picture == 0 && HeardAt(kOpeningSound) == 0)
    return false;  // the opening's start
  ClickAt(dialog, 320, 240);
  return true;
}

bool PlayMenu(win::Hwnd menu) {
  // The mode is taken before the queue is looked at, so a menu left waiting is recorded too.
  if (!g_player.mode_taken) {
    g_player.mode_taken = true;
    g_player.modes.push_back(HeardAt(kOpeningSound) ? 0 : (HeardAt(kTitleWipeSound) ? 1 : 2));
  }
  if (g_player.answers.empty()) return false;
  const int command = g_player.answers.front();
  for (const TitleMenuButton& b : kTitleMenuButtons) {
    // A command that no button carries stays at the front of the queue, and the menu is left
    // waiting.
    if (b.result != command) continue;
    g_player.answers.pop_front();
    ClickAt(menu, (b.hot.left + b.hot.right) / 2, (b.hot.top + b.hot.bottom) / 2);
    return true;
  }
  return false;
}

bool PlayReport(win::Hwnd report) {
  // A report stays up over several clicks, so it is counted only when the handle changes.
  if (report != g_player.report) {
    g_player.report = report;
    ++g_player.reports;
  }
  ClickAt(report, 468 + 58, 456 + 8);
  return true;
}

bool PlayLevelUp(win::Hwnd notice) {
  if (notice != g_player.level_up) {
    g_player.level_up = notice;
    ++g_player.level_ups;
  }
  ClickAt(notice, kLevelUpOkLeft + 10, kLevelUpOkTop + 7);
  return true;
}

}  // namespace

void QueueTitleAnswer(int command) { g_player.answers.push_back(command); }

// Also drops the recorded modes, the counts and the remembered windows.
void ClearTitleAnswers() { g_player = Player{}; }

namespace campaign_player {

bool Step() {
  win::Hwnd dialog = ShownDialog();
  if (dialog == nullptr) return false;
  if (HasProc(dialog, TitleDlgProc)) return PlayTitle(dialog);
  if (HasProc(dialog, TitleMenuDlgProc)) return PlayMenu(dialog);
  if (HasProc(dialog, ClearReportDlgProc)) return PlayReport(dialog);
  if (HasProc(dialog, LevelUpDlgProc)) return PlayLevelUp(dialog);
  return false;
}

int ReportsSeen() { return g_player.reports; }
int LevelUpsSeen() { return g_player.level_ups; }

const std::vector<int>& TitleModes() { return g_player.modes; }

}  // namespace campaign_player
