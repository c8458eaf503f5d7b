// What the picture windows and dialogs around the map share: pictures of the data folder,
// blank pictures on the game colours, a drawing context on a picture, and the paint that copies
// the update rectangle of the working picture.
#pragma once

#include <memory>

#include "platform/gdi/gdi_owned.h"
#include "platform/win/win_types.h"

class DibPicture;

// The picture file of the data folder; null only when no picture object could be made. A file
// that cannot be read gives a picture without pixels.
std::unique_ptr<DibPicture> LoadMapPicture(const char* name);
// A blank picture of the size with the game colour table; null when it could not be made.
std::unique_ptr<DibPicture> MakeBlankMapPicture(win::Hwnd window, int width, int height);
// True when the picture exists and has pixels.
bool IsUsable(const std::unique_ptr<DibPicture>& picture);

// Copies every pixel of `source` over `destination` where both have them (no key colour).
void CopyPixels(DibPicture* destination, DibPicture* source);

// A memory drawing context with the picture selected and the game palette chosen; null for a
// picture without pixels.
class PictureDc {
 public:
  explicit PictureDc(DibPicture* picture);
  gdi::Hdc get() const { return memory_.get(); }
  explicit operator bool() const { return selected_; }

 private:
  gdi::MemoryDc memory_;
  gdi::Selection selection_;
  bool selected_ = false;
};

// WM_PAINT of a picture window: copies the update rectangle from the picture (same place) with
// the game palette selected.
void PaintFromMapPicture(win::Hwnd window, DibPicture* picture);
// Invalidates the whole window without erasing and updates it at once.
void ShowNow(win::Hwnd window);
// Styled Gothic text of `size` pixels drawn into the picture (one line).
void DrawPictureText(DibPicture* picture, int x, int y, const char* text, int size, int style);
