// The world of the hint tests: the menu world's host stands for the frame and holds the hint
// window, made as the frame makes it, and an owner: a child of the host that paints a row of
// the hint sheet "Table9.bmp" and a line of text into the hint when asked, and records what it
// receives.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "menu_world.h"
#include "platform/gdi/gdi_owned.h"
#include "ui/tooltip.h"

namespace menu_test {

constexpr gdi::ColorRef kOwnerColor = gdi::Rgb(64, 64, 64);
// Where the owner lies in the host, and its size.
constexpr int kOwnerX = 100, kOwnerY = 80, kOwnerWidth = 300, kOwnerHeight = 200;
// The hint sheet's rows.
constexpr int kHintWidth = 256, kHintHeight = 38;
// The owner's text in the hint, and its ink (style 7: white).
constexpr int kHintTextX = 8, kHintTextY = 12, kHintTextSize = 14;
constexpr gdi::ColorRef kHintInk = gdi::Rgb(255, 255, 255);

struct OwnerMessage {
  win::Msg msg;
  win::WParam wp;
  win::LParam lp;
};

struct OwnerLog {
  std::vector<OwnerMessage> messages;
  int row = 0;  // the row of the hint sheet the owner paints
  int Count(win::Msg msg) const {
    int n = 0;
    for (const OwnerMessage& m : messages) n += m.msg == msg;
    return n;
  }
};
inline OwnerLog& Owner() {
  static OwnerLog log;
  return log;
}

// Row n of the hint sheet at (0, 0) of the hint, with a line of text over it.
inline void PaintHint(gdi::Hdc dc, int row) {
  char path[kPathBytes];
  DibPicture sheet(MakeDataPath("Table9.bmp", path));
  if (sheet.HasPixels()) {
    gdi::MemoryDc source(dc);
    gdi::Selection picture(source.get(), sheet.GetBitmap());
    gdi::BitBlt(dc, 0, 0, kHintWidth, kHintHeight, source.get(), 2, 37 * row + 6, gdi::SRCCOPY);
  }
  DrawStyledText(dc, kHintTextX, kHintTextY, "補給が必要です", kHintTextSize, 0, 1, 7);
}

inline win::LResult OwnerProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == UM_TOOLTIP_PAINT || m == win::WM_MOUSEMOVE || m == win::WM_CAPTURECHANGED)
    Owner().messages.push_back({m, wp, lp});
  if (m == UM_TOOLTIP_PAINT) {
    PaintHint(reinterpret_cast<gdi::Hdc>(lp), Owner().row);
    return 0;
  }
  return win::DefWindowProc(h, m, wp, lp);
}

class HintWorld : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    Owner() = OwnerLog{};
    win::WndClass wc;
    wc.lpfnWndProc = OwnerProc;
    wc.hbrBackground = gdi::CreateSolidBrush(kOwnerColor);
    wc.lpszClassName = "HintTestOwner";
    win::RegisterClass(wc);
    owner_ = win::CreateWindow("HintTestOwner", "", win::WS_CHILD | win::WS_VISIBLE, kOwnerX,
                               kOwnerY, kOwnerWidth, kOwnerHeight, host_, 7000, nullptr, nullptr);
    ASSERT_NE(RegisterToolTipClass(), 0);
    hint_ = CreateToolTipWindow(host_);
    ASSERT_NE(hint_, nullptr);
    SetToolTipWindow(hint_);
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    HideToolTip(owner_);
    MenuWorld::TearDown();
  }

  // Puts the mouse at a point of the owner.
  void MouseInOwner(int x, int y) const {
    win::Point p{x, y};
    win::ClientToScreen(owner_, &p);
    win::headless::MoveMouse(p.x, p.y);
    win::headless::RunUntilIdle();
  }
  // The hint's rectangle in the owner's client coordinates.
  win::Rect HintInOwner() const {
    win::Rect r = DesktopRectOf(hint_);
    win::Point corner{0, 0};
    win::ClientToScreen(owner_, &corner);
    return r.Offset(-corner.x, -corner.y);
  }
  bool HintVisible() const { return win::IsWindowVisible(hint_); }

  win::Hwnd owner_ = nullptr;
  win::Hwnd hint_ = nullptr;
};

}  // namespace menu_test
