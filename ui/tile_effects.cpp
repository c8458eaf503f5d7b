/*
 * Lays a pressed or hover look over a tile of the canvas and later takes it off again, by saving
 * the pixels under the tile, copying a block of a sheet over them and copying the saved pixels
 * back. Press does all of this around one dialog call. Hover spreads it over successive mouse
 * messages and so keeps a HoverRecord between calls, one for face tiles and one for unit tiles.
 */
#include "ui/tile_effects.h"

#include <memory>

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/win/win.h"
#include "ui/tile_pictures.h"
#include "ui/ui_upper_calls.h"

namespace {

// Where a kind of tile takes its looks from.
struct TileLooks {
  int width, height;
  const char* press_sheet;
  int press_x, press_y;
  int hover_x, hover_y;  // in "Shosai_m.bmp"
};
constexpr TileLooks kFaceLooks{kFaceTileWidth, kFaceTileHeight, "Op1_bt4.bmp", 0, 20, 0, 0};
// The face frame is 84 wide and starts at column 0 of "Shosai_m.bmp", so the unit frame starts at
// column 84 and covers columns 84 to 163.
constexpr TileLooks kUnitLooks{kUnitTileWidth, kUnitTileHeight, "Op2_bt4.bmp", 228, 0, 84, 0};

// While `highlighted` is set, `saved` holds the pixels from under the tile named by `tile_id`.
struct HoverRecord {
  bool highlighted = false;
  int tile_id = 0;
  std::unique_ptr<DibPicture> saved;
};
HoverRecord g_face_hover;
HoverRecord g_unit_hover;

void Refresh(win::Hwnd window, const win::Rect& tile) {
  win::InvalidateRect(window, &tile, false);
  win::UpdateWindow(window);
}

// The canvas pixels under the tile, kept to be put back.
std::unique_ptr<DibPicture> SaveTile(win::Hwnd window, const TileLooks& looks,
                                     const win::Rect& tile, DibPicture* canvas) {
  auto saved = std::make_unique<DibPicture>(window, looks.width, looks.height, GetGameColorTable());
  BlitKeyed(saved.get(), 0, 0, looks.width, looks.height, canvas, tile.left, tile.top,
            SPRITE_KEY_INDEX);
  return saved;
}

// The size copied comes from `looks`; of `tile` only the left and top count for the copy, while
// the refresh covers the whole rectangle.
void RestoreTile(win::Hwnd window, const TileLooks& looks, const win::Rect& tile,
                 DibPicture* canvas, DibPicture* saved) {
  BlitKeyed(canvas, tile.left, tile.top, looks.width, looks.height, saved, 0, 0, SPRITE_KEY_INDEX);
  Refresh(window, tile);
}

// Copies a block of a sheet of the data folder over the tile, black left out.
void Overlay(const TileLooks& looks, const win::Rect& tile, DibPicture* canvas,
             const char* sheet_name, int x, int y) {
  // The sheet is read from disk for this one copy and freed on return.
  char path[kPathBytes];
  MakeDataPath(sheet_name, path);
  DibPicture sheet(path);
  BlitKeyed(canvas, tile.left, tile.top, looks.width, looks.height, &sheet, x, y, 0);
}

// `run` must not return until its dialog has closed, since the tile is put back right after it.
// The canvas must outlive the dialog for the same reason. Refreshing before `run` makes the
// pressed look visible while the dialog is open.
template <typename RunDialog>
void Press(win::Hwnd window, const TileLooks& looks, const win::Rect& tile, DibPicture* canvas,
           RunDialog run) {
  std::unique_ptr<DibPicture> saved = SaveTile(window, looks, tile, canvas);
  Overlay(looks, tile, canvas, looks.press_sheet, looks.press_x, looks.press_y);
  Refresh(window, tile);
  run();
  RestoreTile(window, looks, tile, canvas, saved.get());
}

int Hover(win::Hwnd window, const TileLooks& looks, HoverRecord& record, const win::Rect& tile,
          DibPicture* canvas, win::LParam mouse, int tile_id) {
  const win::Point p{win::GetXParam(mouse), win::GetYParam(mouse)};
  if (tile.Contains(p)) {
    // Further mouse moves inside the tile stop here. Saving again would store the framed pixels as
    // if they were the plain tile.
    if (record.highlighted) return 1;
    record.tile_id = tile_id;
    record.saved = SaveTile(window, looks, tile, canvas);
    Overlay(looks, tile, canvas, "Shosai_m.bmp", looks.hover_x, looks.hover_y);
    Refresh(window, tile);
    record.highlighted = true;
    return 1;
  }
  if (record.highlighted) {
    record.highlighted = false;
    // The saved pixels belong to one place on the canvas, so they are put back only when the
    // caller names the tile they came from.
    if (record.tile_id == tile_id) {
      RestoreTile(window, looks, tile, canvas, record.saved.get());
      record.saved.reset();
    }
  }
  return 0;
}

}  // namespace

// The lambda holds references to the arguments, which stay valid because Press calls it before
// returning.
void PressFaceTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, int corps) {
  Press(window, kFaceLooks, tile, canvas,
        [&] { GetUiUpperCalls().ShowCommanderDetail(window, corps); });
}

void PressUnitTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, int id, int mode) {
  Press(window, kUnitLooks, tile, canvas, [&] {
    if (mode == UNIT_TILE_WEAPON)
      GetUiUpperCalls().OpenWeaponDetails(window, id);
    else
      GetUiUpperCalls().OpenTroopDetails(window, id);
  });
}

void HoverFaceTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, win::LParam mouse,
                   int tile_id) {
  Hover(window, kFaceLooks, g_face_hover, tile, canvas, mouse, tile_id);
}

int HoverUnitTile(win::Hwnd window, win::Rect tile, DibPicture* canvas, win::LParam mouse,
                  int tile_id) {
  return Hover(window, kUnitLooks, g_unit_hover, tile, canvas, mouse, tile_id);
}

// Drops the saved pixels without putting them back, so a canvas still in use keeps its frame.
void ResetTileEffects() {
  g_face_hover = HoverRecord{};
  g_unit_hover = HoverRecord{};
}

namespace {
const StateReset kUiTileEffectsReset(ResetStage::kAreas, ResetTileEffects);
}  // namespace
