// Stand-in until the HQ overview's thumbnails land: every thumbnail is a blank 120 x 120
// picture on the game colours (colour 0), made, copied and freed as the real one is.
#include <memory>

#include "core/stand_in_log.h"
#include "map/hq_thumbnail.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/window_dc.h"

namespace {
std::unique_ptr<DibPicture> g_thumbnail;
}  // namespace

void MakeHqThumbnail(win::Hwnd window, int flag) {
  RecordStandInCall("MakeHqThumbnail", flag);
  g_thumbnail = std::make_unique<DibPicture>(window, kHqThumbnailSize, kHqThumbnailSize, GetGameColorTable());
}

void BlitHqThumbnail(win::Hwnd window, int x, int y) {
  if (g_thumbnail == nullptr || g_thumbnail->GetBitmap() == nullptr) return;
  win::WindowDc dc(window);
  gdi::MemoryDc memory(dc.get());
  if (!dc || !memory) return;
  gdi::Selection picked(memory.get(), g_thumbnail->GetBitmap());
  SelectGamePalette(dc.get());
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc.get(), x, y, kHqThumbnailSize, kHqThumbnailSize, memory.get(), 0, 0, gdi::SRCCOPY);
}

void FreeHqThumbnail() { g_thumbnail.reset(); }
