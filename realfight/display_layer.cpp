// The display layer of the viewer on the platform's display surfaces.
#include "realfight/display_layer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "platform/gdi/gdi.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"
#include "platform/win/window_present.h"
#include "realfight/engine3d.h"
#include "realfight/model_view.h"
#include "realfight/polygon_fill.h"
#include "realfight/realfight_report.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"
#include "realfight/win_wrappers.h"

namespace {

// A surface that answers "still drawing" is asked again, but never without end.
constexpr int kMaxStillDrawingRetries = 100;
// What LockBackBuffer reports when it is given no surface at all, where there is no display call
// to supply a code.
constexpr uint32_t kNullSurfaceCode = 777;

// Read when a surface is created, so a change leaves existing surfaces in their old format.
int g_surface_depth = 32;

// The cached mask of the transparent copy: a monochrome bitmap of the viewer's size.
struct MaskCache {
  // The bitmap stays selected into dc for as long as the mask lives; previous is the object that
  // must go back in before either is deleted.
  gdi::Hbitmap bitmap = nullptr;
  gdi::Hdc dc = nullptr;
  gdi::Hgdiobj previous = nullptr;
  int width = 0, height = 0;
};
MaskCache g_mask;

void DebugOutput(const char* text) { std::fputs(text, stderr); }

gdi::Rect ViewerArea() {
  const ViewerRect r = GetViewerRect();
  return gdi::Rect{0, 0, r.width, r.height};
}

// The mask DC for a copy of w x h: the cache (made at the largest viewer size on first use), or
// a temporary one for a larger copy.
gdi::Hdc MaskDc(int w, int h, MaskCache* temporary) {
  // A copy of 641 x 10 already takes the temporary mask. The caller frees that one after use,
  // while g_mask stays for later copies. A cached mask is larger than most cells, and only its top
  // left w x h is written and read.
  MaskCache* m = w <= 640 && h <= 480 ? &g_mask : temporary;
  // A null bitmap marks a mask not made yet, which is also the state FreeMask leaves behind.
  if (m->bitmap == nullptr) {
    m->width = m == &g_mask ? 640 : w;
    m->height = m == &g_mask ? 480 : h;
    // One plane of one bit per pixel: the monochrome format is what makes the blit in
    // TransparentCopy compare colours.
    m->bitmap = gdi::CreateBitmap(m->width, m->height, 1, 1, nullptr);
    m->dc = gdi::CreateCompatibleDC(nullptr);
    m->previous = gdi::SelectObject(m->dc, m->bitmap);
  }
  return m->dc;
}

// The old object goes back in first, because GDI does not delete a bitmap that is still selected
// into a device context. Clearing the struct makes a second call harmless and lets MaskDc build
// the mask anew.
void FreeMask(MaskCache* m) {
  if (m->dc != nullptr) {
    gdi::SelectObject(m->dc, m->previous);
    gdi::DeleteDC(m->dc);
  }
  if (m->bitmap != nullptr) gdi::DeleteObject(m->bitmap);
  *m = MaskCache{};
}

// Copies a bitmap (or its part) over the whole surface with a plain copy: 0 or a code.
uint32_t CopyBitmapIntoSurface(gdi::DisplaySurface* surface, gdi::Hbitmap bitmap, int sx, int sy,
                               int sw, int sh) {
  if (bitmap == nullptr || surface == nullptr) {
    DebugOutput("handle is null\n");
    return gdi::kSurfaceInvalidParams;
  }
  gdi::Bitmap info;
  gdi::GetObject(bitmap, &info);
  // A zero width or height asks for the whole bitmap, whatever sx and sy say.
  // CopyPictureIntoSurface and LoadBackgroundSurface rely on this.
  if (sw == 0 || sh == 0) {
    sx = sy = 0;
    sw = info.bmWidth;
    sh = info.bmHeight;
  }
  gdi::Hdc memory = gdi::CreateCompatibleDC(nullptr);
  if (memory == nullptr) {
    DebugOutput("createcompatible dc failed\n");
    return gdi::kSurfaceInvalidParams;
  }
  gdi::Hgdiobj old = gdi::SelectObject(memory, bitmap);
  gdi::Hdc dc = nullptr;
  uint32_t code = surface->GetDC(&dc);
  if (code == gdi::kSurfaceOk) {
    gdi::StretchBlt(dc, 0, 0, surface->width(), surface->height(), memory, sx, sy, sw, sh,
                    gdi::SRCCOPY);
    surface->ReleaseDC(dc);
  } else {
    DebugOutput("ddcopybitmap failed\n");
  }
  // Runs after a failed GetDC too, so the memory context is freed on both paths.
  gdi::SelectObject(memory, old);
  gdi::DeleteDC(memory);
  return code;
}

}  // namespace

