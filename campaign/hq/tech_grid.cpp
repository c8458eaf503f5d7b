/*
 * Shows the technologies of one unit class as a grid of icons, with a details area for the one
 * under the mouse. Drawing a class fills the entries, paints the working picture and copies the
 * finished grid into a backup; hovering puts that backup back, draws the cursor over the new cell
 * and then has the details written. Everything shares g_grid, so a class has to be drawn before
 * hovering or details find anything. The background and working pictures belong to the caller,
 * while the backup and the sprite sheets are owned here.
 */
#include "campaign/hq/tech_grid.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/hq/weapon_list.h"
#include "core/debug_flags.h"
#include "core/full_width_number.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/carry_over.h"
#include "model/technology.h"
#include "platform/win/win.h"
#include "ui/screen_pictures.h"
#include "ui/text_on_picture.h"
#include "ui/tile_pictures.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kTechnologyRows = 1024;
constexpr int kDebugAllTechnologies = 1;
constexpr int kHiddenLevel = 11;  // the debug list leaves out technologies of this level and more
constexpr int kSoundHover = 42;
constexpr int kFaceGothic = 2;
constexpr int kTextColor = 0;
constexpr int kRestoreKey = 250;
constexpr int kSpriteKey = 0;
// Sprites of "Op2_bt4.bmp".
constexpr win::Point kEmptyCellSprite{260, 60};
constexpr win::Point kCursorSprite{228, 60};
// The details area and its fields.
constexpr win::Rect kDetailsArea{22, 350, 22 + 238, 350 + 120};
constexpr win::Rect kNameRect{46, 360, 230, 375};
constexpr int kEffectLeft = 32, kEffectRight = 255, kEffectTop = 384, kEffectStep = 15,
              kEffectEnd = 474;
constexpr int kEffectBytes = 32;
constexpr win::Rect kPriceRect{205, 446, 249, 467};
constexpr win::Rect kLevelRect{88, 445, 111, 468};
constexpr win::Rect kDetailsRepaint{32, 360, 255, 468};
constexpr win::Rect kHoverArea{36, 100, 247, 347};
constexpr win::Rect kHoverRepaint{36, 100, 248, 352};

struct Grid {
  // Technologies of the class that were counted, also those without an icon, so an entry below
  // this number can still be kTechNone.
  int count = 0;
  int entries[kTechGridPositions];
  DibPicture* background = nullptr;
  DibPicture* working = nullptr;
  std::unique_ptr<DibPicture> backup;
  int hovered = -1;
  // Kept beside the position because the same position in another class holds another technology
  // and must count as a new hover.
  int hovered_class = -1;
  int weapon = -1;
  int drawn_class = -1;  // the unit class of the last drawing
  // The sprite sheets, read once while a screen shows the grid.
  std::unique_ptr<DibPicture> sprites, parts;
  // The array has no initialiser of its own, so it is filled here; ResetTechGrid relies on this
  // too.
  Grid() { std::fill(std::begin(entries), std::end(entries), kTechNone); }
};
Grid g_grid;

DibPicture* Sheet() {
  if (!g_grid.sprites) g_grid.sprites = LoadDataPicture("Op2_bt4.bmp");
  return g_grid.sprites.get();
}

// Part icon n (from 1) of "Parts.bmp", twelve to a row, as DrawPartIcon copies it.
void PartIcon(int icon, int x, int y) {
  if (!g_grid.parts) g_grid.parts = LoadDataPicture("Parts.bmp");
  const int place = icon - 1;
  // Icon 14 is place 13, thus column 1 of row 1. A number of 0 or less gives column -1, so the
  // source starts left of the sheet instead of on the first icon.
  const int column = place >= 0 ? place % kPartIconsPerRow : -1;
  const int row = place >= 0 ? place / kPartIconsPerRow : 0;
  BlitKeyed(g_grid.working, x, y, kPartIconSize, kPartIconSize, g_grid.parts.get(),
            column * kPartIconSize, row * kPartIconSize, kRestoreKey);
}

void Repaint(win::Hwnd window, const win::Rect& r) {
  // false leaves the window's background unerased, and UpdateWindow has the area painted at once
  // instead of when the message queue runs empty.
  win::InvalidateRect(window, &r, false);
  win::UpdateWindow(window);
}

bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A name that begins with "ｄ" marks a technology of the developers: never listed.
bool IsHiddenName(const char* name) {
  static const char kMark[] = "ｄ";
  return std::strncmp(name, kMark, 2) == 0;
}

