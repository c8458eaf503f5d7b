/*
 * Keeps one off-screen thumbnail picture and copies it into other pictures or onto a window. A
 * make call starts from a blank square and fills it either with a ready picture or with the map's
 * pieces drawn cell by cell. The copying functions read that single picture and do nothing until a
 * make call has succeeded.
 */
#include "map/hq_thumbnail.h"

#include <memory>

#include "core/state_resets.h"
#include "map/dialog_pictures.h"
#include "map/hq_cells.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/window_dc.h"

namespace {
std::unique_ptr<DibPicture> g_thumbnail;
}  // namespace

void MakeHqThumbnail(win::Hwnd window, int flag) {
  g_thumbnail = MakeBlankMapPicture(window, kHqThumbnailSize, kHqThumbnailSize);
  // The assignment has already freed the thumbnail held before, so a failure here leaves none and
  // HasHqThumbnail answers false.
  if (!g_thumbnail) return;
  if (flag == kHeadquartersThumbnailFlag) {
    std::unique_ptr<DibPicture> headquarters = LoadMapPicture("op_hq.mbm");
    // The last argument is the key colour: pixels of colour 0 are skipped and keep the blank
    // picture's value.
    BlitKeyed(g_thumbnail.get(), 0, 0, kHqThumbnailSize, kHqThumbnailSize, headquarters.get(), 0, 0,
              0);
    return;
  }
  std::unique_ptr<DibPicture> sheet = LoadMapPicture("hqtip.mbm");
  DrawHqPieces(g_thumbnail.get(), sheet.get(), DrawThumbnailCell);
}

void MakeMapThumbnail(win::Hwnd window) { MakeHqThumbnail(window, 0); }

void FreeHqThumbnail() { g_thumbnail.reset(); }

void DrawHqThumbnail(win::Hwnd /*window*/, int x, int y, DibPicture* picture) {
  if (picture == nullptr || !g_thumbnail) return;
  BlitKeyed(picture, x, y, kHqThumbnailSize, kHqThumbnailSize, g_thumbnail.get(), 0, 0, 0);
}

void CopyHqThumbnail(win::Hwnd /*window*/, int x, int y, DibPicture* picture) {
  if (picture == nullptr || !g_thumbnail) return;
  // A plain SRCCOPY also carries pixels of colour 0, so the whole square of the target is
  // overwritten, unlike in DrawHqThumbnail.
  PictureDc to(picture);
  PictureDc from(g_thumbnail.get());
  if (to && from)
    gdi::BitBlt(to.get(), x, y, kHqThumbnailSize, kHqThumbnailSize, from.get(), 0, 0, gdi::SRCCOPY);
}

void BlitHqThumbnail(win::Hwnd window, int x, int y) {
  if (!g_thumbnail) return;
  win::WindowDc dc(window);
  if (!dc) return;
  // The palette must be in the window's device context before the copy, or a palette display would
  // match the colours against another one.
  SelectGamePalette(dc.get());
  PictureDc from(g_thumbnail.get());
  if (from)
    gdi::BitBlt(dc.get(), x, y, kHqThumbnailSize, kHqThumbnailSize, from.get(), 0, 0, gdi::SRCCOPY);
}

DibPicture* GetHqThumbnail() { return g_thumbnail.get(); }

bool HasHqThumbnail() { return g_thumbnail != nullptr; }

namespace {
const StateReset kMapHqThumbnailReset(ResetStage::kAreas, FreeHqThumbnail);
}  // namespace
