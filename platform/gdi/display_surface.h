// Display surfaces: the off-screen pixel stores of a program that draws straight into video
// memory (the battle viewer's back buffer and background). A surface has a display format of
// 8 bits (indices into its attached palette), 16 bits (5-6-5), 24 or 32 bits; it can be locked
// for direct writes (base, pitch, depth and channel masks), filled with a colour, copied and
// stretched from another surface of any format, and drawn on through a device context with the
// ordinary GDI copies. The results follow DirectDraw's codes.
//
// Surfaces here live in memory and are never lost by themselves; win::headless's
// LoseDisplaySurfaces marks every live surface lost, so that a program's restore path can be
// tested: a lost surface refuses locks, copies and device contexts with kSurfaceLost until it is
// restored (its pixels are then undefined: cleared to 0).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"

namespace gdi {

// Results of the surface calls (DirectDraw's values).
constexpr uint32_t kSurfaceOk = 0;
constexpr uint32_t kSurfaceLost = 0x887601C2;          // DDERR_SURFACELOST
constexpr uint32_t kSurfaceStillDrawing = 0x8876021C;  // DDERR_WASSTILLDRAWING (never here)
constexpr uint32_t kSurfaceBusy = 0x887601AE;         // DDERR_SURFACEBUSY: locked, or its DC is out
constexpr uint32_t kSurfaceNotLocked = 0x887601B8;    // DDERR_NOTLOCKED
constexpr uint32_t kSurfaceInvalidRect = 0x88760096;  // DDERR_INVALIDRECT
constexpr uint32_t kSurfaceInvalidParams = 0x80070057;  // DDERR_INVALIDPARAMS

// What a lock hands out: the first byte of the locked rectangle, the bytes from one row to the
// next, the depth and the bits of each channel in a pixel (0 for an 8-bit surface).
struct SurfaceLock {
  uint8_t* bits = nullptr;
  int32_t pitch = 0;
  int bits_per_pixel = 0;
  uint32_t red_mask = 0;
  uint32_t green_mask = 0;
  uint32_t blue_mask = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The channel masks of a depth: none for 8 bits, 5-6-5 for 16, 8-8-8 for 24 and 32.
void DisplayFormatMasks(int bits_per_pixel, uint32_t* red, uint32_t* green, uint32_t* blue);

class DisplaySurface {
 public:
  // A surface of 8, 16, 24 or 32 bits per pixel, all pixels 0; null for another depth or an
  // empty or oversized (above 4096 x 4096) size.
  static std::unique_ptr<DisplaySurface> Create(int bits_per_pixel, int32_t width, int32_t height);
  ~DisplaySurface();
  DisplaySurface(const DisplaySurface&) = delete;
  DisplaySurface& operator=(const DisplaySurface&) = delete;

  int bits_per_pixel() const { return BitsPerPixel(pixels_.format()); }
  int32_t width() const { return pixels_.width(); }
  int32_t height() const { return pixels_.height(); }
  Rect bounds() const { return pixels_.bounds(); }

  // The palette: on an 8-bit surface its colour table (what the indices show); other depths keep
  // it and show their own colours.
  void SetPalette(const PaletteEntry* entries, int count);

  // Locks `area` (null: the whole surface) for direct writes until Unlock. kSurfaceBusy when it
  // is locked already or its DC is out, kSurfaceInvalidRect for an area outside the surface.
  uint32_t Lock(const Rect* area, SurfaceLock* out);
  uint32_t Unlock();

  // Fills `area` (null: the whole surface, clipped to it) with a pixel value of the surface's
  // format (an index, a 5-6-5 word, or 0x00RRGGBB).
  uint32_t ColorFill(const Rect* area, uint32_t value);
  // Copies `source_area` of `source` onto `area` of this surface, stretched by nearest pixel
  // when the sizes differ, converting the colours between the formats. Null areas mean the
  // whole surfaces. Areas must lie inside their surfaces (kSurfaceInvalidRect otherwise).
  uint32_t Blt(const Rect* area, DisplaySurface& source, const Rect* source_area);

  // A device context drawing on the whole surface, for the GDI copies; one at a time, released
  // with ReleaseDC. The surface cannot be locked while its DC is out.
  uint32_t GetDC(Hdc* out);
  uint32_t ReleaseDC(Hdc dc);

  bool IsLost() const { return lost_; }
  // Brings a lost surface back (its pixels cleared); kSurfaceOk for one that is not lost.
  uint32_t Restore();
  // Marks the surface lost (the headless hook marks every live surface).
  void MarkLost();

  // The pixels, for the layer's own copies and for tests.
  const Surface& pixels() const { return pixels_; }
  Surface& pixels() { return pixels_; }

 private:
  explicit DisplaySurface(Surface pixels);

  Surface pixels_;
  bool locked_ = false;
  bool lost_ = false;
  Hdc dc_ = nullptr;
};

// Marks every live display surface lost (win::headless::LoseDisplaySurfaces calls it).
void MarkDisplaySurfacesLost();

}  // namespace gdi
