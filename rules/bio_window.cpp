#include "rules/bio_window.h"

#include <cmath>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "model/biorhythm.h"
#include "model/commander.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

// Graph colours of the physical, emotional and intellectual cycles.
constexpr gdi::ColorRef kCycleColor[BIO_CYCLE_COUNT] = {
    gdi::Rgb(255, 0, 0), gdi::Rgb(255, 255, 0), gdi::Rgb(0, 0, 255)};
constexpr int kGraphDays = 30;
constexpr int kCommonPeriod = 21252;  // 23 x 28 x 33

// The dates the next window shows, handed over by CreateBioWindow (one window at a time).
CalendarDate g_birth{1970, 1, 1};
CalendarDate g_date{1970, 1, 1};
bool g_has_rhythm = false;

// What one window owns, kept in its extra value.
struct BioWindowState {
  gdi::Hbitmap picture = nullptr;
  gdi::Hfont font = nullptr;
  CalendarDate birth{};
  CalendarDate date{};
  bool has_rhythm = false;  // false for a number that is no commander row: no lines
};

BioWindowState* StateOf(win::Hwnd hwnd) {
  return reinterpret_cast<BioWindowState*>(win::GetWindowLong(hwnd, 0));
}

// The background "Bioliz.bmp" of the data folder copied over the whole picture.
void DrawBackground(win::Hwnd hwnd, BioWindowState* s) {
  char path[kPathBytes];
  MakeDataPath("Bioliz.bmp", path);
  gdi::Hbitmap background = LoadBitmapPath(hwnd, path);
  if (background == nullptr) return;
  Canvas canvas;
  canvas.BeginMemoryDc(hwnd, s->picture);
  canvas.CopyBitmap(background, 0, 0, kBioWindowWidth, kBioWindowHeight);
  canvas.EndMemoryDc(hwnd);
  gdi::DeleteObject(background);
}

// The three cycles as lines over 30 days, the date at the left edge (x 16); y runs from 5 at
// the crest through 47 on the axis to 89 at the trough.
void DrawGraph(win::Hwnd hwnd, BioWindowState* s, int day_count) {
  Canvas canvas;
  canvas.BeginMemoryDc(hwnd, s->picture);
  for (int j = 0; j < BIO_CYCLE_COUNT; ++j) {
    double theta = kBiorhythmStep[j] * (day_count % kCommonPeriod);
    int px = 0, py = 0;
    for (int i = 0; i < kGraphDays; ++i) {
      const int x = 16 + 4 * i;
      const int y = 5 - static_cast<int>(std::trunc(42.0 * std::sin(theta * kBiorhythmRadiansPerDegree) - 42.0));
      if (i > 0) canvas.DrawLine(px, py, x, y, kCycleColor[j]);
      px = x;
      py = y;
      theta += kBiorhythmStep[j];
    }
  }
  canvas.EndMemoryDc(hwnd);
}

win::LResult OnCreate(win::Hwnd hwnd) {
  win::MoveWindow(hwnd, kBioWindowX, kBioWindowY, kBioWindowWidth, kBioWindowHeight, false);
  auto* s = new BioWindowState;
  s->birth = g_birth;
  s->date = g_date;
  s->has_rhythm = g_has_rhythm;
  win::SetWindowLong(hwnd, 0, reinterpret_cast<intptr_t>(s));
  s->font = CreateFixedFont(12);
  s->picture = Canvas::CreateWindowDdb(hwnd, kBioWindowWidth, kBioWindowHeight, GetGameColorTable());
  DrawBackground(hwnd, s);
  SetWindowTitle(hwnd, "副官バイオリズム");
  const int day_count = BiorhythmDayCount(s->birth, s->date);
  InvalidateArea(hwnd, 0, 0, kBioWindowWidth, kBioWindowHeight, 0);
  if (s->has_rhythm) DrawGraph(hwnd, s, day_count);
  InvalidateArea(hwnd, 16, 5, 116, 84, 0);
  return 0;
}

void CopyPictureTo(BioWindowState* s, gdi::Hdc dc) {
  if (s == nullptr || dc == nullptr) return;
  Canvas canvas;
  canvas.SetDc(dc);
  canvas.CopyBitmap(s->picture, 0, 0, kBioWindowWidth, kBioWindowHeight);
}

}  // namespace

win::LResult BioWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = BeginPalettePaint(hwnd, &ps);
      CopyPictureTo(StateOf(hwnd), dc);
      EndPalettePaint(hwnd, &ps);
      return 0;
    }
    case UM_BIO_UPDATE:
      CopyPictureTo(StateOf(hwnd), reinterpret_cast<gdi::Hdc>(wp));
      return 0;
    case win::WM_DESTROY: {
      BioWindowState* s = StateOf(hwnd);
      if (s != nullptr) {
        win::SetWindowLong(hwnd, 0, 0);
        if (s->font != nullptr) gdi::DeleteObject(s->font);
        if (s->picture != nullptr) gdi::DeleteObject(s->picture);
        delete s;
      }
      return 0;
    }
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

win::Hwnd CreateBioWindow(win::Hwnd owner, int commander) {
  Commander c;
  g_has_rhythm = c.Attach(commander) != 0;
  g_birth = CalendarDate{static_cast<uint16_t>(c.GetBirthYear()), static_cast<uint16_t>(c.GetBirthMonth()),
                         static_cast<uint16_t>(c.GetBirthDay())};
  g_date = GetGameDate();
  return win::CreateWindow("BioClass", "", win::WS_CHILD, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
}

int RegisterBioClass() {
  return RegisterGameClass("BioClass", BioWndProc, 0, false, gdi::GetStockObject(gdi::BLACK_BRUSH));
}