void SetViewerSurfaceDepth(int bits_per_pixel) {
  if (bits_per_pixel == 8 || bits_per_pixel == 16 || bits_per_pixel == 24 || bits_per_pixel == 32)
    g_surface_depth = bits_per_pixel;
}

void ApplyViewerDepthSetting() {
  const char* env = std::getenv("TZ2_VIEWER_BITS");
  if (env == nullptr || *env == '\0') return;
  // Compares whole strings, so "16bit" or " 16" is refused; atoi then only sees one of the four
  // listed texts.
  for (const char* depth : {"8", "16", "24", "32"})
    if (std::strcmp(env, depth) == 0) {
      SetViewerSurfaceDepth(std::atoi(depth));
      return;
    }
  std::fprintf(stderr,
               "TZ2_VIEWER_BITS='%.32s' is not 8, 16, 24 or 32: the battle viewer keeps %d bits\n",
               env, g_surface_depth);
}

int GetViewerSurfaceDepth() { return g_surface_depth; }
// The setter admits only four depths, so the answer is 8 or 0.
int GetPaletteDisplayDepth() { return g_surface_depth < 16 ? g_surface_depth : 0; }

int CreateDirectDrawSurfaces(ViewerContext& c) {
  // The display object, the cooperative level on the viewer window, the primary surface and its
  // clipper: the window system itself, on the viewer window's client area.
  c.display_open = true;
  // display_open is already set at this point. ReleaseDirectDraw does nothing without it, so a
  // failure here or below can still be cleaned up.
  if (c.viewer_window == nullptr || !win::IsWindow(c.viewer_window)) {
    ReportRealFightCode("SetCooperrativeLevel", gdi::kSurfaceInvalidParams);
    return 0;
  }
  c.primary = true;
  c.clipper = true;
  const ViewerRect r = GetViewerRect();
  c.back_buffer = gdi::DisplaySurface::Create(g_surface_depth, r.width, r.height);
  if (c.back_buffer == nullptr) {
    ReportRealFightCode("CreateSureface BackBuffer", gdi::kSurfaceInvalidParams);
    return 0;
  }
  // Must be set before ReattachPalette, since SetSurfacePalette refuses to work without it. A
  // background that already exists gets the palette as well.
  c.palette = true;
  ReattachPalette(c);
  return 1;
}

void ReleaseDirectDraw(ViewerContext& c) {
  if (!c.display_open) return;
  c.clipper = false;
  c.palette = false;
  c.primary = false;
  c.back_buffer.reset();
  c.background.reset();
  c.display_open = false;
  // Forgets the handle without destroying the window. DestroyViewerWindow finds nothing to destroy
  // after this, so it has to be called first.
  c.viewer_window = nullptr;
  FreeMask(&g_mask);
}

int SetSurfacePalette(gdi::DisplaySurface* surface, const ViewerContext& c) {
  // Lets ReattachPalette pass surfaces that do not exist: they are skipped with 0.
  if (surface == nullptr || !c.palette) return 0;
  surface->SetPalette(c.palette_entries, 256);
  return 1;
}

void ReattachPalette(ViewerContext& c) {
  // The primary surface is the window, which shows true colour whatever the palette.
  SetSurfacePalette(c.back_buffer.get(), c);
  SetSurfacePalette(c.background.get(), c);
}