void Text(win::Hwnd window, const char* text, const win::Rect& r, int height, int bold,
          uint32_t format) {
  DrawTextOnPicture(window, g_grid.working, text, r, 1, kTextColor, height, kFaceGothic, bold,
                    format | gdi::DT_SINGLELINE);
}

// The position under (x, y) whose rectangle reaches `extent` pixels from its icon origin.
int PositionAt(int x, int y, int extent) {
  // Positions from count on, which show the empty-cell sprite, cannot be hit.
  for (int i = 0; i < g_grid.count && i < kTechGridPositions; ++i) {
    const win::Point o = TechGridCell(i);
    if (x >= o.x && x < o.x + extent && y >= o.y && y < o.y + extent) return i;
  }
  return -1;
}

}  // namespace

win::Point TechGridCell(int i) {
  return {kTechGridX + kTechGridPitch * (i % kTechGridColumns),
          kTechGridY + kTechGridPitch * (i / kTechGridColumns)};
}

// Only the pointers are kept, so the pictures must outlive their use here. With a null working
// picture, drawing, details and hovering return without doing anything.
void SetTechGridPictures(DibPicture* background, DibPicture* working) {
  g_grid.background = background;
  g_grid.working = working;
}
DibPicture* GetTechGridWorking() { return g_grid.working; }
DibPicture* GetTechGridBackup() { return g_grid.backup.get(); }

void CreateTechGridBackup(win::Hwnd window) {
  if (!g_grid.backup) g_grid.backup = MakeScreenPicture(window, kTechGridWidth, kTechGridHeight);
}
// The sprite sheets go with the backup; both are made again when next needed.
void FreeTechGridBackup() {
  g_grid.backup.reset();
  g_grid.sprites.reset();
  g_grid.parts.reset();
}

