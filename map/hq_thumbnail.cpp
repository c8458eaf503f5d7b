#include "map/hq_thumbnail.h"

#include <memory>

#include "core/stand_in_log.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/window_dc.h"

// Stand-ins until the HQ overview window lands: the thumbnail is a blank picture of its size
// on the game colour table, whatever the flag.
namespace {
std::unique_ptr<DibPicture> g_thumbnail;
}

void MakeHqThumbnail(win::Hwnd window, int flag) {
  RecordStandInCall("MakeHqThumbnail", flag);
  g_thumbnail = std::make_unique<DibPicture>(window, kHqThumbnailSize, kHqThumbnailSize, GetGameColorTable());
}

void BlitHqThumbnail(win::Hwnd window, int x, int y) {
  if (!g_thumbnail || g_thumbnail->GetBitmap() == nullptr) return;
  win::WindowDc dc(window);
  if (!dc) return;
  gdi::MemoryDc memory(dc.get());
  gdi::Selection picture(memory.get(), g_thumbnail->GetBitmap());
  gdi::BitBlt(dc.get(), x, y, kHqThumbnailSize, kHqThumbnailSize, memory.get(), 0, 0, gdi::SRCCOPY);
}

void FreeHqThumbnail() { g_thumbnail.reset(); }

bool HasHqThumbnail() { return g_thumbnail != nullptr; }
