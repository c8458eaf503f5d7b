/*
 * Copies a picture's pixels, once into another picture and once onto a window, both from the top
 * left corner and over the size of the window's client area rather than the picture's. A null
 * picture or one without a bitmap ends the call with nothing drawn.
 */
#include "campaign/picture_copies.h"

#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"

// Stand-ins until the talk drawing routines land: the two copies as the screens use them.

void CopyImageOverClient(win::Hwnd window, DibPicture* destination, DibPicture* source) {
  if (destination == nullptr || source == nullptr || destination->GetBitmap() == nullptr ||
      source->GetBitmap() == nullptr)
    return;
  win::Rect client;
  win::GetClientRect(window, &client);
  gdi::MemoryDc to(nullptr);
  gdi::MemoryDc from(nullptr);
  if (!to || !from) return;
  gdi::Selection to_picked(to.get(), destination->GetBitmap());
  gdi::Selection from_picked(from.get(), source->GetBitmap());
  // Both contexts take the same palette before the copy, so that colour indexes mean the same on
  // either side.
  SelectGamePalette(to.get());
  SelectGamePalette(from.get());
  gdi::BitBlt(to.get(), 0, 0, client.Width(), client.Height(), from.get(), 0, 0, gdi::SRCCOPY);
}

void BlitImageToWindow(win::Hwnd window, DibPicture* picture) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  win::Rect client;
  win::GetClientRect(window, &client);
  win::WindowDc dc(window);
  if (!dc) return;
  gdi::MemoryDc memory(dc.get());
  if (!memory) return;
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(dc.get());
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc.get(), 0, 0, client.Width(), client.Height(), memory.get(), 0, 0, gdi::SRCCOPY);
}
