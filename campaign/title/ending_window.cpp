/*
 * Shows the ending in a popup window driven by a 150 ms timer. WM_CREATE picks the ending, makes
 * the pictures, opens the credits and starts the music; each tick then composes a whole frame in
 * the back picture, which WM_PAINT copies to the screen. Within a tick the large picture is
 * stretched in first, the credits go over its right half and the label comes last, so later layers
 * lie on top. One EndState per window carries all of this from tick to tick. The window class must
 * be registered before CreateEndWindow is called.
 */
#include "campaign/title/ending_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/campaign_classes.h"
#include "campaign/flow/campaign_screens.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/game_music.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "model/corps.h"
#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/os/file.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"
#include "ui/screen_pictures.h"

namespace {

constexpr uintptr_t TIMER_ENDING = 16013;
constexpr uint32_t kTickMs = 150;
constexpr int kBackWidth = 640, kBackHeight = 480;
// 20 rows taller than the window, so a new line can be drawn at row 480, out of sight, and then
// scroll into view.
constexpr int kStripWidth = 320, kStripHeight = 500;
constexpr int kScrollStep = 3;
// Counted in scrolled pixels. Steps of 3 first pass this limit at 21, so a line follows every 7
// ticks, 21 pixels below the one before.
constexpr int kLinePacing = 20;
constexpr int kEndingTrack = 16;  // "TZ2END.MID"
constexpr int kLabelX = 184, kLabelY = 196, kLabelWidth = 272, kLabelHeight = 44;
constexpr int kMapCorps = 9;
constexpr int kCategories = 5;

// The credits file, read a line at a time while lines remain.
class CreditsReader {
 public:
  ~CreditsReader() { Close(); }
  void Open(const char* path) { file_ = os::CreateFile(path, os::FileOpen::kReadExisting); }
  bool IsOpen() const { return file_ != os::kInvalidFile; }
  // May run at the end of the file, in WM_DESTROY and in the destructor; marking the handle
  // invalid keeps it from being closed twice.
  void Close() {
    if (IsOpen()) os::CloseHandle(file_);
    file_ = os::kInvalidFile;
  }
  // The next line into out (80 bytes); false at the end of the file, which is then closed.
  bool Next(char* out) {
    out[0] = '\0';
    if (!IsOpen()) return false;
    // Two bytes more than a shown line, so the carriage return after a full 79-byte line is still
    // there for CutCreditLine to drop. The rest of a longer line is read and thrown away.
    char line[kCreditLineBytes + 2];
    size_t kept = 0;
    // Tells an empty line from the end of the file: a lone line feed gives true with empty text,
    // and a last line without a line feed still counts.
    bool any = false;
    for (;;) {
      if (at_ == filled_ && !Fill()) break;
      any = true;
      const char c = buffer_[at_++];
      if (c == '\n') break;
      if (kept < sizeof line) line[kept++] = c;
    }
    if (!any) {
      Close();
      return false;
    }
    CutCreditLine(line, kept, out);
    return true;
  }

