/*
 * Gives question boxes their shared life: a background is loaded, copied onto a surface of the
 * same size, and that surface is what each WM_PAINT shows. InitQuestionBox must succeed before
 * QuestionBoxMessage has anything to paint, and WM_DESTROY frees the buttons and both pictures.
 */
#include "ui/box_pictures.h"

#include <algorithm>
#include <cstring>

#include "media/dib_picture.h"
#include "platform/win/win.h"
#include "ui/bitmap_buttons.h"
#include "ui/screen_pictures.h"

win::Size TemplateSizeOf(win::Hwnd box) {
  win::Rect c;
  if (!win::GetClientRect(box, &c)) return {0, 0};
  return {c.right - c.left, c.bottom - c.top};
}

void RestorePictureRect(DibPicture* to, DibPicture* from, const win::Rect& rect) {
  if (to == nullptr) return;
  // The rectangle is clipped to the target: on a picture 640 wide, -5 to 700 becomes 0 to 640.
  // Nothing is written when the clipped width is zero or less.
  const int left = std::max(0, rect.left);
  const int right = std::min(to->GetWidth(), rect.right);
  for (int y = std::max(0, rect.top); y < std::min(to->GetHeight(), rect.bottom) && left < right;
       ++y) {
    uint8_t* d = to->GetPixelAddress(left, y);
    if (d == nullptr) continue;
    // The row is cleared first, so places the source does not cover keep colour 0.
    std::memset(d, 0, static_cast<size_t>(right - left));
    if (from == nullptr) continue;
    // The source may be smaller than the target, so each of its pixels is looked up and tested
    // singly.
    for (int x = left; x < right; ++x)
      if (const uint8_t* s = from->GetPixelAddress(x, y)) d[x - left] = *s;
  }
}

bool InitQuestionBox(win::Hwnd box, const char* background, QuestionBoxPictures* p) {
  p->background = LoadDataPicture(background);
  const win::Size size =
      p->background->HasPixels()
          ? win::Size{p->background->GetWidth(), p->background->GetHeight()}
          : TemplateSizeOf(box);  // no background: an empty box of the template's size
  p->surface = MakeScreenPicture(box, size.cx, size.cy);
  // Leaves before any button is made, so a box without a surface has none to release.
  if (p->surface == nullptr) return false;
  CreateBitmapButton(box, 1, kQuestionOkX, kQuestionButtonY);
  CreateBitmapButton(box, 2, kQuestionCancelX, kQuestionButtonY);
  win::SetWindowPos(box, nullptr, 0, 0, size.cx, size.cy, win::SWP_NOMOVE | win::SWP_NOZORDER);
  BlitKeyed(p->surface.get(), 0, 0, size.cx, size.cy, p->background.get(), 0, 0, 0);
  return true;
}

bool QuestionBoxMessage(win::Hwnd box, QuestionBoxPictures* p, win::Msg msg, win::LParam lp) {
  switch (msg) {
    case win::WM_DRAWITEM:
      DrawBitmapButton(box, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return true;
    case win::WM_PAINT:
      // Without a surface the message counts as not handled, and the caller must deal with the
      // paint.
      if (p->surface == nullptr) return false;
      PaintFromPicture(box, p->surface.get());
      return true;
    case win::WM_DESTROY:
      ReleaseBitmapButtons(box);
      p->surface.reset();
      p->background.reset();
      return true;
    default:
      return false;
  }
}
