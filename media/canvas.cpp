/*
 * Wraps GDI drawing around one current device context, current_, which SetDc or BeginMemoryDc
 * supplies and the drawing methods of Canvas use. BeginMemoryDc and EndMemoryDc bracket drawing
 * into a bitmap, and BeginText and EndText bracket text output; each pair saves the replaced state
 * in fields, one level deep, so a pair must be closed before it is opened again. The static
 * creators return device-dependent bitmaps that the caller owns. The free functions work on a
 * window or DC passed in and keep no state.
 */
#include "media/canvas.h"

#include <cstring>
#include <memory>
#include <vector>

#include "media/game_palette.h"

gdi::Hbitmap Canvas::CreateDdb(gdi::Hdc dc, int width, int height,
                               const gdi::BitmapInfoHeader* header, const gdi::RgbQuad* colors,
                               const uint8_t* bits) {
  // The info block lives on the heap and is needed only until CreateDIBitmap has converted the
  // pixels. A given header overrides width and height, which are then ignored.
  auto info = std::make_unique<gdi::BitmapInfo>();
  if (header != nullptr) {
    info->bmiHeader = *header;
  } else {
    info->bmiHeader = gdi::BitmapInfoHeader{};
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 8;
  }
  FillPictureColorTable(dc, colors, info->bmiColors);
  std::vector<uint8_t> zero;
  if (bits == nullptr) {
    int32_t w = info->bmiHeader.biWidth, h = info->bmiHeader.biHeight;
    // Without pixels the bitmap starts with every pixel at index 0. Rows are padded to a multiple
    // of 4 bytes: width 5 gives (5 + 3) & ~3 = 8, so a height of 3 takes 24 bytes. A negative
    // height marks a top-down bitmap, so its magnitude counts the rows.
    zero.assign(static_cast<size_t>((w + 3) & ~3) * static_cast<size_t>(h < 0 ? -h : h), 0);
    bits = zero.data();
  }
  return gdi::CreateDIBitmap(dc, &info->bmiHeader, gdi::CBM_INIT, bits, info.get(),
                             gdi::DIB_RGB_COLORS);
}

gdi::Hbitmap Canvas::CreateClientDdb(win::Hwnd window, const gdi::RgbQuad* colors) {
  win::Rect rc;
  win::GetClientRect(window, &rc);
  return CreateWindowDdb(window, rc.right - rc.left, rc.bottom - rc.top, colors);
}

gdi::Hbitmap Canvas::CreateWindowDdb(win::Hwnd window, int width, int height,
                                     const gdi::RgbQuad* colors) {
  gdi::Hdc dc = win::GetDC(window);
  SelectGamePalette(dc);
  gdi::Hbitmap bitmap = CreateDdb(dc, width, height, nullptr, colors, nullptr);
  win::ReleaseDC(window, dc);
  return bitmap;
}

// Makes the bitmap the target of the drawing methods until EndMemoryDc, which must get the same
// window to release its DC. The bitmap stays the caller's.
gdi::Hdc Canvas::BeginMemoryDc(win::Hwnd window, gdi::Hbitmap bitmap) {
  window_dc_ = win::GetDC(window);
  SelectGamePalette(window_dc_);
  memory_dc_ = gdi::CreateCompatibleDC(window_dc_);
  previous_bitmap_ = gdi::SelectObject(memory_dc_, bitmap);
  current_ = memory_dc_;
  return memory_dc_;
}

void Canvas::EndMemoryDc(win::Hwnd window) {
  if (memory_dc_ != nullptr) {
    // The old bitmap goes back first, since GDI cannot delete a bitmap still selected into a DC
    // and the caller may delete it next.
    if (previous_bitmap_ != nullptr) gdi::SelectObject(memory_dc_, previous_bitmap_);
    gdi::DeleteDC(memory_dc_);
  }
  if (window_dc_ != nullptr) win::ReleaseDC(window, window_dc_);
  // A DC set through SetDc in the meantime stays current; only the one just deleted is dropped.
  if (current_ == memory_dc_) current_ = nullptr;
  memory_dc_ = window_dc_ = nullptr;
  previous_bitmap_ = nullptr;
}

// GDI selects a bitmap into one DC at a time, so `bitmap` must not be the one BeginMemoryDc
// currently holds.
void Canvas::CopyBitmapRect(int x, int y, gdi::Hbitmap bitmap, int sx, int sy, int width,
                            int height) {
  if (current_ == nullptr || bitmap == nullptr) return;
  gdi::Hdc temp = gdi::CreateCompatibleDC(current_);
  gdi::Hgdiobj old = gdi::SelectObject(temp, bitmap);
  gdi::BitBlt(current_, x, y, width, height, temp, sx, sy, gdi::SRCCOPY);
  gdi::SelectObject(temp, old);
  gdi::DeleteDC(temp);
}

void Canvas::CopyBitmap(gdi::Hbitmap bitmap, int x, int y, int width, int height) {
  CopyBitmapRect(x, y, bitmap, 0, 0, width, height);
}

