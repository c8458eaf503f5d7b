// Display surfaces of every depth: locks with their masks, fills, copies and stretches across
// formats, GDI drawing through a surface's DC (the masked sprite copy with SRCAND and SRCPAINT),
// the present into a window clipped to what is visible, and the lost state of the headless hook.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/display_surface.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/window_present.h"
#include "tests/platform/win_test_util.h"

namespace gdi_display_surface_test_cases {

using gdi::DisplaySurface;
using gdi::Rgb;

constexpr int kDepths[] = {8, 16, 24, 32};

// A palette whose entry i shows (i, 255 - i, i / 2); 0 black, 255 white as the system palette.
std::array<gdi::PaletteEntry, 256> TestPalette() {
  std::array<gdi::PaletteEntry, 256> p{};
  for (int i = 0; i < 256; ++i)
    p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 0};
  p[0] = {0, 0, 0, 0};
  p[255] = {255, 255, 255, 0};
  return p;
}

std::unique_ptr<DisplaySurface> Make(int depth, int w, int h) {
  auto s = DisplaySurface::Create(depth, w, h);
  if (s) {
    auto p = TestPalette();
    s->SetPalette(p.data(), 256);
  }
  return s;
}

TEST(DisplaySurfaceTest, LocksGiveBasePitchDepthAndMasksOfEachFormat) {
  struct Case {
    int depth;
    uint32_t r, g, b;
    int32_t pitch_of_width_7;
  } cases[] = {{8, 0, 0, 0, 8},
               {16, 0xF800, 0x07E0, 0x1F, 16},
               {24, 0xFF0000, 0xFF00, 0xFF, 24},
               {32, 0xFF0000, 0xFF00, 0xFF, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    auto s = Make(c.depth, 7, 5);
    ASSERT_NE(s, nullptr);
    gdi::SurfaceLock lock;
    const gdi::Rect area{2, 1, 6, 4};
    ASSERT_EQ(s->Lock(&area, &lock), gdi::kSurfaceOk);
    EXPECT_EQ(lock.bits_per_pixel, c.depth);
    EXPECT_EQ(lock.pitch, c.pitch_of_width_7);
    EXPECT_EQ(lock.red_mask, c.r);
    EXPECT_EQ(lock.green_mask, c.g);
    EXPECT_EQ(lock.blue_mask, c.b);
    EXPECT_EQ(lock.bits, s->pixels().Row(1) + 2 * (c.depth / 8));
    // Locked: no second lock, no fill, no DC, no copy; then unlocked all is allowed again.
    gdi::SurfaceLock again;
    EXPECT_EQ(s->Lock(nullptr, &again), gdi::kSurfaceBusy);
    EXPECT_EQ(s->ColorFill(nullptr, 0), gdi::kSurfaceBusy);
    gdi::Hdc dc = nullptr;
    EXPECT_EQ(s->GetDC(&dc), gdi::kSurfaceBusy);
    EXPECT_EQ(s->Unlock(), gdi::kSurfaceOk);
    EXPECT_EQ(s->Unlock(), gdi::kSurfaceNotLocked);
    const gdi::Rect outside{0, 0, 8, 5};
    EXPECT_EQ(s->Lock(&outside, &again), gdi::kSurfaceInvalidRect);
  }
  EXPECT_EQ(DisplaySurface::Create(15, 4, 4), nullptr);
  EXPECT_EQ(DisplaySurface::Create(32, 0, 4), nullptr);
}

TEST(DisplaySurfaceTest, FillsAndCopiesConvertBetweenEveryPairOfFormats) {
  // A source of each depth holding one red and one teal pixel (exact in every format: entries
  // 200 and 0x40 of the palette are matched by value); copied and stretched twice to each
  // destination, the colours arrive at the nearest each format holds.
  const gdi::ColorRef red = Rgb(200, 55, 100);  // palette entry 200
  for (int from : kDepths) {
    auto src = Make(from, 2, 1);
    ASSERT_NE(src, nullptr);
    const uint32_t red_value = from == 8 ? 200 : from == 16 ? gdi::Rgb565(0xC83764) : 0xC83764;
    const gdi::Rect left{0, 0, 1, 1}, right{1, 0, 2, 1};
    ASSERT_EQ(src->ColorFill(&left, red_value), gdi::kSurfaceOk);
    ASSERT_EQ(src->ColorFill(&right, 0), gdi::kSurfaceOk);
    for (int to : kDepths) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
      auto dst = Make(to, 4, 2);
      ASSERT_EQ(dst->Blt(nullptr, *src, nullptr), gdi::kSurfaceOk);
      const gdi::ColorRef got = gdi::ReadPixel(dst->pixels(), 1, 1);
      if (from == 16 || to == 16) {
        // 5-6-5 keeps the top bits of each channel.
        EXPECT_NEAR(gdi::RedOf(got), 200, 8);
        EXPECT_NEAR(gdi::GreenOf(got), 55, 4);
        EXPECT_NEAR(gdi::BlueOf(got), 100, 8);
      } else {
        EXPECT_EQ(got, red);
      }
      EXPECT_EQ(gdi::ReadPixel(dst->pixels(), 2, 0), Rgb(0, 0, 0));  // the stretched right half
      EXPECT_EQ(gdi::ReadPixel(dst->pixels(), 3, 1), Rgb(0, 0, 0));
    }
  }
}

