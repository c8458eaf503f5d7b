// The situation graph window. The first update draws the button looks into the background and
// simulates the two clicks that show the first country's troop count; every later update
// draws the graph again.
#include "info/situation_window.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "info/info_kit.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "media/styled_text.h"
#include "model/country.h"
#include "model/scenario.h"
#include "model/turn_stats.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "platform/win/window_dc.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"

using situation_window::AxisCell;
using situation_window::KindValue;
using situation_window::kKinds;
using situation_window::TurnStep;

namespace {

// Countries are numbered from 1, so the tables by country have one entry more and leave entry 0
// unused.
constexpr int kCountries = 5;
constexpr int kGraphLeft = 16, kGraphZero = 269, kGraphHeight = 200;
// The tables by kind share one order, that of the cases in KindValue; a change to one must be made
// in all of them.
constexpr int kKindButtonY[kKinds] = {40, 80, 104, 136, 160, 192, 216};
// The value at the top of the graph for each kind; larger values are drawn at the top.
constexpr int kMaximum[kKinds] = {60, 2000, 200, 2000, 200, 50, 15000};
// True for the kinds drawn as a total growing from turn to turn, false for those drawn as each
// turn's own value.
constexpr bool kSummed[kKinds] = {false, true, true, true, true, false, true};
constexpr win::Point kTitleLabel[kKinds] = {{248, 168}, {184, 184}, {120, 200}, {184, 168},
                                            {120, 184}, {248, 184}, {120, 168}};
constexpr win::Point kMaximumLabel[kKinds] = {{0, 0},     {240, 200}, {212, 200}, {240, 200},
                                              {212, 200}, {296, 200}, {184, 200}};
constexpr gdi::ColorRef kLineColor[kCountries + 1] = {0,
                                                      gdi::Rgb(0x00, 0x00, 0xFF),
                                                      gdi::Rgb(0xFF, 0x00, 0x00),
                                                      gdi::Rgb(0xFF, 0xFF, 0x00),
                                                      gdi::Rgb(0x00, 0xFF, 0x00),
                                                      gdi::Rgb(0x80, 0x80, 0x80)};
constexpr win::Rect kCloseStrip{300, 0, 340, 304};
constexpr win::Rect kCountryRow{92, 8, 251, 24};
constexpr win::Rect kKindColumn{224, 40, 292, 241};

struct Situation {
  Picture background;  // "Table4.bmp"
  Picture back;
  // -1 until the first update has chosen a kind; UpdateSituationWindow does its one-time drawing
  // while it is negative.
  int kind = -1;
  // By country: -1 has no button, 0 is switched off, and the country's own number is switched on.
  int flags[kCountries + 1] = {0, 0, 0, 0, 0, 0};
  int points[kCountries + 1] = {0, 0, 0, 0, 0, 0};
};
Situation g_situation;

win::Rect KindButton(int k) { return {224, kKindButtonY[k], 292, kKindButtonY[k] + 25}; }

// Draws one line straight into the back picture's bitmap through a memory DC; it reaches the
// screen with the caller's next redraw.
void DrawGraphSegment(win::Hwnd hwnd, int x1, int y1, int x2, int y2, int country) {
  DibPicture* back = g_situation.back.get();
  if (back == nullptr || back->GetBitmap() == nullptr) return;
  win::WindowDc window_dc(hwnd);
  gdi::MemoryDc memory(window_dc.get());
  if (!memory) return;
  gdi::Selection picked(memory.get(), back->GetBitmap());
  SelectGamePalette(memory.get());
  // Declared before with_pen so that it is destroyed after it: GDI does not delete a pen that is
  // still selected into a DC.
  gdi::Object pen(gdi::CreatePen(gdi::PS_SOLID, 1, kLineColor[country]));
  gdi::Selection with_pen(memory.get(), pen.get());
  gdi::MoveToEx(memory.get(), x1, y1, nullptr);
  gdi::LineTo(memory.get(), x2, y2);
}

// Redraws the lines of all switched-on countries for the selected kind. The plot area is first
// restored from the background, so a country just switched off loses its line.
void DrawSituationGraph(win::Hwnd hwnd) {
  DibPicture* back = g_situation.back.get();
  if (back == nullptr) return;
  BlitKeyed(back, 15, 68, 201, 205, g_situation.background.get(), 15, 68, SPRITE_KEY_INDEX);
  Scenario s;
  const int turn = s.GetTurn();
  const int step = TurnStep(s.GetTurnLimit());
  const int kind = g_situation.kind;
  for (int c = 1; c <= kCountries; ++c) {
    g_situation.points[c] = 0;
    // Without a turn limit there is no scale to draw on.
    if (g_situation.flags[c] <= 0 || turn == 0 || step == 0 || kind < 0) continue;
    // Each line starts at the zero point, so turn 0 draws a vertical stroke up the axis from 0 to
    // its value.
    int px = kGraphLeft, py = kGraphZero;
    // Starts again for each country, since KindValue adds every turn's value to it; the turns must
    // be asked for once each, in order.
    long long running = 0;
    for (int i = 0; i < turn; ++i) {
      int plotted = KindValue(kind, i, c, &running);
      if (plotted > kMaximum[kind]) plotted = kMaximum[kind];
      const int x = kGraphLeft + i * step;
      // The clipped value is scaled to 200 pixels upwards: 30 troops of at most 60 give 269 - 30 *
      // 200 / 60 = 169, and the maximum gives 69.
      const int y = kGraphZero - plotted * kGraphHeight / kMaximum[kind];
      DrawGraphSegment(hwnd, px, py, x, y, c);
      px = x, py = y;
      ++g_situation.points[c];
    }
  }
}

// Switches the given country on or off, then draws the buttons of all countries from (x, y). A
// number outside 1 to 5 switches nothing and only redraws.
void DrawSituationCountryButtons(int x, int y, int country) {
  if (country >= 1 && country <= kCountries)
    g_situation.flags[country] = g_situation.flags[country] > 0 ? 0 : country;
  Picture normal = LoadDataPicture("op1_bt1.bmp");
  Picture shown = LoadDataPicture("op1_bt2.bmp");
  for (int c = 1; c <= kCountries; ++c) {
    Country k;
    // A country without a button takes no space: with country 2 left out, country 3's button
    // stands at 92 + 28 = 120. OnSituationClick and SituationHitTest skip negative flags in the
    // same way and must keep to this layout.
    if (!k.Attach(c) || k.GetControl() == 0 || k.GetControl() == 1) {
      g_situation.flags[c] = -1;
      continue;
    }
    // A country that had no button before and has one now starts switched off.
    if (g_situation.flags[c] < 0) g_situation.flags[c] = 0;
    DibPicture* sheet = g_situation.flags[c] > 0 ? shown.get() : normal.get();
    BlitKeyed(g_situation.back.get(), x, y, 24, 16, sheet, 160 + 24 * (c - 1), 176, 0);
    x += 28;
  }
}

void SelectKind(win::Hwnd hwnd, int k) {
  if (k == g_situation.kind) return;
  g_situation.kind = k;
  // Silent while the window is hidden, as it is when the first update simulates its clicks before
  // showing it.
  if (win::IsWindowVisible(hwnd)) PlaySoundEffect(13);
  DibPicture* back = g_situation.back.get();
  // Clears the former kind's button look, title, maximum and graph in one copy; everything below
  // is drawn on top of it.
  BlitKeyed(back, 16, 36, 280, 235, g_situation.background.get(), 16, 36, SPRITE_KEY_INDEX);
  Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
  BlitKeyed(back, 224, kKindButtonY[k], 68, 24, sheet.get(), 188, 24 * k, 0);
  BlitKeyed(back, 16, 36, 64, 16, sheet.get(), kTitleLabel[k].x, kTitleLabel[k].y, 0);
  // Kind 0 has no piece for its maximum in the sheet, so the number is written as text and must
  // agree with kMaximum[0].
  if (k == 0) {
    win::WindowDc window_dc(hwnd);
    gdi::MemoryDc memory(window_dc.get());
    if (memory && back->GetBitmap() != nullptr) {
      gdi::Selection picked(memory.get(), back->GetBitmap());
      SelectGamePalette(memory.get());
      DrawStyledText(memory.get(), 18, 53, "60", 12, 0, 1, 15);
    }
  } else {
    BlitKeyed(back, 16, 56, 28, 8, sheet.get(), kMaximumLabel[k].x, kMaximumLabel[k].y, 0);
  }
  DrawSituationGraph(hwnd);
  RedrawWhole(hwnd);
}

void OnSituationClick(win::Hwnd hwnd, win::LParam lp) {
  const win::Point p = MousePoint(lp);
  if (Inside(kCloseStrip, p)) {
    if (StartAutoClose(hwnd, 0) != 0) return;  // the second click closed it
    Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
    BlitKeyed(g_situation.back.get(), 300, 0, 40, 304, sheet.get(), 40, 0, SPRITE_KEY_INDEX);
    RedrawArea(hwnd, 300, 0, 340, 304);
    PlaySoundEffect(10);
    return;
  }
  if (Inside(kCountryRow, p)) {
    // Walks the buttons as they were drawn, 24 wide and 28 apart, passing over countries without
    // one; a click in the gap between two does nothing.
    int x0 = 92;
    for (int c = 1; c <= kCountries; ++c) {
      if (g_situation.flags[c] < 0) continue;
      if (p.x >= x0 && p.x < x0 + 24) {
        if (win::IsWindowVisible(hwnd)) PlaySoundEffect(5);
        DrawSituationCountryButtons(92, 8, c);
        // No kind is selected yet at the first simulated click; SelectKind draws the graph at the
        // second.
        if (g_situation.kind >= 0) DrawSituationGraph(hwnd);
        RedrawWhole(hwnd);
        return;
      }
      x0 += 28;
    }
    return;
  }
  if (Inside(kKindColumn, p)) {
    for (int k = 0; k < kKinds; ++k)
      if (Inside(KindButton(k), p)) return SelectKind(hwnd, k);
  }
}

void UpdateSituationWindow(win::Hwnd hwnd) {
  DibPicture* back = g_situation.back.get();
  if (back == nullptr) return;
  if (g_situation.kind >= 0) {
    DrawSituationGraph(hwnd);
    RedrawWhole(hwnd);
  } else {
    DibPicture* background = g_situation.background.get();
    Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
    // The strip, the kind buttons and the axis label go into the background, not the back picture,
    // so that every later restore from it brings them along.
    BlitKeyed(background, 300, 0, 40, 304, sheet.get(), 0, 0, SPRITE_KEY_INDEX);
    for (int k = 0; k < kKinds; ++k)
      BlitKeyed(background, 224, kKindButtonY[k], 68, 24, sheet.get(), 120, 24 * k, 0);
    // Picks one of ten labels laid out five to a row: a limit of 30 turns gives cell 5, taken from
    // (120, 232).
    const int o = AxisCell(Scenario().GetTurnLimit());
    BlitKeyed(background, 232, 270, 32, 16, sheet.get(), 120 + 32 * (o % 5), 216 + 16 * (o / 5), 0);
    BlitKeyed(back, 0, 0, background->GetWidth(), background->GetHeight(), background, 0, 0,
              SPRITE_KEY_INDEX);
    // With all flags at 0 the first place in the row belongs to country 1, which the click at (93,
    // 10) then switches on.
    for (int& flag : g_situation.flags) flag = 0;
    // Sent, not posted, so both clicks are done before the window is shown. The country comes
    // first, so that choosing kind 0 at (230, 50) draws its line at once.
    win::SendMessage(hwnd, win::WM_LBUTTONDOWN, 0, win::MakeLParam(93, 10));
    win::SendMessage(hwnd, win::WM_LBUTTONDOWN, 0, win::MakeLParam(230, 50));
  }
  // Puts back the normal close strip: closing only hides the window, so the pressed look would
  // otherwise still be in the back picture at the next showing.
  BlitKeyed(back, 300, 0, 40, 304, g_situation.background.get(), 300, 0, SPRITE_KEY_INDEX);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

win::LResult OnSituationCreate(win::Hwnd hwnd) {
  if (CreateWithPictures(hwnd, "Table4.bmp", &g_situation.background, &g_situation.back) != 0)
    return -1;
  CenterWindowOn(win::GetDesktopWindow(), hwnd, 1);
  g_situation.kind = -1;
  return 0;
}

// Only points answered as client area send WM_LBUTTONDOWN, so each clickable place must be listed
// here. The rest counts as caption, by which the window can be dragged.
win::LResult SituationHitTest(win::Hwnd hwnd, win::LParam lp) {
  const win::Point p = ClientPointOf(hwnd, lp);
  if (Inside(kCloseStrip, p)) return win::HTCLIENT;
  for (int k = 0; k < kKinds; ++k)
    if (Inside(KindButton(k), p)) return win::HTCLIENT;
  int x0 = 92;
  for (int c = 1; c <= kCountries; ++c) {
    if (g_situation.flags[c] < 0) continue;
    if (Inside(win::Rect{x0, 8, x0 + 24, 24}, p)) return win::HTCLIENT;
    x0 += 28;
  }
  return win::HTCAPTION;
}

}  // namespace

win::LResult SituationWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnSituationCreate(hwnd);
    case win::WM_DESTROY:
      win::ResetAfterWindowCalls(hwnd, &g_situation);
      return 0;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_situation.back.get());
      return 0;
    case win::WM_CLOSE:
      // Hidden, not destroyed: the chosen kind and countries are there again at the next update.
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      return SituationHitTest(hwnd, lp);
    case win::WM_LBUTTONDOWN:
      OnSituationClick(hwnd, lp);
      return 0;
    case UM_SITUATION_UPDATE:
      // The opening sound and the raise to the top come only when a hidden window is about to
      // appear, not at updates of a visible one.
      if (!win::IsWindowVisible(hwnd)) {
        PlaySoundEffect(49);
        win::SetWindowPos(hwnd, win::HWND_TOP, 0, 0, 0, 0,
                          win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
      }
      UpdateSituationWindow(hwnd);
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

// Reads one turn's figure for a country. For a summed kind it is added to *running and the total
// is returned: 3, 0 and 5 come back as 3, 3 and 8. The other kinds leave *running alone.
int situation_window::KindValue(int kind, int turn, int country, long long* running) {
  TurnStats s;
  s.Attach(turn, country);
  long long value = 0;
  switch (kind) {
    case 0:
      value = s.GetTroopCount();
      break;
    case 1:
      value = s.SumMachinesDestroyed();
      break;
    case 2:
      value = s.SumTroopsDestroyed();
      break;
    case 3:
      value = s.SumMachinesLost();
      break;
    case 4:
      value = s.SumTroopsLost();
      break;
    case 5:
      value = s.SumBuildings();
      break;
    default:
      value = s.GetExperience();
      break;
  }
  // The range is tested before kSummed is read; a kind outside it gives the plain experience value
  // from the default case.
  if (kind < 0 || kind >= kKinds || !kSummed[kind]) return static_cast<int>(value);
  *running += value;
  // Only the returned value is capped to what an int holds; *running keeps the full total for the
  // next turn.
  return *running > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(*running);
}

namespace situation_window {
int KindMaximum(int kind) { return kind >= 0 && kind < kKinds ? kMaximum[kind] : 0; }
}  // namespace situation_window

// Whole pixels between turns, so that the full limit fits in 200: 30 turns give 6 and end within
// 180. No limit, or one above 200, gives 0, and no graph is drawn.
int situation_window::TurnStep(int turn_limit) { return turn_limit > 0 ? 200 / turn_limit : 0; }

// One cell for every five turns, rounded up: 1 to 5 give 0, 6 gives 1, 30 gives 5. Limits of 0 and
// below stay at cell 0, those above 50 at cell 9.
int situation_window::AxisCell(int turn_limit) {
  const int o = (turn_limit + 4) / 5 - 1;
  return o < 0 ? 0 : o > 9 ? 9 : o;
}

namespace situation_window {
int GetSelectedKind() { return g_situation.kind; }
int GetCountryFlag(int country) {
  return country >= 1 && country <= kCountries ? g_situation.flags[country] : -1;
}
int GetPointsDrawn(int country) {
  return country >= 1 && country <= kCountries ? g_situation.points[country] : 0;
}
}  // namespace situation_window

void ResetSituationWindow() { g_situation = Situation{}; }

namespace {
const StateReset kInfoSituationWindowReset(ResetStage::kAreas, ResetSituationWindow);
}  // namespace
