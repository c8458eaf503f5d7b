// Display surfaces: locks, fills, copies between formats, device contexts and the lost state.
#include "platform/gdi/display_surface.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/raster.h"

namespace gdi {

namespace {

// Keeps pixel stores that programs lock, fill, copy and draw on. Three fields gate the calls:
// Lock, ColorFill, Blt and GetDC first check lost_, then refuse while locked_ is set or dc_ is
// out. Lock pairs with Unlock and GetDC with ReleaseDC. Copies go through short-lived surface DCs
// and StretchBlt. Each surface enters itself in this list when built and leaves it when destroyed,
// so MarkDisplaySurfacesLost can reach them all; Restore then brings back one at a time.
std::vector<DisplaySurface*>& LiveSurfaces() {
  static std::vector<DisplaySurface*> live;
  return live;
}

bool FormatOfDepth(int bits_per_pixel, PixelFormat* out) {
  switch (bits_per_pixel) {
    case 8:
      *out = PixelFormat::kIndexed8;
      return true;
    case 16:
      *out = PixelFormat::kRgb565;
      return true;
    case 24:
      *out = PixelFormat::kRgb24;
      return true;
    case 32:
      *out = PixelFormat::kXrgb32;
      return true;
    default:
      return false;
  }
}

// The area a call names (null: the whole surface); false when it does not lie inside.
bool AreaOf(const DisplaySurface& s, const Rect* area, Rect* out) {
  *out = area ? *area : s.bounds();
  return out->left >= 0 && out->top >= 0 && out->right <= s.width() && out->bottom <= s.height() &&
         out->left <= out->right && out->top <= out->bottom;
}

}  // namespace

void DisplayFormatMasks(int bits_per_pixel, uint32_t* red, uint32_t* green, uint32_t* blue) {
  *red = *green = *blue = 0;
  if (bits_per_pixel == 16) {
    *red = 0xF800;
    *green = 0x07E0;
    *blue = 0x001F;
  } else if (bits_per_pixel == 24 || bits_per_pixel == 32) {
    *red = 0xFF0000;
    *green = 0x00FF00;
    *blue = 0x0000FF;
  }
}

std::unique_ptr<DisplaySurface> DisplaySurface::Create(int bits_per_pixel, int32_t width,
                                                       int32_t height) {
  PixelFormat format;
  if (!FormatOfDepth(bits_per_pixel, &format) || width <= 0 || height <= 0 || width > 4096 ||
      height > 4096)
    return nullptr;
  return std::unique_ptr<DisplaySurface>(new DisplaySurface(Surface(format, width, height)));
}

DisplaySurface::DisplaySurface(Surface pixels) : pixels_(std::move(pixels)) {
  // The list holds this object's address, so the object must not move; the deleted copy operations
  // rule that out.
  LiveSurfaces().push_back(this);
}

DisplaySurface::~DisplaySurface() {
  // The DC targets pixels_, so it has to go before they do.
  if (dc_ != nullptr) DeleteSurfaceDc(dc_);
  auto& live = LiveSurfaces();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void DisplaySurface::SetPalette(const PaletteEntry* entries, int count) {
  if (entries == nullptr) return;
  count = std::clamp(count, 0, 256);
  // Entries at count and above keep their old colours: passing 16 entries changes 0 to 15 alone.
  for (int i = 0; i < count; ++i)
    pixels_.colors()[static_cast<size_t>(i)] =
        RgbQuad{entries[i].blue, entries[i].green, entries[i].red, 0};
}

uint32_t DisplaySurface::Lock(const Rect* area, SurfaceLock* out) {
  if (out == nullptr) return kSurfaceInvalidParams;
  *out = SurfaceLock{};
  // The result is already zeroed here, so a refused lock leaves a null pointer and no size.
  if (lost_) return kSurfaceLost;
  if (locked_ || dc_ != nullptr) return kSurfaceBusy;
  Rect r;
  if (!AreaOf(*this, area, &r)) return kSurfaceInvalidRect;
  const int bytes = bits_per_pixel() / 8;
  // On a 16-bit surface an area whose corner is (10, 2) starts 20 bytes into row 2. The pitch
  // remains that of the full surface.
  out->bits = pixels_.Row(r.top) + static_cast<size_t>(r.left) * static_cast<size_t>(bytes);
  out->pitch = pixels_.stride();
  out->bits_per_pixel = bits_per_pixel();
  DisplayFormatMasks(out->bits_per_pixel, &out->red_mask, &out->green_mask, &out->blue_mask);
  out->width = r.Width();
  out->height = r.Height();
  locked_ = true;
  return kSurfaceOk;
}

uint32_t DisplaySurface::Unlock() {
  if (!locked_) return kSurfaceNotLocked;
  locked_ = false;
  return kSurfaceOk;
}

uint32_t DisplaySurface::ColorFill(const Rect* area, uint32_t value) {
  if (lost_) return kSurfaceLost;
  if (locked_ || dc_ != nullptr) return kSurfaceBusy;
  // Unlike in Lock and Blt, an area that sticks out is clipped, and one wholly outside fills
  // nothing yet succeeds.
  Rect r = area ? Intersect(*area, bounds()) : bounds();
  if (!r.IsEmpty()) detail::FillValue(pixels_, r, value & detail::ValueMask(pixels_));
  return kSurfaceOk;
}

uint32_t DisplaySurface::Blt(const Rect* area, DisplaySurface& source, const Rect* source_area) {
  if (lost_ || source.lost_) return kSurfaceLost;
  if (locked_ || dc_ != nullptr || source.locked_ || source.dc_ != nullptr) return kSurfaceBusy;
  Rect d, s;
  if (!AreaOf(*this, area, &d) || !AreaOf(source, source_area, &s)) return kSurfaceInvalidRect;
  if (d.IsEmpty() || s.IsEmpty()) return kSurfaceOk;
  // These DCs are not stored in dc_, so the copy itself never makes either surface count as busy.
  Hdc dst_dc = CreateSurfaceDc(&pixels_, {0, 0}, {bounds()});
  Hdc src_dc = CreateSurfaceDc(&source.pixels_, {0, 0}, {source.bounds()});
  StretchBlt(dst_dc, d.left, d.top, d.Width(), d.Height(), src_dc, s.left, s.top, s.Width(),
             s.Height(), SRCCOPY);
  DeleteSurfaceDc(src_dc);
  DeleteSurfaceDc(dst_dc);
  return kSurfaceOk;
}

uint32_t DisplaySurface::GetDC(Hdc* out) {
  if (out == nullptr) return kSurfaceInvalidParams;
  *out = nullptr;
  if (lost_) return kSurfaceLost;
  if (locked_ || dc_ != nullptr) return kSurfaceBusy;
  dc_ = CreateSurfaceDc(&pixels_, {0, 0}, {bounds()});
  *out = dc_;
  return kSurfaceOk;
}

uint32_t DisplaySurface::ReleaseDC(Hdc dc) {
  // dc_ is null when no DC is out, so without the null test releasing a null handle would succeed.
  if (dc == nullptr || dc != dc_) return kSurfaceInvalidParams;
  DeleteSurfaceDc(dc_);
  dc_ = nullptr;
  return kSurfaceOk;
}

uint32_t DisplaySurface::Restore() {
  if (!lost_) return kSurfaceOk;
  std::fill(pixels_.bits(), pixels_.bits() + pixels_.size_bytes(), uint8_t{0});
  lost_ = false;
  return kSurfaceOk;
}

void DisplaySurface::MarkLost() {
  lost_ = true;
  // Drops the lock, so an Unlock after the loss returns kSurfaceNotLocked. A DC stays out:
  // ReleaseDC still accepts it, and until then GetDC is refused even after Restore.
  locked_ = false;
}

void MarkDisplaySurfacesLost() {
  for (DisplaySurface* s : LiveSurfaces()) s->MarkLost();
}

}  // namespace gdi