void ClearBackBuffer(ViewerContext& c) {
  if (c.back_buffer == nullptr) return;
  const gdi::Rect area = ViewerArea();
  c.back_buffer->ColorFill(&area, 0);
}

// Measures the time since the previous call and then shows the back buffer. Presents at 1000 and
// 1016 ms give a frame_ms of 16, the figure the status window prints. The clock is updated even
// when there is no back buffer to show.
void PresentFrame(ViewerContext& c) {
  const uint32_t now = os::TimeGetTime();
  c.frame_ms = now - c.last_present_ms;
  c.last_present_ms = now;
  if (c.back_buffer == nullptr) return;
  const gdi::Rect area = ViewerArea();
  RetryBlt(c, nullptr, area, c.back_buffer.get(), area, true);
}

int CopyBackground(ViewerContext& c) {
  if (c.background == nullptr || c.back_buffer == nullptr) return 0;
  // Stretches the whole picture over the viewer area, so the background may have any size. It
  // covers what the back buffer held before, so it belongs ahead of the polygons of a frame.
  return RetryBlt(c, c.back_buffer.get(), ViewerArea(), c.background.get(), c.background->bounds());
}

int RetryBlt(ViewerContext& c, gdi::DisplaySurface* destination, const gdi::Rect& area,
             gdi::DisplaySurface* source, const gdi::Rect& source_area, bool to_primary) {
  // The window is written only while the primary flag is set; any other blit needs a destination
  // surface.
  if (source == nullptr || (to_primary ? !c.primary : destination == nullptr)) return 0;
  if (destination != nullptr && destination->IsLost())
    ReportRealFightMessage("RetryBlt destlpSur Losted");
  if (source->IsLost()) ReportRealFightMessage("RetryBlt srclpSur Losted");
  // The first try plus 100 repeats, with no pause between them. Each failed try is reported.
  for (int attempt = 0; attempt <= kMaxStillDrawingRetries; ++attempt) {
    // The window gets only the top left corner of area, no size; the blit between surfaces gets
    // both rectangles and can therefore stretch.
    const uint32_t code = to_primary ? win::PresentToWindow(c.viewer_window, *source, source_area,
                                                            {area.left, area.top})
                                     : destination->Blt(&area, *source, &source_area);
    if (code == gdi::kSurfaceOk) return 1;
    ReportRealFightCode("RetryBlt Error", code);
    // After the restore the blit is not tried again: this copy is dropped, and the caller's next
    // one finds the restored surfaces.
    if (code == gdi::kSurfaceLost) {
      RestoreAll(c);
      return 0;
    }
    if (code != gdi::kSurfaceStillDrawing) return 0;
  }
  return 0;
}

// Restores the back buffer, then the background, and redraws the picture from background_path. A
// failed Restore is only reported; with a background present, the result depends on redrawing the
// picture. Nothing is drawn into the back buffer here.
int RestoreAll(ViewerContext& c) {
  if (!c.primary || c.back_buffer == nullptr) {
    ReportRealFightMessage("restoreall すでにおしまい");
    return 0;
  }
  // The primary surface is the window's client area: it is never lost.
  ReportRealFightMessage("restor FrontBuffer copmplete");
  ReportRealFightMessage(c.back_buffer->Restore() == gdi::kSurfaceOk ? "restor BackBuffer copmplete"
                                                                     : "restor BackBuffer Error");
  if (c.background == nullptr) return 1;
  ReportRealFightMessage(c.background->Restore() == gdi::kSurfaceOk
                             ? "restor HaikeiBuffer copmplete"
                             : "restor HaikeiBuffer Error");
  // Covers the whole surface with the file's picture, so marks added by StampBackground are gone
  // afterwards.
  if (CopyPictureIntoSurface(c.background.get(), c.background_path) != gdi::kSurfaceOk) {
    ReportRealFightMessage("restor Haikei Error");
    return 0;
  }
  ReportRealFightMessage("restor Haikei Conmplete");
  return 1;
}

