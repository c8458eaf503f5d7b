/*
 * Draws text into a picture's bitmap through a memory device context, with the colour looked up
 * from a small code, and then has the window repaint the same rectangle from the picture.
 */
#include "ui/text_on_picture.h"

#include "media/dib_picture.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"

gdi::ColorRef TextColorOfCode(int code) {
  switch (code) {
    case 0:
      return gdi::Rgb(192, 220, 192);
    case 1:
      return gdi::Rgb(0, 255, 0);
    case 2:
      return gdi::Rgb(255, 0, 0);
    case 3:
      return gdi::Rgb(255, 255, 255);
    case 4:
      return gdi::Rgb(165, 165, 255);
    case 5:
      return gdi::Rgb(255, 255, 0);
    case 6:
      return gdi::Rgb(0, 128, 0);
    default:
      return gdi::Rgb(0, 0, 0);
  }
}

void DrawTextOnPicture(win::Hwnd window, DibPicture* picture, const char* text, win::Rect rect,
                       int mode, int color, int height, int face, int bold, uint32_t format) {
  if (picture == nullptr || picture->GetBitmap() == nullptr || text == nullptr) return;
  {
    // The inner block ends before the refresh, so the font, the selections and both device
    // contexts are gone when the window paints. This matters because GDI lets a bitmap be selected
    // into only one context at a time.
    win::WindowDc window_dc(window);
    gdi::MemoryDc memory(window_dc.get());
    if (!memory) return;
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    gdi::SetBkMode(memory.get(), mode == 1 ? gdi::TRANSPARENT : gdi::OPAQUE);
    gdi::Object font(CreateUiFont(0, height, face, bold, 0));
    gdi::Selection font_picked(memory.get(), font.get());
    SelectGamePalette(memory.get());
    gdi::SetTextColor(memory.get(), TextColorOfCode(color));
    // The length -1 means the text ends at its null byte. A format with DT_CALCRECT would change
    // `rect`, and the changed one would then be refreshed.
    gdi::DrawText(memory.get(), text, -1, &rect, format);
  }
  win::InvalidateRect(window, &rect, false);
  win::UpdateWindow(window);
}
