#include "shell/wallpaper.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/data_paths.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/random.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "ui/screen_pictures.h"

namespace {

// The one MDI client's pictures: the wallpaper as read, and the client area composed from it.
struct WallpaperState {
  int number = 0;
  std::unique_ptr<DibPicture> wallpaper;
  std::unique_ptr<DibPicture> client;
};

WallpaperState g_wall;

// The client's own procedure: the one of its class, which the subclass took the place of.
win::LResult PassOn(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  win::WndClass own;
  if (!win::GetClassInfo(nullptr, win::GetClassName(hwnd), &own) || own.lpfnWndProc == nullptr ||
      own.lpfnWndProc == &MdiClientProc)
    return win::DefWindowProc(hwnd, msg, wp, lp);
  return win::CallWindowProc(own.lpfnWndProc, hwnd, msg, wp, lp);
}

// The client-area picture after a size change or a reload: the wallpaper drawn in, or the dark
// grey area with its outline from the top edge. False when the client has no area or no picture
// could be made for it.
bool RebuildClientPicture(win::Hwnd client) {
  g_wall.client.reset();
  win::Rect rc;
  win::GetClientRect(client, &rc);
  if (rc.Width() <= 0 || rc.Height() <= 0) return false;
  auto picture = std::make_unique<DibPicture>(client, rc.Width(), rc.Height(), GetGameColorTable());
  if (picture->GetBitmap() == nullptr) return false;
  {
    win::WindowDc window_dc(client);
    gdi::MemoryDc memory(window_dc.get());
    if (!memory) return false;
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    SelectGamePalette(memory.get());
    if (g_wall.wallpaper) {
      DrawWallpaper(memory.get(), rc);
    } else {
      gdi::Selection brush(memory.get(), gdi::GetStockObject(gdi::DKGRAY_BRUSH));
      gdi::Rectangle(memory.get(), 0, 0, rc.Width(), rc.Height());
    }
  }
  g_wall.client = std::move(picture);
  win::InvalidateRect(client, nullptr, false);
  win::UpdateWindow(client);
  return true;
}

const char* SizeLetter() {
  const int width = win::GetSystemMetrics(win::SM_CXSCREEN);
  if (width <= 640) return "s";
  return width < 1024 ? "m" : "l";
}

}  // namespace

void SetWallpaperNumber(int number) { g_wall.number = number; }
int GetWallpaperNumber() { return g_wall.number; }

bool LoadWallpaper(int random) {
  g_wall.wallpaper.reset();
  if (random) {
    SeedRandomFromClock();
    g_wall.number = NextRandom() % kWallpaperCount;
  }
  char name[32];
  std::snprintf(name, sizeof name, "Wall_%s%02d.bmp", SizeLetter(), g_wall.number & 0xFF);
  char path[kPathBytes];
  MakeWallPath(name, path);
  // A file that cannot be read as a picture counts as no wallpaper: the area stays grey.
  auto picture = std::make_unique<DibPicture>(path);
  if (!picture->HasPixels() || picture->GetBitmap() == nullptr) return false;
  g_wall.wallpaper = std::move(picture);
  return true;
}

void DropWallpaper() { g_wall.wallpaper.reset(); }
bool HasWallpaper() { return g_wall.wallpaper != nullptr; }

void DrawWallpaper(gdi::Hdc dc, const win::Rect& client) {
  DibPicture* wall = g_wall.wallpaper.get();
  if (wall == nullptr || dc == nullptr) return;
  gdi::MemoryDc memory(dc);
  if (!memory) return;
  gdi::Selection picked(memory.get(), wall->GetBitmap());
  SelectGamePalette(memory.get());
  const int pw = wall->GetWidth(), ph = wall->GetHeight();
  const int cw = client.Width(), ch = client.Height();
  if (cw <= pw && ch <= ph) {
    gdi::BitBlt(dc, 0, 0, cw, ch, memory.get(), 0, 0, gdi::SRCCOPY);
    return;
  }
  gdi::SetStretchBltMode(dc, gdi::COLORONCOLOR);
  gdi::StretchBlt(dc, 1, 1, std::max(cw, pw) - 2, std::max(ch, ph) - 2, memory.get(), 0, 0, pw, ph,
                  gdi::SRCCOPY);
}

win::LResult MdiClientProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_SIZE:
      // Without a picture of the new size the children are not arranged either.
      if (!RebuildClientPicture(hwnd)) return 0;
      return PassOn(hwnd, msg, wp, lp);
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_wall.client.get());
      return 0;
    case win::WM_ERASEBKGND:
      return 1;
    case win::WM_DISPLAYCHANGE: {
      LoadWallpaper(0);
      win::Rect rc;
      win::GetClientRect(hwnd, &rc);
      win::SendMessage(hwnd, win::WM_SIZE, 0, win::MakeLParam(rc.Width(), rc.Height()));
      return 0;
    }
    case UM_RELOAD_WALLPAPER: {
      Options options;
      if (options.GetWallPaper()) {
        g_wall.number = options.GetPaperNum();
        LoadWallpaper(0);
      } else {
        DropWallpaper();
      }
      RebuildClientPicture(hwnd);
      return 0;
    }
    case win::WM_DESTROY:
      g_wall.wallpaper.reset();
      g_wall.client.reset();
      if (GetMdiClient() == hwnd) SetMdiClient(nullptr);
      return PassOn(hwnd, msg, wp, lp);
    default:
      return PassOn(hwnd, msg, wp, lp);
  }
}

void ResetWallpaper() { g_wall = WallpaperState{}; }

namespace {
const StateReset kShellWallpaperReset(ResetStage::kShell, ResetWallpaper);
}  // namespace
