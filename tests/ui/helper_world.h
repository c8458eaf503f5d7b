// The world of the info-window helper tests: the box world's headless desktop, sample set and
// host window, with picture windows over the host. A picture window is a child of the host that
// shows its canvas 1:1 at its client origin, copying the update rectangle on WM_PAINT as the
// game's picture windows do, and records what reaches it: the rectangles it painted, the
// UM_NEXT_STEP messages with their virtual times, the WM_CLOSE requests and the private
// messages.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "box_world.h"
#include "core/messages.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/os/clock.h"

namespace box_test {

struct PictureWindowRecord {
  DibPicture* canvas = nullptr;
  std::vector<win::Rect> paints;  // rcPaint of each WM_PAINT
  std::vector<win::WParam> next_steps;
  std::vector<uint32_t> next_step_times;
  int closes = 0;
  std::vector<win::Msg> messages;  // private messages (WM_USER and up) but UM_NEXT_STEP
  std::function<void()> after_paint;
};

inline win::LResult PictureWindowProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  auto* r = reinterpret_cast<PictureWindowRecord*>(win::GetWindowLong(h, win::GWL_USERDATA));
  switch (m) {
    case win::WM_PAINT: {
      win::PaintStruct ps;
      const gdi::Hdc dc = win::BeginPaint(h, &ps);
      if (r != nullptr) {
        r->paints.push_back(ps.rcPaint);
        // Only the update rectangle, as the game's picture windows paint.
        gdi::MemoryDc memory(dc);
        gdi::Selection picked(memory.get(), r->canvas->GetBitmap());
        SelectGamePalette(dc);
        SelectGamePalette(memory.get());
        const win::Rect& u = ps.rcPaint;
        gdi::BitBlt(dc, u.left, u.top, u.right - u.left, u.bottom - u.top, memory.get(), u.left,
                    u.top, gdi::SRCCOPY);
      }
      win::EndPaint(h, &ps);
      if (r != nullptr && r->after_paint) r->after_paint();
      return 0;
    }
    case win::WM_CLOSE:
      if (r != nullptr) ++r->closes;
      return 0;
    case UM_NEXT_STEP:
      if (r != nullptr) {
        r->next_steps.push_back(wp);
        r->next_step_times.push_back(os::GetTickCount());
      }
      return 0;
    default:
      if (r != nullptr && m >= win::WM_USER) r->messages.push_back(m);
      return win::DefWindowProc(h, m, wp, lp);
  }
}

class HelperWorld : public BoxWorld {
 protected:
  void SetUp() override {
    BoxWorld::SetUp();
    win::WndClass wc;
    wc.lpfnWndProc = PictureWindowProc;
    wc.lpszClassName = "HelperPictureWindow";
    win::RegisterClass(wc);
  }

  // A blank canvas of the game colours filled with one colour index.
  std::unique_ptr<DibPicture> MakeCanvas(int width, int height, uint8_t fill) const {
    auto canvas = std::make_unique<DibPicture>(host_, width, height, GetGameColorTable());
    for (int y = 0; y < height; ++y)
      std::memset(canvas->GetPixelAddress(0, y), fill, static_cast<size_t>(width));
    return canvas;
  }
  // A picture window at (x, y) of the host as large as its canvas, shown and painted.
  win::Hwnd OpenPictureWindow(int x, int y, PictureWindowRecord* record) {
    const win::Hwnd w = win::CreateWindow("HelperPictureWindow", "", win::WS_CHILD, x, y,
                                          record->canvas->GetWidth(), record->canvas->GetHeight(),
                                          host_, 0, nullptr, nullptr);
    win::SetWindowLong(w, win::GWL_USERDATA, reinterpret_cast<intptr_t>(record));
    win::ShowWindow(w, win::SW_SHOW);
    win::UpdateWindow(w);
    record->paints.clear();
    return w;
  }
  static uint8_t IndexAt(DibPicture* p, int x, int y) { return *p->GetPixelAddress(x, y); }
  // The colour a picture window shows at a point of its client area, read off the desktop.
  static gdi::ColorRef ShownAt(win::Hwnd w, int x, int y) {
    const win::Point p = OnDesktop(w, x, y);
    return DesktopPixel(p.x, p.y);
  }
  static gdi::ColorRef ColorOf(uint8_t index) {
    const gdi::RgbQuad& q = GetGameColorTable()[index];
    return gdi::Rgb(q.red, q.green, q.blue);
  }
};

}  // namespace box_test