// The sprite copy of the battle viewer: a monochrome mask made from the cell (black is clear),
// the destination ANDed with it and the cell ORed on.
void MaskedCopy(gdi::Hdc dst, gdi::Hdc cell, int w, int h) {
  gdi::Hbitmap mask = gdi::CreateBitmap(w, h, 1, 1, nullptr);
  gdi::Hdc mask_dc = gdi::CreateCompatibleDC(dst);
  gdi::Hgdiobj old = gdi::SelectObject(mask_dc, mask);
  gdi::SetBkColor(cell, Rgb(0, 0, 0));
  gdi::BitBlt(mask_dc, 0, 0, w, h, cell, 0, 0, gdi::SRCCOPY);
  gdi::SetTextColor(dst, Rgb(0, 0, 0));
  gdi::SetBkColor(dst, Rgb(255, 255, 255));
  gdi::BitBlt(dst, 0, 0, w, h, mask_dc, 0, 0, gdi::SRCAND);
  gdi::BitBlt(dst, 0, 0, w, h, cell, 0, 0, gdi::SRCPAINT);
  gdi::SelectObject(mask_dc, old);
  gdi::DeleteDC(mask_dc);
  gdi::DeleteObject(mask);
}

TEST(DisplaySurfaceTest, TheMaskedCopyThroughASurfaceDcLeavesTheBackgroundWhereTheCellIsBlack) {
  const gdi::ColorRef ground = Rgb(64, 191, 32);  // palette entry 64
  const gdi::ColorRef flame = Rgb(255, 255, 255);
  for (int depth : kDepths) {
    SCOPED_TRACE(depth);
    auto s = Make(depth, 4, 1);
    gdi::Hdc dc = nullptr;
    ASSERT_EQ(s->GetDC(&dc), gdi::kSurfaceOk);
    gdi::Hbrush brush = gdi::CreateSolidBrush(ground);
    const gdi::Rect all{0, 0, 4, 1};
    gdi::FillRect(dc, &all, brush);
    gdi::DeleteObject(brush);
    const gdi::ColorRef filled = gdi::ReadPixel(s->pixels(), 0, 0);  // 5-6-5 cuts the low bits
    EXPECT_NEAR(gdi::GreenOf(filled), gdi::GreenOf(ground), 4);
    // A cell of black, white, black, white in a 32-bit bitmap, stretched from 2 pixels.
    gdi::Hbitmap cell = gdi::CreateCompatibleBitmap(nullptr, 2, 1);
    gdi::Hdc cell_dc = gdi::CreateCompatibleDC(nullptr);
    gdi::Hgdiobj old = gdi::SelectObject(cell_dc, cell);
    gdi::SetPixel(cell_dc, 1, 0, flame);
    gdi::Hbitmap wide = gdi::CreateCompatibleBitmap(nullptr, 4, 1);
    gdi::Hdc wide_dc = gdi::CreateCompatibleDC(nullptr);
    gdi::Hgdiobj old_wide = gdi::SelectObject(wide_dc, wide);
    gdi::StretchBlt(wide_dc, 0, 0, 4, 1, cell_dc, 0, 0, 2, 1, gdi::SRCCOPY);
    gdi::SetPixel(wide_dc, 1, 0, Rgb(0, 0, 0));
    gdi::SetPixel(wide_dc, 3, 0, flame);
    MaskedCopy(dc, wide_dc, 4, 1);
    EXPECT_EQ(s->ReleaseDC(dc), gdi::kSurfaceOk);
    EXPECT_EQ(gdi::ReadPixel(s->pixels(), 0, 0), filled);
    EXPECT_EQ(gdi::ReadPixel(s->pixels(), 1, 0), filled);
    EXPECT_EQ(gdi::ReadPixel(s->pixels(), 2, 0), flame);
    EXPECT_EQ(gdi::ReadPixel(s->pixels(), 3, 0), flame);
    gdi::SelectObject(wide_dc, old_wide);
    gdi::DeleteDC(wide_dc);
    gdi::DeleteObject(wide);
    gdi::SelectObject(cell_dc, old);
    gdi::DeleteDC(cell_dc);
    gdi::DeleteObject(cell);
  }
}