 private:
  bool Fill() {
    uint32_t done = 0;
    if (!os::ReadFile(file_, buffer_, sizeof buffer_, &done) || done == 0) return false;
    at_ = 0;
    filled_ = done;
    return true;
  }
  os::FileHandle file_ = os::kInvalidFile;
  char buffer_[4096];
  size_t at_ = 0, filled_ = 0;
};

struct EndState {
  explicit EndState(const win::CreateStruct&) {}
  int ending = 1;
  std::unique_ptr<DibPicture> picture;  // "ed_%d.mbm"
  std::unique_ptr<DibPicture> label;    // "end.mbm"
  std::unique_ptr<DibPicture> back;
  std::unique_ptr<DibPicture> strip;
  std::unique_ptr<DibPicture> scroll;
  int left = 0, top = 0, width = kBackWidth, height = kBackHeight;
  bool grow_now = true;  // the rectangle grows on every other tick, from the first
  CreditsReader credits;
  int pacing = kLinePacing;
  int lines = 0;
  int label_step = 0;
  bool clickable = false;
};

// Scales the source rectangle to the full back picture, covering what the last tick drew there. A
// GDI bitmap can be in only one device context at a time, so the back bitmap must be out of this
// one before WM_PAINT selects it.
void Stretch(EndState* s) {
  if (s->picture == nullptr || s->picture->GetBitmap() == nullptr || s->back == nullptr) return;
  gdi::MemoryDc to(nullptr);
  gdi::MemoryDc from(nullptr);
  gdi::Selection to_picked(to.get(), s->back->GetBitmap());
  gdi::Selection from_picked(from.get(), s->picture->GetBitmap());
  gdi::SetStretchBltMode(to.get(), gdi::COLORONCOLOR);
  gdi::StretchBlt(to.get(), 0, 0, kBackWidth, kBackHeight, from.get(), s->left, s->top, s->width,
                  s->height, gdi::SRCCOPY);
}

void FillBlack(DibPicture* picture, int x, int y, int w, int h) {
  for (int row = y; row < y + h; ++row)
    if (uint8_t* p = picture->GetPixelAddress(x, row)) std::memset(p, 0, static_cast<size_t>(w));
}

// Goes on after the credits have ended, adding empty lines, because the count must still reach
// kEndingCreditLines for the label to appear.
void NextCreditLine(EndState* s) {
  FillBlack(s->strip.get(), 0, kBackHeight, kStripWidth, kStripHeight - kBackHeight);
  char line[kCreditLineBytes + 1];
  s->credits.Next(line);  // past the end: an empty line
  if (line[0] != '\0') DrawTextIntoPicture(s->strip.get(), 0, kBackHeight, line, 18, 1, 2);
  s->pacing = 0;
  ++s->lines;
}

void Tick(win::Hwnd window, EndState* s) {
  Stretch(s);
  // Grown after the stretch, so the first frame shows the starting rectangle. 384 growth steps
  // bring the width from 640 to 2176 and the height from 480 to 1632 together, about 115 seconds
  // at one step every two ticks.
  if (s->grow_now) GrowEndingRect(s->ending, &s->left, &s->top, &s->width, &s->height);
  s->grow_now = !s->grow_now;
  BlitKeyed(s->back.get(), kStripWidth, 0, kStripWidth, kBackHeight, s->scroll.get(), 0, 0, 0);
  // The credits move up by way of the scroll picture, so that no picture is copied onto its own
  // overlapping rows.
  BlitKeyed(s->scroll.get(), 0, 0, kStripWidth, kStripHeight - kScrollStep, s->strip.get(), 0,
            kScrollStep, 1);
  BlitKeyed(s->strip.get(), 0, 0, kStripWidth, kStripHeight, s->scroll.get(), 0, 0, 1);
  if (s->pacing >= kLinePacing) NextCreditLine(s);
  if (s->lines >= kEndingCreditLines) {
    if (RevealEndLabel(s->back.get(), s->label.get(), s->label_step)) {
      ++s->label_step;
    } else {
      RevealEndLabel(s->back.get(), s->label.get(), 4);
    }
  }
  s->clickable = true;
  s->pacing += kScrollStep;
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

win::LResult OnCreate(win::Hwnd window, EndState* s) {
  s->ending = SelectEndingNumber();
  char name[32];
  char path[kPathBytes];
  std::snprintf(name, sizeof name, "ed_%d.mbm", s->ending);
  s->picture = std::make_unique<DibPicture>(MakeMapPath(name, path));
  s->label = LoadDataPicture("end.mbm");
  s->back = MakeScreenPicture(window, kBackWidth, kBackHeight);
  s->strip = MakeScreenPicture(window, kStripWidth, kStripHeight);
  s->scroll = MakeScreenPicture(window, kStripWidth, kStripHeight);
  if (s->back == nullptr || s->strip == nullptr || s->scroll == nullptr) return -1;
  const win::Point start = EndingStart(s->ending);
  s->left = start.x;
  s->top = start.y;
  s->credits.Open(MakeDataPath("staff.xxt", path));
  s->pacing = kLinePacing;
  s->grow_now = true;
  OpenMusicTrack(window, kEndingTrack);
  PlayMusic(window);
  const win::Size desktop = win::GetDesktopSize();
  win::MoveWindow(window, (desktop.cx - kBackWidth) / 2, (desktop.cy - kBackHeight) / 2, kBackWidth,
                  kBackHeight, false);
  win::InvalidateRect(window, nullptr, false);
  win::SetTimer(window, TIMER_ENDING, kTickMs, nullptr);
  s->clickable = false;
  s->label_step = 0;
  s->lines = 0;
  return 0;
}

}  // namespace

win::LResult EndWndProc(win::Hwnd window, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<EndState> state(window, msg, lp);
  EndState* s = state.get();
  switch (msg) {
    case win::WM_CREATE:
      return s ? OnCreate(window, s) : -1;
    case win::WM_TIMER:
      if (s && wp == TIMER_ENDING) Tick(window, s);
      return 0;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = win::BeginPaint(window, &ps);
      if (s && s->back && dc) {
        gdi::MemoryDc memory(dc);
        gdi::Selection picked(memory.get(), s->back->GetBitmap());
        SelectGamePalette(dc);
        SelectGamePalette(memory.get());
        gdi::BitBlt(dc, 0, 0, kBackWidth, kBackHeight, memory.get(), 0, 0, gdi::SRCCOPY);
      }
      win::EndPaint(window, &ps);
      return 0;
    }
    case win::WM_LBUTTONDOWN:
      if (s && s->clickable) {
        // Back to the title with the whole opening.
        if (win::Hwnd frame = PeekFrameWindow())
          win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_RUN_TITLE, 0);
        // The request above is only queued, so the frame acts on it after this window is gone.
        // Nothing may use s past this call.
        win::DestroyWindow(window);  // the state goes with the window
      }
      return 0;
    case win::WM_DESTROY:
      win::KillTimer(window, TIMER_ENDING);
      if (s) {
        s->picture.reset();
        s->label.reset();
        s->back.reset();
        s->strip.reset();
        s->scroll.reset();
        s->credits.Close();
      }
      StopMusic();
      return 0;
    default:
      return win::DefWindowProc(window, msg, wp, lp);
  }
}

