// An owner-drawn button of the list windows painted from a strip picture that holds its three
// images (0 normal, 1 pressed, 2 disabled) side by side ("across", one width apart) or stacked
// ("down", one height apart). A latched pressed state shows image 1 whatever the mouse does.
#pragma once

#include "platform/win/dialog.h"
#include "platform/win/win_types.h"

class TableBitmap;

class ImageButton {
 public:
  ImageButton() = default;
  ~ImageButton();  // destroys the button window
  ImageButton(const ImageButton&) = delete;
  ImageButton& operator=(const ImageButton&) = delete;

  // A visible, tab-stop, owner-drawn BUTTON child with an empty title at (x, y), released;
  // the strip is shared, not owned. 1, or 0 when the window could not be made.
  int Create(win::Hinstance instance, win::Hwnd parent, int id, int x, int y, int width, int height,
             const TableBitmap* strip, int strip_x, int strip_y);
  void Destroy();
  win::Hwnd GetWindow() const { return ok_ ? window_ : nullptr; }
  int GetId() const { return id_; }
  // Draw the button when the record is the owner-draw request of this button's id: 1, else 0
  // and nothing drawn.
  int DrawAcross(const win::DrawItemStruct* item) const;
  int DrawDown(const win::DrawItemStruct* item) const;
  // Latches the pressed look for 1, releases it otherwise; whether it was latched before.
  int SetPressed(int state);
  int IsPressed() const { return pressed_; }

 private:
  int Draw(const win::DrawItemStruct* item, bool across) const;

  int ok_ = 0;
  win::Hwnd window_ = nullptr;
  int strip_x_ = 0, strip_y_ = 0, width_ = 0, height_ = 0, id_ = 0;
  const TableBitmap* strip_ = nullptr;
  int pressed_ = 0;
};
