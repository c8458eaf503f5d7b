// The country and operation windows. Both redraw their whole back picture on each update from
// sheets loaded for that drawing, and centre themselves on the desktop.
#include "info/country_windows.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "info/info_kit.h"
#include "info/info_upper_calls.h"
#include "media/sound_effects.h"
#include "model/country.h"
#include "model/scenario.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "rules/capture.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"

using country_windows::CorpsCapacity;
using country_windows::FundsColor;
using country_windows::kBriefingButton;
using country_windows::kCountryCloseStrip;

namespace {

constexpr int kCountries = 5;
constexpr int kDeployedBit = 0x04;

// The background stays as loaded; each drawing copies it over the back picture and adds the
// current figures there, and WM_PAINT shows the back picture alone.
struct CountryInfo {
  Picture background;  // "Table3.bmp"
  Picture back;
};
CountryInfo g_country;

struct StrategyInfo {
  Picture background;  // "Basic5.bmp"
  Picture back;
  // Set by the first placement. The button answers while the window has not been placed by a
  // click of its own: the first update's placement does not take the button away, so it opens
  // the operation briefing.
  int placed = 0;
  // 0 until the button is clicked, then 1. It picks the button's look in a redraw, makes further
  // clicks do nothing and turns the whole window into a drag area.
  int clicked = 0;
};
StrategyInfo g_strategy;

void Number(win::Hwnd hwnd, DibPicture* back, long long value, win::Rect r, int color = 0) {
  PictureNumber(hwnd, back, value, r, color, 16, kGothic, 1, kRight);
}

// Draws a row for each country that attaches and whose control is neither 0 nor 1, then shows the
// window. Starting from a copy of the background wipes the rows of the last drawing.
void DrawCountryInfo(win::Hwnd hwnd) {
  DibPicture* back = g_country.back.get();
  if (back == nullptr) return;
  CopyWholePicture(back, g_country.background.get());
  Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
  BlitKeyed(back, 432, 0, 40, 160, sheet.get(), 324, 0, SPRITE_KEY_INDEX);
  int rows = 0;
  for (int n = 1; n <= kCountries; ++n) {
    Country c;
    if (!c.Attach(n) || c.GetControl() == 0 || c.GetControl() == 1) continue;
    // rows counts only the countries drawn, so skipped ones leave no gap: if country 1 is skipped,
    // country 2 takes y 44 and country 3 takes y 68.
    const int y = 44 + 24 * rows++;
    BlitKeyed(back, 4, y, 16, 16, sheet.get(), 264 + 16 * (n - 1), 248, SPRITE_KEY_INDEX);
    Number(hwnd, back, c.GetCityCount(), {182, y, 200, y + 15});
    Number(hwnd, back, c.GetRadarCount(), {214, y, 232, y + 15});
    Number(hwnd, back, c.GetAirportCount(), {246, y, 264, y + 15});
    Number(hwnd, back, c.GetPortCount(), {278, y, 296, y + 15});
    Number(hwnd, back, c.GetFunds(), {310, y, 366, y + 15}, FundsColor(c.GetFunds()));
    PictureText(hwnd, back, c.GetName(), {24, y, 167, y + 15}, 0, 16, kGothic, 1, kLeft);
    const int mask = c.GetAllianceMask();
    // Bit k - 1 stands for country k, and the country's own bit is passed over. x moves on only
    // after a flag is drawn, so the flags close up: for country 2 with mask 22 (bits 1, 2 and 4),
    // country 3 gets x 376 and country 5 gets x 392.
    for (int k = 1, x = 376; k <= kCountries; ++k) {
      if ((mask & (1 << (k - 1))) == 0 || k == n) continue;
      BlitKeyed(back, x, y, 16, 16, sheet.get(), 264 + 16 * (k - 1), 248, SPRITE_KEY_INDEX);
      x += 16;
    }
  }
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

void OnCountryInfoClick(win::Hwnd hwnd, win::LParam lp) {
  if (!Inside(kCountryCloseStrip, MousePoint(lp))) return;
  if (StartAutoClose(hwnd, 0) != 0) return;  // the second click closed it
  Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
  // The pressed look lies 40 pixels to the right of the normal one on the sheet. It stays in the
  // back picture until the next update draws the strip afresh.
  BlitKeyed(g_country.back.get(), 432, 0, 40, 160, sheet.get(), 364, 0, SPRITE_KEY_INDEX);
  RedrawArea(hwnd, 432, 0, 472, 160);
  PlaySoundEffect(10);
}

void DrawStrategyInfo(win::Hwnd hwnd, int country) {
  DibPicture* back = g_strategy.back.get();
  if (back == nullptr) return;
  CopyWholePicture(back, g_strategy.background.get());
  Picture sheet = LoadDataPicture("Basicbt3.bmp");
  Country c;
  // The range is tested first, so Attach is not called with a number outside 1 to 5. When known is
  // false, the banner, troops, room, funds and name stay blank, while the turn figures and the
  // button are still drawn.
  const bool known = country >= 1 && country <= kCountries && c.Attach(country);
  if (known) BlitKeyed(back, 92, 4, 156, 24, sheet.get(), 0, 24 * (country - 1), 0);
  // The button's looks lie 20 rows apart on the sheet: 120 unclicked, 140 pressed, 160 used. The
  // background copy has wiped the button, so a redraw must pick the right one again.
  BlitKeyed(back, 4, 52, 72, 20, sheet.get(), 0, g_strategy.clicked ? 160 : 120, 0);
  Scenario s;
  Number(hwnd, back, s.GetTurn(), {10, 8, 29, 23});
  Number(hwnd, back, s.GetTurnLimit() - s.GetTurn(), {190, 52, 209, 67});
  if (known) {
    Number(hwnd, back, CountCommanderTroops(country, kDeployedBit), {190, 28, 209, 43});
    Number(hwnd, back, CorpsCapacity(country), {222, 28, 241, 43});
    Number(hwnd, back, c.GetFunds(), {72, 28, 119, 43});
    PictureText(hwnd, back, c.GetName(), {100, 8, 235, 21}, 3, 14, kGothic, 1, kLeft);
  }
  // Only the first drawing centres the window; later updates leave it where the player has dragged
  // it.
  if (g_strategy.placed == 0) CenterWindowOn(win::GetDesktopWindow(), hwnd, 1);
  g_strategy.placed = 1;
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

void OnStrategyInfoClick(win::Hwnd hwnd, win::LParam lp) {
  if (g_strategy.clicked || !Inside(kBriefingButton, MousePoint(lp))) return;
  DibPicture* back = g_strategy.back.get();
  Picture sheet = LoadDataPicture("Basicbt3.bmp");
  BlitKeyed(back, 4, 52, 72, 20, sheet.get(), 0, 140, 0);
  RedrawArea(hwnd, 4, 52, 76, 72);
  PlaySoundEffect(5);
  BlitKeyed(back, 4, 52, 72, 20, sheet.get(), 0, 160, 0);
  RedrawArea(hwnd, 4, 52, 76, 72);
  // Set before the briefing is called, so that a click or redraw arriving while it runs already
  // finds the button used.
  g_strategy.clicked = 1;
  GetInfoUpperCalls().ShowMapBriefing(hwnd);
}

}  // namespace

win::LResult CountryInfoWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE: {
      const win::LResult made =
          CreateWithPictures(hwnd, "Table3.bmp", &g_country.background, &g_country.back);
      if (made == 0) CenterWindowOn(win::GetDesktopWindow(), hwnd, 1);
      return made;
    }
    case win::WM_DESTROY:
      win::ResetAfterWindowCalls(hwnd, &g_country);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_country.back.get());
      return 0;
    case win::WM_CLOSE:
      // Hiding keeps the pictures, so the next update can draw and show the window again.
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      return BodyHitTest(hwnd, lp, {kCountryCloseStrip});
    case win::WM_LBUTTONDOWN:
      OnCountryInfoClick(hwnd, lp);
      return 0;
    case UM_COUNTRY_INFO_UPDATE:
      // Must be tested before DrawCountryInfo, which shows the window. The sound and the raise to
      // the top belong to opening it; an update of a visible window redraws in silence and leaves
      // the window order alone.
      if (!win::IsWindowVisible(hwnd)) {
        PlaySoundEffect(49);
        win::SetWindowPos(hwnd, win::HWND_TOP, 0, 0, 0, 0,
                          win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
      }
      DrawCountryInfo(hwnd);
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

win::LResult StrategyInfoWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return CreateWithPictures(hwnd, "Basic5.bmp", &g_strategy.background, &g_strategy.back);
    case win::WM_DESTROY:
      win::ResetAfterWindowCalls(hwnd, &g_strategy);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_strategy.back.get());
      return 0;
    case win::WM_CLOSE:
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      // With HTCAPTION for the whole window, Windows drags it and sends no client clicks, so the
      // used button no longer reacts.
      return g_strategy.clicked ? win::HTCAPTION : BodyHitTest(hwnd, lp, {kBriefingButton});
    case win::WM_LBUTTONDOWN:
      OnStrategyInfoClick(hwnd, lp);
      return 0;
    case UM_STRATEGY_INFO_UPDATE:
      PlaySoundEffect(49);
      DrawStrategyInfo(hwnd, static_cast<int>(lp));
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

int country_windows::FundsColor(int32_t funds) {
  if (funds >= 0) return 0;
  return funds >= -10000 ? 5 : 2;
}

int country_windows::CorpsCapacity(int country) {
  Country c;
  if (!c.Attach(country)) return 0;
  int room = 0;
  // A slot value of 255 means empty. Two occupied slots of the three give 40, so the room runs
  // from 0 to 60.
  for (int slot = 0; slot < 3; ++slot) room += c.GetCorpsSlot(slot) != 255 ? 20 : 0;
  return room;
}

namespace country_windows {
int IsStrategyInfoPlaced() { return g_strategy.placed; }
}  // namespace country_windows

void ResetCountryWindows() {
  g_strategy.placed = 0;
  g_strategy.clicked = 0;
}

namespace {
const StateReset kInfoCountryWindowsReset(ResetStage::kAreas, ResetCountryWindows);
}  // namespace