uint32_t CopyPictureIntoSurface(gdi::DisplaySurface* surface, const char* path) {
  DibPicture picture(path);
  if (!picture.HasPixels()) {
    DebugOutput("ddcopybitmap failed\n");
    return gdi::kSurfaceInvalidParams;
  }
  return CopyBitmapIntoSurface(surface, picture.GetBitmap(), 0, 0, 0, 0);
}

// Replaces the background and returns 1 when there is a new one. The old surface is dropped before
// the file is read, so a picture that cannot be loaded leaves no background at all.
int LoadBackgroundSurface(ViewerContext& c, const char* path) {
  // Drawing is off while the surface is being exchanged. The earlier setting is put back at the
  // end, so drawing that was already off stays off.
  const int drawing = GetDrawingEnabled();
  SetDrawingEnabled(0);
  c.background.reset();
  // Kept because RestoreAll reads the file again. A null path becomes an empty one, and a long one
  // is cut to the field; the load below uses this stored copy, so both loads see the same name.
  std::snprintf(c.background_path, sizeof c.background_path, "%s", path ? path : "");
  {
    DibPicture picture(c.background_path);
    if (picture.HasPixels()) {
      c.background =
          gdi::DisplaySurface::Create(g_surface_depth, picture.GetWidth(), picture.GetHeight());
      if (c.background != nullptr) {
        // Comes before the copy, so that the surface has its colours when the pixels are drawn
        // into it.
        SetSurfacePalette(c.background.get(), c);
        CopyBitmapIntoSurface(c.background.get(), picture.GetBitmap(), 0, 0, 0, 0);
        // The scale StampBackground uses to turn viewer positions into picture positions.
        c.background_width = picture.GetWidth();
        c.background_height = picture.GetHeight();
      }
    }
  }
  SetDrawingEnabled(drawing);
  return c.background != nullptr ? 1 : 0;
}

int SetViewerBackground(const char* path) {
  return LoadBackgroundSurface(GetViewerContext(), path);
}

// On 1 the surface is left locked and the caller must unlock it; on 0 no lock is held. A lost
// surface is only reported here, not restored.
int LockBackBuffer(ViewerContext& c, gdi::DisplaySurface* surface, gdi::SurfaceLock* lock,
                   const gdi::Rect* area) {
  if (surface == nullptr) {
    ReportRealFightCode("PrintScreen Error!! LpBackBuffer Null!! ", kNullSurfaceCode);
    return 0;
  }
  for (int attempt = 0; attempt <= kMaxStillDrawingRetries; ++attempt) {
    if (surface->IsLost()) {
      ReportRealFightMessage("PrintScreen Error !! lpBackBuffer Losted ");
      return 0;
    }
    const uint32_t code = surface->Lock(area, lock);
    if (code == gdi::kSurfaceOk) {
      // These copies are valid only until the surface is unlocked, and are not cleared then.
      c.lock_bits = lock->bits;
      c.lock_pitch = lock->pitch;
      return 1;
    }
    if (code != gdi::kSurfaceStillDrawing) {
      ReportRealFightCode("PrintScreen Error ", code);
      return 0;
    }
  }
  return 0;
}

// Locks the back buffer just to learn its depth and colour masks, and passes them to the polygon
// filler. It returns 1 even without a buffer or a lock, so the result does not show whether the
// format was set.
int InitPixelFormat(ViewerContext& c) {
  gdi::SurfaceLock lock;
  const gdi::Rect area = ViewerArea();
  if (c.back_buffer == nullptr || !LockBackBuffer(c, c.back_buffer.get(), &lock, &area)) return 1;
  SetTargetPixelFormat(lock.bits_per_pixel, lock.red_mask, lock.green_mask, lock.blue_mask,
                       c.palette_colors);
  c.back_buffer->Unlock();
  return 1;
}