TEST(DisplaySurfaceTest, TheHeadlessHookLosesEverySurfaceUntilItIsRestored) {
  win::headless::Init();
  auto a = Make(32, 4, 4);
  auto b = Make(16, 4, 4);
  ASSERT_EQ(a->ColorFill(nullptr, 0xFFFFFF), gdi::kSurfaceOk);
  win::headless::LoseDisplaySurfaces();
  EXPECT_TRUE(a->IsLost());
  EXPECT_TRUE(b->IsLost());
  gdi::SurfaceLock lock;
  gdi::Hdc dc = nullptr;
  EXPECT_EQ(a->Lock(nullptr, &lock), gdi::kSurfaceLost);
  EXPECT_EQ(a->GetDC(&dc), gdi::kSurfaceLost);
  EXPECT_EQ(a->ColorFill(nullptr, 0), gdi::kSurfaceLost);
  EXPECT_EQ(b->Blt(nullptr, *a, nullptr), gdi::kSurfaceLost);
  EXPECT_EQ(a->Restore(), gdi::kSurfaceOk);
  EXPECT_FALSE(a->IsLost());
  EXPECT_EQ(gdi::ReadPixel(a->pixels(), 0, 0), Rgb(0, 0, 0));  // restored, contents gone
  EXPECT_EQ(b->Blt(nullptr, *a, nullptr), gdi::kSurfaceLost);  // b is still lost
  EXPECT_EQ(b->Restore(), gdi::kSurfaceOk);
  EXPECT_EQ(b->Blt(nullptr, *a, nullptr), gdi::kSurfaceOk);
}

class PresentTest : public wintest::WinTest {};

TEST_F(PresentTest, APresentShowsInTheClientAreaClippedToWhatIsVisible) {
  // The view hangs over its host's right edge; another top-level window lies over its left part.
  win::Hwnd host = wintest::MakeTop(100, 50, 100, 80);
  win::Hwnd view = wintest::MakeChild(host, 70, 20, 60, 40, 7);
  win::Hwnd over = wintest::MakeTop(100, 50, 20, 200);
  Pump();
  for (int depth : kDepths) {
    SCOPED_TRACE(depth);
    auto s = Make(depth, 60, 40);
    const uint32_t value = depth == 8 ? 255 : depth == 16 ? 0xFFFF : 0xFFFFFF;
    ASSERT_EQ(s->ColorFill(nullptr, value), gdi::kSurfaceOk);
    ASSERT_EQ(win::PresentToWindow(view, *s, s->bounds(), {0, 0}), gdi::kSurfaceOk);
    const gdi::Surface& desk = win::ComposeDesktop();
    EXPECT_EQ(gdi::ReadPixel(desk, 170, 70), Rgb(255, 255, 255));   // the view's corner
    EXPECT_EQ(gdi::ReadPixel(desk, 199, 109), Rgb(255, 255, 255));  // the host's last column
    EXPECT_NE(gdi::ReadPixel(desk, 200, 70), Rgb(255, 255, 255));   // past the host's edge
    EXPECT_NE(gdi::ReadPixel(desk, 169, 70), Rgb(255, 255, 255));   // outside the view
    // The window over it is composed on top.
    win::MoveWindow(over, 165, 50, 20, 200, true);
    Pump();
    EXPECT_NE(gdi::ReadPixel(win::ComposeDesktop(), 170, 70), Rgb(255, 255, 255));
    win::MoveWindow(over, 100, 50, 20, 200, true);
    Pump();
    EXPECT_EQ(gdi::ReadPixel(win::ComposeDesktop(), 170, 70), Rgb(255, 255, 255));
    s->ColorFill(nullptr, 0);
    win::PresentToWindow(view, *s, s->bounds(), {0, 0});
  }
  auto lost = Make(32, 60, 40);
  lost->MarkLost();
  EXPECT_EQ(win::PresentToWindow(view, *lost, lost->bounds(), {0, 0}), gdi::kSurfaceLost);
  win::DestroyWindow(view);
  EXPECT_EQ(win::PresentToWindow(view, *lost, lost->bounds(), {0, 0}), gdi::kSurfaceInvalidParams);
}

}  // namespace gdi_display_surface_test_cases
