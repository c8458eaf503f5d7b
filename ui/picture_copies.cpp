/*
 * Copies pictures with the game palette selected at both ends, to a window or over another
 * picture. The extent comes from the window's client rectangle, not from a picture's size. A
 * missing picture or bitmap ends a copy before any drawing.
 */
#include "ui/picture_copies.h"

#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"

void BlitImageToWindow(win::Hwnd window, DibPicture* picture) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  win::WindowDc dc(window);
  if (!dc) return;
  win::Rect rc;
  win::GetClientRect(window, &rc);
  gdi::MemoryDc memory(dc.get());
  // Locals are destroyed in reverse order, so the selection ends before its memory context does.
  gdi::Selection selected(memory.get(), picture->GetBitmap());
  SelectGamePalette(dc.get());
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc.get(), 0, 0, rc.Width(), rc.Height(), memory.get(), 0, 0, gdi::SRCCOPY);
}

void BlitImageToWindowAndUpdate(win::Hwnd window, DibPicture* picture) {
  BlitImageToWindow(window, picture);
  // UpdateWindow paints only when some area is invalid, so the invalidation has to come first.
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

void CopyImageOverClient(win::Hwnd window, DibPicture* destination, DibPicture* source) {
  if (destination == nullptr || source == nullptr || destination->GetBitmap() == nullptr ||
      source->GetBitmap() == nullptr)
    return;
  win::Rect rc;
  win::GetClientRect(window, &rc);
  gdi::MemoryDc to(nullptr);
  gdi::MemoryDc from(nullptr);
  gdi::Selection to_picture(to.get(), destination->GetBitmap());
  gdi::Selection from_picture(from.get(), source->GetBitmap());
  SelectGamePalette(to.get());
  SelectGamePalette(from.get());
  gdi::BitBlt(to.get(), 0, 0, rc.Width(), rc.Height(), from.get(), 0, 0, gdi::SRCCOPY);
}
