#include "info/bio_window.h"

#include <cmath>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/window_state.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "model/biorhythm.h"
#include "model/commander.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"

namespace {

// Graph colours of the physical, emotional and intellectual cycles.
constexpr gdi::ColorRef kCycleColor[BIO_CYCLE_COUNT] = {gdi::Rgb(255, 0, 0), gdi::Rgb(255, 255, 0),
                                                        gdi::Rgb(0, 0, 255)};
constexpr int kGraphDays = 30;
constexpr int kCommonPeriod = 21252;  // 23 x 28 x 33

// The dates a new window shows, handed over by CreateBioWindow in the creation record.
struct BioWindowParams {
  CalendarDate birth{1970, 1, 1};
  CalendarDate date{1970, 1, 1};
  bool has_rhythm = false;  // false for a number that is no commander row: no lines
};

// What one window owns.
struct BioWindowState {
  // A window made without CreateBioWindow's record shows the background without lines.
  explicit BioWindowState(const win::CreateStruct& cs)
      : params(cs.lpCreateParams ? *static_cast<const BioWindowParams*>(cs.lpCreateParams)
                                 : BioWindowParams{}) {}
  BioWindowParams params;
  gdi::Object picture;
  gdi::Object font;
};

// The background "Bioliz.bmp" of the data folder copied over the whole picture.
void DrawBackground(win::Hwnd hwnd, BioWindowState* s) {
  char path[kPathBytes];
  MakeDataPath("Bioliz.bmp", path);
  gdi::Object background(LoadBitmapPath(hwnd, path));
  if (!background) return;
  Canvas canvas;
  canvas.BeginMemoryDc(hwnd, s->picture.get());
  canvas.CopyBitmap(background.get(), 0, 0, kBioWindowWidth, kBioWindowHeight);
  canvas.EndMemoryDc(hwnd);
}

// The three cycles as lines over 30 days, the date at the left edge (x 16); y runs from 5 at
// the crest through 47 on the axis to 89 at the trough.
void DrawGraph(win::Hwnd hwnd, BioWindowState* s, int day_count) {
  Canvas canvas;
  canvas.BeginMemoryDc(hwnd, s->picture.get());
  for (int j = 0; j < BIO_CYCLE_COUNT; ++j) {
    double theta = kBiorhythmStep[j] * (day_count % kCommonPeriod);
    int px = 0, py = 0;
    for (int i = 0; i < kGraphDays; ++i) {
      const int x = 16 + 4 * i;
      const int y = 5 - static_cast<int>(
                            std::trunc(42.0 * std::sin(theta * kBiorhythmRadiansPerDegree) - 42.0));
      if (i > 0) canvas.DrawLine(px, py, x, y, kCycleColor[j]);
      px = x;
      py = y;
      theta += kBiorhythmStep[j];
    }
  }
  canvas.EndMemoryDc(hwnd);
}

win::LResult OnCreate(win::Hwnd hwnd, BioWindowState* s) {
  win::MoveWindow(hwnd, kBioWindowX, kBioWindowY, kBioWindowWidth, kBioWindowHeight, false);
  s->font.Reset(CreateFixedFont(12));
  s->picture.Reset(
      Canvas::CreateWindowDdb(hwnd, kBioWindowWidth, kBioWindowHeight, GetGameColorTable()));
  DrawBackground(hwnd, s);
  SetWindowTitle(hwnd, "副官バイオリズム");
  const int day_count = BiorhythmDayCount(s->params.birth, s->params.date);
  InvalidateArea(hwnd, 0, 0, kBioWindowWidth, kBioWindowHeight, 0);
  if (s->params.has_rhythm) DrawGraph(hwnd, s, day_count);
  InvalidateArea(hwnd, 16, 5, 116, 84, 0);
  return 0;
}

void CopyPictureTo(BioWindowState* s, gdi::Hdc dc) {
  if (s == nullptr || dc == nullptr) return;
  Canvas canvas;
  canvas.SetDc(dc);
  canvas.CopyBitmap(s->picture.get(), 0, 0, kBioWindowWidth, kBioWindowHeight);
}

}  // namespace

win::LResult BioWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<BioWindowState> state(hwnd, msg, lp);
  switch (msg) {
    case win::WM_CREATE:
      return state ? OnCreate(hwnd, state.get()) : -1;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = BeginPalettePaint(hwnd, &ps);
      CopyPictureTo(state.get(), dc);
      EndPalettePaint(hwnd, &ps);
      return 0;
    }
    case UM_BIO_UPDATE:
      CopyPictureTo(state.get(), reinterpret_cast<gdi::Hdc>(wp));
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

win::Hwnd CreateBioWindow(win::Hwnd owner, int commander) {
  Commander c;
  BioWindowParams params;
  params.has_rhythm = c.Attach(commander) != 0;
  params.birth = CalendarDate{static_cast<uint16_t>(c.GetBirthYear()),
                              static_cast<uint16_t>(c.GetBirthMonth()),
                              static_cast<uint16_t>(c.GetBirthDay())};
  params.date = GetGameDate();
  return win::CreateWindow("BioClass", "", win::WS_CHILD, 0, 0, 0, 0, owner, nullptr, nullptr,
                           &params);
}

int RegisterBioClass() {
  return RegisterGameClass("BioClass", BioWndProc, 0, false, gdi::GetStockObject(gdi::BLACK_BRUSH));
}