void Canvas::DrawMaskedBitmap(int x, int y, gdi::Hbitmap bitmap, int sx, int sy, int width,
                              int height) {
  ::DrawMaskedBitmap(current_, x, y, bitmap, sx, sy, width, height);
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, gdi::ColorRef color) {
  if (current_ == nullptr) return;
  gdi::Hpen pen = gdi::CreatePen(gdi::PS_SOLID, 1, color);
  gdi::Hgdiobj old = gdi::SelectObject(current_, pen);
  gdi::Point points[2] = {{x1, y1}, {x2, y2}};
  gdi::Polyline(current_, points, 2);
  gdi::SelectObject(current_, old);
  gdi::DeleteObject(pen);
}

// The font is only borrowed: it must live until EndText, which must run on the same current DC to
// put the old settings back.
void Canvas::BeginText(gdi::ColorRef color, gdi::Hfont font) {
  if (current_ == nullptr) return;
  previous_font_ = gdi::SelectObject(current_, font);
  previous_text_color_ = gdi::SetTextColor(current_, color);
  previous_bk_mode_ = gdi::SetBkMode(current_, gdi::TRANSPARENT);
}

void Canvas::EndText() {
  if (current_ == nullptr) return;
  gdi::SetBkMode(current_, previous_bk_mode_);
  gdi::SetTextColor(current_, previous_text_color_);
  if (previous_font_ != nullptr) gdi::SelectObject(current_, previous_font_);
  previous_font_ = nullptr;
}

void Canvas::DrawText(int x, int y, const char* text) {
  if (current_ == nullptr || text == nullptr) return;
  gdi::TextOut(current_, x, y, text, static_cast<int32_t>(std::strlen(text)));
}

gdi::Hdc BeginPalettePaint(win::Hwnd window, win::PaintStruct* ps) {
  gdi::Hdc dc = win::BeginPaint(window, ps);
  SelectGamePalette(dc);
  return dc;
}

void EndPalettePaint(win::Hwnd window, win::PaintStruct* ps) { win::EndPaint(window, ps); }

void InvalidateArea(win::Hwnd window, int x, int y, int width, int height, int erase) {
  // Right and bottom are exclusive: x = 10 with width 5 gives right = 15 and covers columns 10 to
  // 14.
  win::Rect rc{x, y, x + width, y + height};
  win::InvalidateRect(window, &rc, erase != 0);
  win::UpdateWindow(window);
}

void SetWindowTitle(win::Hwnd window, const char* text) {
  win::SetWindowText(window, text != nullptr ? text : "");
}

void DrawMaskedBitmap(gdi::Hdc dc, int x, int y, gdi::Hbitmap bitmap, int sx, int sy, int width,
                      int height) {
  if (dc == nullptr || bitmap == nullptr || width <= 0 || height <= 0) return;
  gdi::Hbitmap mask = gdi::CreateBitmap(width, height, 1, 1, nullptr);
  gdi::Hdc source_dc = gdi::CreateCompatibleDC(dc);
  gdi::Hdc mask_dc = gdi::CreateCompatibleDC(dc);
  gdi::Hgdiobj old_source = gdi::SelectObject(source_dc, bitmap);
  gdi::Hgdiobj old_mask = gdi::SelectObject(mask_dc, mask);
  // A copy from colour to monochrome yields 1 where a pixel equals the source DC's background
  // colour and 0 elsewhere, so a black background makes the black pixels 1.
  gdi::ColorRef old_bk = gdi::SetBkColor(source_dc, gdi::Rgb(0, 0, 0));
  gdi::BitBlt(mask_dc, 0, 0, width, height, source_dc, sx, sy, gdi::SRCCOPY);
  gdi::SetBkColor(source_dc, old_bk);
  // Destination ^ source, & mask (1 where the source is black), ^ source: the destination stays
  // where the source is black and becomes the source elsewhere.
  gdi::ColorRef old_text = gdi::SetTextColor(dc, gdi::Rgb(0, 0, 0));
  // Expanding the mask to colour turns 0 bits into the text colour and 1 bits into the background
  // colour; black and white make the AND clear or keep every bit. With destination 0x0F and source
  // 0x33, the steps give 0x3C, 0x00, 0x33; with source 0x00 they give 0x0F throughout.
  gdi::ColorRef old_dc_bk = gdi::SetBkColor(dc, gdi::Rgb(255, 255, 255));
  gdi::BitBlt(dc, x, y, width, height, source_dc, sx, sy, gdi::SRCINVERT);
  gdi::BitBlt(dc, x, y, width, height, mask_dc, 0, 0, gdi::SRCAND);
  gdi::BitBlt(dc, x, y, width, height, source_dc, sx, sy, gdi::SRCINVERT);
  gdi::SetTextColor(dc, old_text);
  gdi::SetBkColor(dc, old_dc_bk);
  gdi::SelectObject(source_dc, old_source);
  gdi::SelectObject(mask_dc, old_mask);
  gdi::DeleteDC(source_dc);
  gdi::DeleteDC(mask_dc);
  gdi::DeleteObject(mask);
}
