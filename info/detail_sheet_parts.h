// What the troop and the weapon detail sheets share (both on template 534, the troop's sheet
// laid out lower on "Detail3.bmp" than the weapon's on "Detail2.bmp"): the ability icons with
// their hints, the cargo labels of a transport, the technology icons and their clicks, the three
// lines of the weapon's explanation, and a button's pressed look.
#pragma once

#include <functional>

#include "platform/win/win_types.h"

class DibPicture;
class Weapon;

namespace detail_sheet {

// The ability icons a sheet shows (six at most, three a row) and the one under the mouse.
struct AbilityIcons {
  int count = 0;
  int ids[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int hovered = -1;
};
// Draws into `bg` the icons (from "Op1_bt4.bmp", `icons`) of the abilities `has` answers for,
// from (324, top), and notes them in `out`.
void DrawAbilityIcons(DibPicture* bg, DibPicture* icons, int top,
                      const std::function<bool(int)>& has, AbilityIcons* out);
// UM_TOOLTIP_PAINT: the hint row of the hovered ability.
void PaintAbilityHint(const AbilityIcons& icons, win::WParam wp, win::LParam lp);

// The labels of what a transport of the unit class carries (from "Op1_bt1.bmp", `normal`) at
// row y.
void DrawCargoLabels(DibPicture* bg, DibPicture* normal, int unit_class, int y);

// The icons of the weapon's technologies (three at most) from (x, y), `pitch` apart.
void DrawTechIcons(win::Hwnd dialog, DibPicture* bg, Weapon& w, int x, int y, int pitch);
// A click on the technology icon of the 31 x 31 cells from (x, top), `pitch` apart: its sound and
// its technology's details. False when the click is on none of them.
bool OpenTechDetailsAt(win::Hwnd dialog, Weapon& w, win::Point p, int x, int top, int pitch);

// The three lines of the explanation loaded last, each cut to 40 bytes, from row `top`.
void DrawExplanationLines(win::Hwnd dialog, DibPicture* into, int top);

// A button's pressed look (from "Op1_bt2.bmp" at (sx, sy)) drawn over `r` and shown.
void ShowButtonPressed(win::Hwnd dialog, DibPicture* back, const win::Rect& r, int sx, int sy,
                       int w, int h);
// Its normal look back from the background: at once, or 200 ms later when `delayed`, so that the
// press is seen behind a window it opened.
void ShowButtonReleased(win::Hwnd dialog, DibPicture* back, DibPicture* bg, const win::Rect& r,
                        int w, int h, bool delayed);

}  // namespace detail_sheet
