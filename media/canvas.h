// Drawing helpers of the screens: a small drawing context that remembers what it changed in a
// device context, masked copies of bitmaps, lines, palette paints.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

class Canvas {
 public:
  static gdi::Hbitmap CreateDdb(gdi::Hdc dc, int width, int height,
                                const gdi::BitmapInfoHeader* header, const gdi::RgbQuad* colors,
                                const uint8_t* bits);
  static gdi::Hbitmap CreateClientDdb(win::Hwnd window, const gdi::RgbQuad* colors);
  static gdi::Hbitmap CreateWindowDdb(win::Hwnd window, int width, int height,
                                      const gdi::RgbQuad* colors);

  void SetDc(gdi::Hdc dc) { current_ = dc; }
  gdi::Hdc BeginMemoryDc(win::Hwnd window, gdi::Hbitmap bitmap);
  void EndMemoryDc(win::Hwnd window);
  void CopyBitmapRect(int x, int y, gdi::Hbitmap bitmap, int sx, int sy, int width, int height);
  void CopyBitmap(gdi::Hbitmap bitmap, int x, int y, int width, int height);
  void DrawMaskedBitmap(int x, int y, gdi::Hbitmap bitmap, int sx, int sy, int width, int height);
  void DrawLine(int x1, int y1, int x2, int y2, gdi::ColorRef color);
  void BeginText(gdi::ColorRef color, gdi::Hfont font);
  void EndText();
  void DrawText(int x, int y, const char* text);

 private:
  gdi::Hdc current_ = nullptr;
  gdi::Hdc window_dc_ = nullptr;
  gdi::Hdc memory_dc_ = nullptr;
  gdi::Hgdiobj previous_bitmap_ = nullptr;
  gdi::Hgdiobj previous_font_ = nullptr;
  gdi::ColorRef previous_text_color_ = 0;
  int previous_bk_mode_ = 0;
};

gdi::Hdc BeginPalettePaint(win::Hwnd window, win::PaintStruct* ps);
void EndPalettePaint(win::Hwnd window, win::PaintStruct* ps);
// Invalidates (x, y) to (x + width, y + height) and updates the window at once.
void InvalidateArea(win::Hwnd window, int x, int y, int width, int height, int erase);
void SetWindowTitle(win::Hwnd window, const char* text);
// Copies a rectangle of a bitmap to (x, y) leaving out its black pixels.
void DrawMaskedBitmap(gdi::Hdc dc, int x, int y, gdi::Hbitmap bitmap, int sx, int sy, int width,
                      int height);
