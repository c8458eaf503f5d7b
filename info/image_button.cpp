/*
 * Wraps a child button window and paints it from a shared strip picture. Create stores the strip
 * position and the button size; the parent then hands its owner-draw records to DrawAcross or
 * DrawDown, which differ only in the direction Draw steps through the images. SetPressed repaints
 * nothing: its state shows at the next draw.
 */
#include "info/image_button.h"

#include "info/table_bitmap.h"
#include "platform/win/win.h"

ImageButton::~ImageButton() { Destroy(); }

int ImageButton::Create(win::Hinstance instance, win::Hwnd parent, int id, int x, int y, int width,
                        int height, const TableBitmap* strip, int strip_x, int strip_y) {
  Destroy();
  strip_ = strip;
  strip_x_ = strip_x;
  strip_y_ = strip_y;
  width_ = width;
  height_ = height;
  id_ = id;
  pressed_ = 0;
  window_ = win::CreateWindowEx(
      0, "BUTTON", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP | win::BS_OWNERDRAW, x, y,
      width, height, parent, id, instance, nullptr);
  ok_ = window_ != nullptr ? 1 : 0;
  return ok_;
}

void ImageButton::Destroy() {
  // The parent may already have destroyed the button together with itself, so the handle is
  // checked first.
  if (window_ != nullptr && win::IsWindow(window_)) win::DestroyWindow(window_);
  window_ = nullptr;
  ok_ = 0;
}

int ImageButton::DrawAcross(const win::DrawItemStruct* item) const { return Draw(item, true); }
int ImageButton::DrawDown(const win::DrawItemStruct* item) const { return Draw(item, false); }

int ImageButton::Draw(const win::DrawItemStruct* item, bool across) const {
  if (item == nullptr || !ok_ || item->CtlID != static_cast<uint32_t>(id_)) return 0;
  int image = -1;
  if (item->itemAction & win::ODA_DRAWENTIRE) {
    image = item->itemState == win::ODS_SELECTED ? 1 : item->itemState == win::ODS_DISABLED ? 2 : 0;
  } else if (item->itemAction & win::ODA_SELECT) {
    image = (item->itemState & win::ODS_SELECTED) != 0 ? 1 : 0;
  }
  // A change of focus alone needs no new image but still counts as handled.
  if (image < 0) return 1;
  if (pressed_) image = 1;
  if (strip_ != nullptr) {
    const int sx = strip_x_ + (across ? image * width_ : 0);
    const int sy = strip_y_ + (across ? 0 : image * height_);
    strip_->Blit(item->hDC, 0, 0, width_, height_, sx, sy);
  }
  return 1;
}

int ImageButton::SetPressed(int state) {
  const int was = pressed_;
  pressed_ = state == 1 ? 1 : 0;
  return was;
}
