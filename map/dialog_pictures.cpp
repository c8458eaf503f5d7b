/*
 * Loads and creates the pictures behind map windows and dialogs, draws text into them and copies
 * them to the screen. Drawing goes through PictureDc, which holds a memory context with the
 * picture selected for as long as the object lives. A picture that is missing or has no pixels
 * makes drawing and copying do nothing, so callers may go on after a failed load.
 */
#include "map/dialog_pictures.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {
gdi::Hbitmap BitmapOf(DibPicture* picture) {
  return picture != nullptr && picture->GetBits() != nullptr ? picture->GetBitmap() : nullptr;
}
}  // namespace

std::unique_ptr<DibPicture> LoadMapPicture(const char* name) {
  char path[kPathBytes];
  MakeDataPath(name, path);
  return std::unique_ptr<DibPicture>(new (std::nothrow) DibPicture(path));
}

std::unique_ptr<DibPicture> MakeBlankMapPicture(win::Hwnd window, int width, int height) {
  std::unique_ptr<DibPicture> picture(new (std::nothrow)
                                          DibPicture(window, width, height, GetGameColorTable()));
  // The object can exist although its pixel memory could not be made; dropping it here leaves
  // callers a single null test.
  if (picture && picture->GetBits() == nullptr) picture.reset();
  return picture;
}

bool IsUsable(const std::unique_ptr<DibPicture>& picture) {
  return picture && picture->HasPixels();
}

void CopyPixels(DibPicture* destination, DibPicture* source) {
  if (destination == nullptr || source == nullptr) return;
  const int w = std::min(destination->GetWidth(), source->GetWidth());
  const int h = std::min(destination->GetHeight(), source->GetHeight());
  // Rows are addressed one by one because the pictures may differ in width. A 640 x 480 source
  // over a 492 x 336 destination copies 336 rows of 492 bytes, one byte per pixel, with no colour
  // translation.
  for (int y = 0; y < h; ++y) {
    uint8_t* to = destination->GetPixelAddress(0, y);
    const uint8_t* from = source->GetPixelAddress(0, y);
    if (to != nullptr && from != nullptr && w > 0) std::memcpy(to, from, static_cast<size_t>(w));
  }
}

// The selection uses memory_, so memory_ must stay declared first; destruction then runs in
// reverse and ends the selection before the context goes.
PictureDc::PictureDc(DibPicture* picture)
    : memory_(nullptr),
      selection_(memory_.get(), BitmapOf(picture)),
      selected_(memory_ && BitmapOf(picture)) {
  if (selected_) SelectGamePalette(memory_.get());
}

void PaintFromMapPicture(win::Hwnd window, DibPicture* picture) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(window, &ps);
  if (dc != nullptr) {
    SelectGamePalette(dc);
    PictureDc source(picture);
    if (source) {
      const win::Rect& r = ps.rcPaint;
      gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), source.get(), r.left, r.top,
                  gdi::SRCCOPY);
    }
  }
  // Must pair with BeginPaint even when nothing was copied.
  win::EndPaint(window, &ps);
}

void ShowNow(win::Hwnd window) {
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

void DrawPictureText(DibPicture* picture, int x, int y, const char* text, int size, int style) {
  PictureDc dc(picture);
  if (dc && text != nullptr) DrawStyledText(dc.get(), x, y, text, size, 0, 1, style);
}