// Both comparisons are strict, so a full tie keeps the earlier corps. Levels 5, 7, 7 with kills
// 10, 3, 8 pick corps 2 and give ending 3. If no corps attaches, the result is 1.
int SelectEndingNumber() {
  int best = 0, best_level = -1, best_kills = -1;
  Corps c;
  for (int corps = 0; corps < kMapCorps; ++corps) {
    if (!c.Attach(corps)) continue;
    int kills = 0;
    for (int cat = 0; cat < kCategories; ++cat) kills += c.GetKills(cat);
    const int level = c.GetLevel();
    if (level > best_level || (level == best_level && kills > best_kills)) {
      best = corps;
      best_level = level;
      best_kills = kills;
    }
  }
  return best + 1;
}

// Must agree with the fixed corners in GrowEndingRect. Ending 9 takes the default, the lower right
// corner at (1536, 1152), and also grows from there.
win::Point EndingStart(int ending) {
  const int right = kEndingWidth - kBackWidth, bottom = kEndingHeight - kBackHeight;
  switch (ending) {
    case 1:
      return {0, 0};
    case 2:
    case 7:
    case 8:
      return {right, 0};
    case 3:
    case 4:
    case 6:
      return {0, bottom};
    default:
      return {right, bottom};
  }
}

void GrowEndingRect(int ending, int* left, int* top, int* width, int* height) {
  const int e = ending >= 1 && ending <= 8 ? ending : 5;
  const bool fixed_right = e == 2 || e == 5 || e == 7 || e == 8;
  const bool fixed_bottom = e == 3 || e == 4 || e == 5 || e == 6;
  *width = std::min(kEndingWidth, *width + 4);
  *height = std::min(kEndingHeight, *height + 3);
  // Moving left by as much as the width grows holds the right edge still: 1536 + 640 and 1532 +
  // 644 are both 2176.
  if (fixed_right) *left = std::max(0, *left - 4);
  if (fixed_bottom) *top = std::max(0, *top - 3);
}

// Step 0 draws nothing but still returns 1, so the caller moves on to step 1.
int RevealEndLabel(DibPicture* back, DibPicture* label, int step) {
  if (step >= 5) return 0;
  if (step > 0) {
    for (int x = 0; x < kLabelWidth; x += 4)
      BlitKeyed(back, kLabelX + x, kLabelY, step, kLabelHeight, label, x, 0, 0);
    for (int y = 0; y < kLabelHeight; y += 4)
      BlitKeyed(back, kLabelX, kLabelY + y, kLabelWidth, step, label, 0, y, 0);
  }
  return 1;
}

void CutCreditLine(const char* line, size_t length, char* out) {
  if (length > 0 && line[length - 1] == '\r') --length;
  const size_t n = plat::Cp932CutLength(std::string_view(line, length), kCreditLineBytes);
  std::memcpy(out, line, n);
  out[n] = '\0';
  // A NUL inside the line ends it there, as the text it is drawn with.
}

int RegisterEndWindowClass() {
  return RegisterGameClass("EndWindow", EndWndProc, 0, false,
                           gdi::GetStockObject(gdi::BLACK_BRUSH));
}

// The position 0, 0 is provisional: OnCreate centres the window before this call returns.
void CreateEndWindow(win::Hwnd owner) {
  win::CreateWindowEx(0, "EndWindow", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, kBackWidth,
                      kBackHeight, owner, nullptr, GetAppInstance(), nullptr);
}