void DrawTechGridOfClass(win::Hwnd window, int unit_class) {
  if (g_grid.working == nullptr) return;
  RestoreFrom(g_grid.working, g_grid.background, kTechGridX, kTechGridY, kTechGridWidth,
              kTechGridHeight, kRestoreKey);
  std::fill(std::begin(g_grid.entries), std::end(g_grid.entries), kTechNone);
  g_grid.count = 0;
  g_grid.drawn_class = unit_class;
  const bool debug = GetDebugFlag(kDebugAllTechnologies) != 0;
  CampaignCarryOver store;
  Technology tech;
  int next = 0;
  // A class has room for 42 positions: the technologies after them are not listed.
  for (int id = 0; id < kTechnologyRows && g_grid.count < kTechGridPositions; ++id) {
    // Ids that do not attach, belong to another class or have a hidden name are passed over before
    // the count, so they take up no position.
    if (!tech.Attach(id) || tech.GetListKind() != unit_class || IsHiddenName(tech.GetName()))
      continue;
    // Normally the acquired technologies are packed to the front while count runs over all that
    // are listed. With five listed and the second and fourth acquired, positions 0 and 1 hold
    // those two, 2 to 4 stay kTechNone on bare background, and the empty-cell sprites begin at 5.
    // In the debug list the place is the count itself, so a technology left out for its level
    // leaves a gap.
    int place = -1;
    if (!debug) {
      if (store.IsTechAcquired(id)) place = next++;
    } else if (tech.GetLevel() < kHiddenLevel) {
      place = g_grid.count;
    }
    if (place >= 0) {
      const win::Point o = TechGridCell(place);
      PartIcon(tech.GetIcon(), o.x, o.y);
      g_grid.entries[place] = id;
    }
    ++g_grid.count;
  }
  DibPicture* sheet = Sheet();
  for (int i = g_grid.count; i < kTechGridPositions; ++i) {
    const win::Point o = TechGridCell(i);
    BlitKeyed(g_grid.working, o.x, o.y, kTechIconSize, kTechIconSize, sheet, kEmptyCellSprite.x,
              kEmptyCellSprite.y, kSpriteKey);
  }
  // The copy is taken once icons and empty cells are in place and before a cursor is drawn, so
  // putting it back removes the cursor.
  CreateTechGridBackup(window);
  CopyPictureRect(g_grid.backup.get(), 0, 0, kTechGridWidth, kTechGridHeight, g_grid.working,
                  kTechGridX, kTechGridY);
  // The details still standing belong to the drawing before this one.
  RestoreFrom(g_grid.working, g_grid.background, kDetailsArea.left, kDetailsArea.top,
              kDetailsArea.Width(), kDetailsArea.Height(), kRestoreKey);
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

void DrawTechGrid(win::Hwnd window) { DrawTechGridOfClass(window, GetSelectedUnitClass()); }

void DrawTechDetails(win::Hwnd window, int position) {
  if (position < 0 || position >= kTechGridPositions || g_grid.entries[position] == kTechNone)
    return;
  if (g_grid.working == nullptr) return;
  Technology tech;
  if (!tech.Attach(g_grid.entries[position])) return;
  RestoreFrom(g_grid.working, g_grid.background, kDetailsArea.left, kDetailsArea.top,
              kDetailsArea.Width(), kDetailsArea.Height(), kRestoreKey);
  Text(window, tech.GetName(), kNameRect, 16, 1, gdi::DT_LEFT);
  // Rows start at 384, 399 and so on up to 459; a seventh would start at 474 and ends the loop, so
  // at most six effects are written.
  for (int i = 0; tech.GetEffectCode(i) != Technology::kNoEffect; ++i) {
    const int top = kEffectTop + kEffectStep * i;
    if (top >= kEffectEnd) break;
    char line[kEffectBytes + 1];
    CopyWholeCharacters(line, sizeof line, tech.GetEffectText(i));
    Text(window, line, {kEffectLeft, top, kEffectRight, top + kEffectStep}, 13, 1, gdi::DT_LEFT);
  }
  char number[16];
  std::snprintf(number, sizeof number, "%d", tech.GetPriceAddition() * 10);
  Text(window, number, kPriceRect, 20, 1, gdi::DT_RIGHT);
  const int level = tech.GetLevel();
  // A level of 9 is one full-width digit and 10 is two half-width ones, which take the same width
  // in a fixed-pitch face.
  if (level < 10) {
    std::snprintf(number, sizeof number, "%s", FullWidthDigit(level));
  } else {
    std::snprintf(number, sizeof number, "%d", level);
  }
  Text(window, number, kLevelRect, 22, 1, gdi::DT_RIGHT);
  Repaint(window, kDetailsRepaint);
}

int TechGridHoverAt(int x, int y) { return PositionAt(x, y, kTechIconSize); }
// One pixel less than for hovering: the last pixel column and row of a cell highlight it but do
// not take a press.
int TechGridPressAt(int x, int y) { return PositionAt(x, y, kTechIconSize - 1); }

void HoverTechGrid(win::Hwnd window, win::LParam mouse) {
  const int x = win::GetXParam(mouse), y = win::GetYParam(mouse);
  if (!Inside(kHoverArea, x, y) || g_grid.working == nullptr) return;
  const int i = TechGridHoverAt(x, y);
  // Over a gap or an empty cell the last cursor and details stay as they are.
  if (i < 0 || g_grid.entries[i] == kTechNone) return;
  // Mouse moves within one cell end here; otherwise each would repaint the grid and repeat the
  // sound.
  if (i == g_grid.hovered && g_grid.hovered_class == g_grid.drawn_class) return;
  g_grid.hovered = i;
  g_grid.hovered_class = g_grid.drawn_class;
  // Takes the previous cursor away by restoring the whole grid, so the old cell need not be worked
  // out.
  CopyPictureRect(g_grid.working, kTechGridX, kTechGridY, kTechGridWidth, kTechGridHeight,
                  g_grid.backup.get(), 0, 0);
  Repaint(window, kHoverRepaint);
  const win::Point o = TechGridCell(i);
  BlitKeyed(g_grid.working, o.x, o.y, kTechIconSize, kTechIconSize, Sheet(), kCursorSprite.x,
            kCursorSprite.y, kSpriteKey);
  PlayEffect(kSoundHover);
  Repaint(window, {o.x, o.y, o.x + kTechIconSize, o.y + kTechIconSize});
  DrawTechDetails(window, i);
}

int GetTechGridCount() { return g_grid.count; }
int GetTechGridEntry(int i) {
  return i >= 0 && i < kTechGridPositions ? g_grid.entries[i] : kTechNone;
}
int GetTechGridHovered() { return g_grid.hovered; }
// Needed when the same class is drawn again: that drawing wipes the cursor and the details but
// keeps the remembered position and class, so hovering over the same cell would otherwise show
// nothing.
void ForgetTechGridHover() {
  g_grid.hovered = -1;
  g_grid.hovered_class = -1;
}

// Only stored here; neither the drawing nor the hovering reads it.
void SetModificationWeapon(int weapon) { g_grid.weapon = weapon; }
int GetModificationWeapon() { return g_grid.weapon; }

// Assigning a fresh Grid frees the backup and the sheets, and drops the two picture pointers
// without freeing what they point to.
void ResetTechGrid() { g_grid = Grid(); }

namespace {
// Defined after g_grid in the same file, so the grid is already constructed when this object is.
const StateReset kCampaignHqTechGridReset(ResetStage::kAreas, ResetTechGrid);
}  // namespace
