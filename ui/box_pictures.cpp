#include "ui/box_pictures.h"

#include <algorithm>
#include <cstring>

#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "ui/bitmap_buttons.h"

namespace {

void CopyArea(gdi::Hdc dc, DibPicture* picture, const win::Rect& r) {
  if (dc == nullptr || picture == nullptr || picture->GetBitmap() == nullptr || r.IsEmpty()) return;
  gdi::MemoryDc memory(dc);
  if (!memory) return;
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(dc);
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory.get(), r.left, r.top,
              gdi::SRCCOPY);
}

}  // namespace

std::unique_ptr<DibPicture> LoadBoxPicture(const char* name) {
  char path[kPathBytes];
  MakeDataPath(name, path);
  return std::make_unique<DibPicture>(path);
}

std::unique_ptr<DibPicture> MakeBoxSurface(win::Hwnd box, int width, int height) {
  auto surface = std::make_unique<DibPicture>(box, width, height, GetGameColorTable());
  if (surface->GetBitmap() == nullptr || surface->GetBits() == nullptr) return nullptr;
  return surface;
}

win::Size TemplateSizeOf(win::Hwnd box) {
  win::Rect c;
  if (!win::GetClientRect(box, &c)) return {0, 0};
  return {c.right - c.left, c.bottom - c.top};
}

void PaintBoxFromPicture(win::Hwnd box, DibPicture* picture) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(box, &ps);
  CopyArea(dc, picture, ps.rcPaint);
  win::EndPaint(box, &ps);
}

void CopyPictureToBox(win::Hwnd box, DibPicture* picture) {
  if (picture == nullptr) return;
  win::WindowDc dc(box);
  CopyArea(dc.get(), picture, win::Rect{0, 0, picture->GetWidth(), picture->GetHeight()});
}

void RestorePictureRect(DibPicture* to, DibPicture* from, const win::Rect& rect) {
  if (to == nullptr) return;
  const int left = std::max(0, rect.left);
  const int right = std::min(to->GetWidth(), rect.right);
  for (int y = std::max(0, rect.top); y < std::min(to->GetHeight(), rect.bottom) && left < right;
       ++y) {
    uint8_t* d = to->GetPixelAddress(left, y);
    if (d == nullptr) continue;
    std::memset(d, 0, static_cast<size_t>(right - left));
    if (from == nullptr) continue;
    for (int x = left; x < right; ++x)
      if (const uint8_t* s = from->GetPixelAddress(x, y)) d[x - left] = *s;
  }
}

bool InitQuestionBox(win::Hwnd box, const char* background, QuestionBoxPictures* p) {
  p->background = LoadBoxPicture(background);
  const win::Size size =
      p->background->HasPixels()
          ? win::Size{p->background->GetWidth(), p->background->GetHeight()}
          : TemplateSizeOf(box);  // no background: an empty box of the template's size
  p->surface = MakeBoxSurface(box, size.cx, size.cy);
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
      if (p->surface == nullptr) return false;
      PaintBoxFromPicture(box, p->surface.get());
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