int PrintScreen(ViewerContext& c, gdi::DisplaySurface* surface) {
  gdi::SurfaceLock lock;
  const gdi::Rect area = ViewerArea();
  if (!LockBackBuffer(c, surface, &lock, &area)) return 0;
  // The filler writes straight into the locked memory, so target, limits and pixel format all have
  // to be set before FlushPolygons draws.
  SetFillSurface(lock.bits, lock.pitch);
  SetFillLimitRect(0, 0, area.Width(), area.Height());
  SetFillClipRect(0, 0, area.Width(), area.Height());
  SetTargetPixelFormat(lock.bits_per_pixel, lock.red_mask, lock.green_mask, lock.blue_mask,
                       c.palette_colors);
  FlushPolygons();
  // The address is taken back before the unlock, because the memory must not be written to
  // afterwards.
  SetFillSurface(nullptr, 0);
  const uint32_t code = surface->Unlock();
  if (code != gdi::kSurfaceOk) ReportRealFightCode("UnLockError ", code);
  return 1;
}

int PrintBackBuffer(ViewerContext& c) { return PrintScreen(c, c.back_buffer.get()); }

void TransparentCopy(gdi::Hdc destination, int x, int y, int width, int height, gdi::Hdc source,
                     int sx, int sy) {
  // Small marks can reach this: StampBackground scales a width of 1 to 0 when the background is
  // half as wide as the viewer.
  if (width <= 0 || height <= 0) return;
  MaskCache temporary;
  gdi::Hdc mask = MaskDc(width, height, &temporary);
  // A blit from colour to monochrome sets the pixels equal to the source's background colour to 1
  // and all others to 0, so black must be that colour here.
  const gdi::ColorRef old_bk = gdi::SetBkColor(source, gdi::Rgb(0, 0, 0));
  gdi::BitBlt(mask, 0, 0, width, height, source, sx, sy,
              gdi::SRCCOPY);  // 1 where the cell is black
  gdi::SetBkColor(source, old_bk);
  // On the way back to colour, 0 becomes the text colour and 1 the background colour. Black cell
  // pixels thus turn white and the AND keeps the destination; the others turn black and clear it,
  // leaving room for the OR. With other colours set, the AND would tint the destination.
  const gdi::ColorRef old_text = gdi::SetTextColor(destination, gdi::Rgb(0, 0, 0));
  const gdi::ColorRef old_dest_bk = gdi::SetBkColor(destination, gdi::Rgb(255, 255, 255));
  gdi::BitBlt(destination, x, y, width, height, mask, 0, 0, gdi::SRCAND);
  gdi::BitBlt(destination, x, y, width, height, source, sx, sy, gdi::SRCPAINT);
  gdi::SetTextColor(destination, old_text);
  gdi::SetBkColor(destination, old_dest_bk);
  // Does nothing when the cached mask was used, as temporary is then still empty.
  FreeMask(&temporary);
}

uint32_t ZDDcopyBitmap(gdi::DisplaySurface* surface, gdi::Hbitmap bitmap, int x, int y, int width,
                       int height, int sx, int sy, int source_width, int source_height) {
  if (bitmap == nullptr || surface == nullptr) return gdi::kSurfaceInvalidParams;
  ViewerContext& c = GetViewerContext();
  // Restored first, so that a lost surface can give out a device context again.
  surface->Restore();
  gdi::Hdc memory = gdi::CreateCompatibleDC(nullptr);
  if (memory == nullptr) {
    ReportRealFightMessage("ZDDcopyBitmap Error\n");
    return gdi::kSurfaceInvalidParams;
  }
  gdi::Hgdiobj old = gdi::SelectObject(memory, bitmap);
  gdi::Hdc dc = nullptr;
  const uint32_t code = surface->GetDC(&dc);
  if (code == gdi::kSurfaceOk) {
    gdi::Hdc from = memory;
    int fx = sx, fy = sy;
    // TransparentCopy cannot scale, so a cell of another size is first stretched into work_dc,
    // overwriting what was there. It then lies at the corner, hence fx and fy of 0. Without a
    // work_dc, width x height pixels are copied unscaled from sx, sy.
    if ((width != source_width || height != source_height) && c.work_dc != nullptr) {
      gdi::StretchBlt(c.work_dc, 0, 0, width, height, memory, sx, sy, source_width, source_height,
                      gdi::SRCCOPY);
      from = c.work_dc;
      fx = fy = 0;
    }
    TransparentCopy(dc, x, y, width, height, from, fx, fy);
    surface->ReleaseDC(dc);
  }
  gdi::SelectObject(memory, old);
  gdi::DeleteDC(memory);
  return code;
}

