/*
 * Loads, fills and copies pictures of one byte per pixel for the windows. A window gets its
 * background and back buffer from one load; texts and areas are then drawn into the buffer, and
 * the redraw calls make the window paint before they return. The area copy clips at the far edges
 * and refuses negative starts. The text cutters respect double-byte characters. No state is kept
 * here: the pictures belong to the caller.
 */
#include "info/info_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/data_paths.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "ui/text_on_picture.h"
#include "ui/whole_characters.h"

Picture MakeBlankPicture(win::Hwnd window, int width, int height) {
  return std::make_unique<DibPicture>(window, width, height, GetGameColorTable());
}

Picture MakeBackBuffer(win::Hwnd window, DibPicture* like) {
  return MakeBlankPicture(window, like->GetWidth(), like->GetHeight());
}

// Both outputs are emptied first and filled only once both pictures exist, so a failure never
// leaves a new background beside an old buffer.
bool LoadScreenPictures(win::Hwnd window, const char* name, Picture* background, Picture* back) {
  background->reset();
  back->reset();
  Picture loaded = LoadDataPicture(name);
  if (!loaded->HasPixels()) return false;
  Picture buffer = MakeBackBuffer(window, loaded.get());
  if (buffer->GetBitmap() == nullptr) return false;
  BlitKeyed(buffer.get(), 0, 0, loaded->GetWidth(), loaded->GetHeight(), loaded.get(), 0, 0, 0);
  *background = std::move(loaded);
  *back = std::move(buffer);
  return true;
}

win::LResult CreateWithPictures(win::Hwnd window, const char* name, Picture* background,
                                Picture* back) {
  // Returned from WM_CREATE, -1 makes the system destroy the window, and the creating call gets
  // null.
  if (!LoadScreenPictures(window, name, background, back)) return -1;
  win::SetWindowPos(window, nullptr, 0, 0, (*back)->GetWidth(), (*back)->GetHeight(),
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  return 0;
}

void CopyPictureArea(DibPicture* dst, int dx, int dy, int w, int h, DibPicture* src, int sx,
                     int sy) {
  if (dst == nullptr || src == nullptr || dst->GetBits() == nullptr || src->GetBits() == nullptr)
    return;
  if (dx < 0 || dy < 0 || sx < 0 || sy < 0) return;
  // Clips to what both pictures have left: 20 columns wanted at dx 90 of a 100-wide target become
  // 10. A start beyond the edge gives a negative size, for which the loop copies nothing; a
  // negative w must not reach the cast to size_t, where it would turn huge.
  w = std::min({w, dst->GetWidth() - dx, src->GetWidth() - sx});
  h = std::min({h, dst->GetHeight() - dy, src->GetHeight() - sy});
  for (int y = 0; y < h && w > 0; ++y)
    std::memcpy(dst->GetPixelAddress(dx, dy + y), src->GetPixelAddress(sx, sy + y),
                static_cast<size_t>(w));
}

void CopyWholePicture(DibPicture* dst, DibPicture* src) {
  if (dst == nullptr || src == nullptr) return;
  CopyPictureArea(dst, 0, 0, dst->GetWidth(), dst->GetHeight(), src, 0, 0);
}

void CopyPictureToClient(win::Hwnd window, DibPicture* picture) {
  if (picture == nullptr) return;
  ShowPictureRect(window, picture, win::Rect{0, 0, picture->GetWidth(), picture->GetHeight()});
}

void RedrawArea(win::Hwnd window, int left, int top, int right, int bottom) {
  const win::Rect r{left, top, right, bottom};
  win::InvalidateRect(window, &r, false);
  win::UpdateWindow(window);
}

void RedrawWhole(win::Hwnd window) {
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

void PictureText(win::Hwnd window, DibPicture* picture, const char* text, win::Rect rect, int color,
                 int height, int face, int bold, uint32_t format) {
  if (text == nullptr || text[0] == '\0') return;
  DrawTextOnPicture(window, picture, text, rect, 1, color, height, face, bold, format);
}

void PictureNumber(win::Hwnd window, DibPicture* picture, long long value, win::Rect rect,
                   int color, int height, int face, int bold, uint32_t format) {
  // The longest long long has 19 digits and a sign, so with the terminator it needs 21 of the 24
  // bytes.
  char text[24];
  std::snprintf(text, sizeof text, "%lld", value);
  PictureText(window, picture, text, rect, color, height, face, bold, format);
}

win::Point MousePoint(win::LParam lp) {
  // The casts keep the sign: a low word of 0xFFFB is x = -5, as on a monitor left of the main one.
  return win::Point{static_cast<int16_t>(lp & 0xFFFF), static_cast<int16_t>((lp >> 16) & 0xFFFF)};
}

win::Point ClientPointOf(win::Hwnd window, win::LParam screen_lp) {
  win::Point p = MousePoint(screen_lp);
  win::ScreenToClient(window, &p);
  return p;
}

bool Inside(const win::Rect& r, win::Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// A press on HTCAPTION makes the system drag the window, so a button must be among the rectangles
// to get client mouse messages.
win::LResult BodyHitTest(win::Hwnd window, win::LParam lp,
                         std::initializer_list<win::Rect> active) {
  const win::Point p = ClientPointOf(window, lp);
  for (const win::Rect& r : active)
    if (Inside(r, p)) return win::HTCLIENT;
  return win::HTCAPTION;
}

void CutWholeCharacters(char* out, const char* text, int max_bytes) {
  CopyWholeCharacters(out, static_cast<size_t>(max_bytes) + 1, text ? text : "");
}

void TrimTrailingBlanks(char* out, size_t out_size, const char* text) {
  CopyWholeCharacters(out, out_size, text ? text : "");
  size_t n = std::strlen(out);
  // The bytes 0x81 0x40 count as a blank only where a character starts at n - 2. In 0x83 0x81 0x40
  // the 0x81 ends the character before and 0x40 is an ASCII @, so the loop stops there.
  for (;;) {
    if (n >= 1 && out[n - 1] == ' ') {
      --n;
    } else if (n >= 2 && static_cast<uint8_t>(out[n - 2]) == 0x81 &&
               static_cast<uint8_t>(out[n - 1]) == 0x40 &&
               WholeCharacterLength(out, n - 2) == n - 2) {
      n -= 2;  // an ideographic space, itself a whole character
    } else {
      break;
    }
    out[n] = '\0';
  }
}
