// The parts the troop and the weapon detail sheets draw and answer alike.
#include "info/detail_sheet_parts.h"

#include "info/info_kit.h"
#include "info/info_launchers.h"
#include "info/weapon_messages.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/technology.h"
#include "model/weapon.h"
#include "ui/deferred_actions.h"
#include "ui/icon_grid.h"
#include "ui/tile_pictures.h"

namespace detail_sheet {
namespace {

constexpr int kMaxAbilityIcons = 6;
constexpr int kExplanationBytes = 40;
constexpr int kTechIconSide = 31;

void Piece(DibPicture* into, int x, int y, int w, int h, DibPicture* sheet, int sx, int sy) {
  BlitKeyed(into, x, y, w, h, sheet, sx, sy, SPRITE_KEY_INDEX);
}

}  // namespace

// Asks for abilities 0 to 18 in rising order, so with more than six the lowest numbers win. Three
// go in a row: the fourth (k = 3) lands at (324, top + 20).
void DrawAbilityIcons(DibPicture* bg, DibPicture* icons, int top,
                      const std::function<bool(int)>& has, AbilityIcons* out) {
  out->count = 0;
  for (int a = 0; a <= 18 && out->count < kMaxAbilityIcons; ++a) {
    if (!has(a)) continue;
    const int k = out->count++;
    Piece(bg, 324 + 20 * (k % 3), top + 20 * (k / 3), 20, 20, icons, 20 * a, 0);
    out->ids[k] = a;
  }
}

// lp is taken as a device context only when wp is 1. The hovered index is checked against the ten
// entries of ids before it is read, and an id of -1 draws nothing.
void PaintAbilityHint(const AbilityIcons& icons, win::WParam wp, win::LParam lp) {
  if (wp == 1 && icons.hovered >= 0 && icons.hovered < 10 && icons.ids[icons.hovered] >= 0)
    DrawListRowBackground(reinterpret_cast<gdi::Hdc>(lp), icons.ids[icons.hovered]);
}

void DrawCargoLabels(DibPicture* bg, DibPicture* normal, int unit_class, int y) {
  switch (unit_class) {
    case 2:
    case 14:
    case 15:
      Piece(bg, 84, y, 60, 20, normal, 0, 44);
      break;
    case 12:
      Piece(bg, 152, y, 60, 20, normal, 120, 44);
      Piece(bg, 84, y, 60, 20, normal, 60, 44);
      break;
    case 13:
      Piece(bg, 84, y, 60, 20, normal, 60, 44);
      break;
    default:
      break;
  }
}

void DrawTechIcons(win::Hwnd dialog, DibPicture* bg, Weapon& w, int x, int y, int pitch) {
  // An id of 0xFFFF ends the list. A technology that cannot be attached leaves its place empty
  // instead of moving the next icon up, which keeps the places equal to those OpenTechDetailsAt
  // tests.
  for (int i = 0; i < 3 && w.GetTechId(i) != 0xFFFF; ++i) {
    Technology t;
    if (t.Attach(w.GetTechId(i))) DrawPartIcon(dialog, bg, t.GetIcon(), x + pitch * i, y);
  }
}

// Needs the same x, top and pitch as DrawTechIcons, or clicks miss the icons. With x 232 and pitch
// 40 the second cell runs from 272 to 303; a click in the gap between cells returns false.
bool OpenTechDetailsAt(win::Hwnd dialog, Weapon& w, win::Point p, int x, int top, int pitch) {
  for (int i = 0; i < 3 && w.GetTechId(i) != 0xFFFF; ++i) {
    const win::Rect icon{x + pitch * i, top, x + kTechIconSide + pitch * i, top + kTechIconSide};
    if (!Inside(icon, p)) continue;
    PlaySoundEffect(42);
    ShowTechDetails(dialog, w.GetTechId(i));
    return true;
  }
  return false;
}

void DrawExplanationLines(win::Hwnd dialog, DibPicture* into, int top) {
  for (int i = 0; i < 3; ++i) {
    // One byte longer than the cut, for the closing zero.
    char line[kExplanationBytes + 1];
    CutWholeCharacters(line, WeaponExplanationLine(i), kExplanationBytes);
    PictureText(dialog, into, line, {232, top + 16 * i, 515, top + 13 + 16 * i}, 0, 14, kGothic, 0,
                kLeft);
  }
}

// Only the corner of r is used; w and h give the size, here and in ShowButtonReleased.
void ShowButtonPressed(win::Hwnd dialog, DibPicture* back, const win::Rect& r, int sx, int sy,
                       int w, int h) {
  Picture pressed = LoadDataPicture("Op1_bt2.bmp");
  Piece(back, r.left, r.top, w, h, pressed.get(), sx, sy);
  RedrawArea(dialog, r.left, r.top, r.left + w, r.top + h);
}

// The back buffer gets its normal look at once in both cases; delayed only puts off the redraw of
// the screen. bg must be laid out like the window, as the piece is taken from the same
// coordinates.
void ShowButtonReleased(win::Hwnd dialog, DibPicture* back, DibPicture* bg, const win::Rect& r,
                        int w, int h, bool delayed) {
  BlitKeyed(back, r.left, r.top, w, h, bg, r.left, r.top, SPRITE_KEY_INDEX);
  if (delayed)
    InvalidateDelayed(dialog, 200, r.left, r.top, r.left + w, r.top + h);
  else
    RedrawArea(dialog, r.left, r.top, r.left + w, r.top + h);
}

}  // namespace detail_sheet