uint32_t StampBackground(int x, int y, int width, int height, gdi::Hbitmap bitmap, int sx, int sy,
                         int source_width, int source_height) {
  ViewerContext& c = GetViewerContext();
  const ViewerRect r = GetViewerRect();
  // The size test also protects the divisions below from a zero viewer size.
  if (c.background == nullptr || r.width <= 0 || r.height <= 0) return gdi::kSurfaceInvalidParams;
  // In 64 bits: a cell placed far beside the viewer (a point close to the camera's side) times a
  // background of thousands of pixels does not fit 32. A place that far lands off the background
  // anyway; it is kept within 2^30, so that the copy can still add the cell's size to it.
  const auto scaled = [](int v, int background, int viewer) {
    constexpr int64_t kFarOff = int64_t{1} << 30;
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{v} * background / viewer, -kFarOff, kFarOff));
  };
  // With a background 1280 wide and a viewer 640 wide, x 100 becomes 200 and a width of 16 becomes
  // 32. The mark stays in the background and so appears in each later CopyBackground, until the
  // picture is loaded again.
  const int bw = c.background_width, bh = c.background_height;
  return ZDDcopyBitmap(c.background.get(), bitmap, scaled(x, bw, r.width), scaled(y, bh, r.height),
                       scaled(width, bw, r.width), scaled(height, bh, r.height), sx, sy,
                       source_width, source_height);
}

void RealizeViewerPalette(ViewerContext& c, win::Hwnd window, gdi::PaletteEntry* entries) {
  gdi::Hdc dc = win::GetDC(window);
  const bool palette_display = (gdi::GetDeviceCaps(dc, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0;
  // On a true-colour display this is skipped, and the ten entries at each end stay as the caller
  // filled them.
  if (palette_display) {
    gdi::SetSystemPaletteUse(dc, gdi::SYSPAL_NOSTATIC);
    // Static use is set last, so that the two reads below find the system's own colours at both
    // ends.
    gdi::SetSystemPaletteUse(dc, gdi::SYSPAL_STATIC);
    gdi::GetSystemPaletteEntries(dc, 0, 10, entries);
    gdi::GetSystemPaletteEntries(dc, 246, 10, entries + 246);
  }
  // Writes the flags into the caller's array too. No-collapse gives a colour its own slot instead
  // of merging it with an equal one, which keeps indices 10 to 245 in order.
  for (int i = 0; i < 256; ++i) entries[i].flags = i >= 10 && i <= 245 ? gdi::PC_NOCOLLAPSE : 0;
  gdi::LogPalette log;
  log.palNumEntries = 256;
  std::memcpy(log.palPalEntry, entries, sizeof log.palPalEntry);
  gdi::Hpalette palette = gdi::CreatePalette(&log);
  gdi::Hpalette old = gdi::SelectPalette(dc, palette, 0);
  gdi::RealizePalette(dc);
  // The old palette goes back in before the new one is deleted, since a selected palette must not
  // be deleted.
  gdi::SelectPalette(dc, old, 0);
  gdi::DeleteObject(palette);
  win::ReleaseDC(window, dc);
  // The filler receives these colours through InitPixelFormat and PrintScreen, so this has to run
  // before them. The surfaces are not touched; they take theirs from palette_entries.
  for (int i = 0; i < 256; ++i)
    c.palette_colors[i] = gdi::RgbQuad{entries[i].blue, entries[i].green, entries[i].red, 0};
}

void DestroyViewerWindow(ViewerContext& c) { DestroyWindowAndClear(c.viewer_window); }

// Leaves the surfaces of the viewer context alone; ReleaseDirectDraw is what frees those.
void ResetDisplayLayer() {
  g_surface_depth = 32;
  FreeMask(&g_mask);
}

namespace {
const StateReset kRealfightDisplayLayerReset(ResetStage::kAreas, ResetDisplayLayer);
}  // namespace
