// Hot paths of the graphics layer: showing a full-screen 8-bit picture on the true-colour
// desktop, plain 8-bit copies of a large map picture, and lines of CP932 text.
#include "bench/bench_case.h"

#include <cstring>

#include "platform/gdi/gdi.h"

namespace {

// Times copies between 8-bit pictures, a copy onto a 32-bit surface, and text output, all in
// memory. IndexedPicture is the common fixture: it fills a DIB section with a pattern and keeps it
// selected in a memory DC for its whole life, so a benchmark can draw to or from dc at once. The
// seed changes the colour table but not the pixels, which lets IndexedCopy pair equal or different
// tables. The destructor puts the previous object back first, because a bitmap must not be deleted
// while selected in a DC.
struct IndexedPicture {
  IndexedPicture(int width, int height, int seed) {
    gdi::BitmapInfo info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biClrUsed = 256;
    for (int i = 0; i < 256; ++i) {
      // The casts wrap modulo 256: entry 100 with seed 1 gets 100, 301 - 256 = 45 and 155.
      info.bmiColors[i] = gdi::RgbQuad{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3 + seed),
                                       static_cast<uint8_t>(255 - i), 0};
    }
    uint8_t* bits = nullptr;
    bitmap = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &bits);
    // DIB rows are padded to a multiple of four bytes: a width of 1022 would give 1024, while the
    // widths used here are multiples already.
    size_t stride = static_cast<size_t>((width + 3) & ~3);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bits[y * stride + x] = static_cast<uint8_t>(x * 7 + y * 13);
    }
    dc = gdi::CreateCompatibleDC(nullptr);
    previous = gdi::SelectObject(dc, bitmap);
  }
  ~IndexedPicture() {
    gdi::SelectObject(dc, previous);
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  gdi::Hbitmap bitmap;
  gdi::Hdc dc;
  gdi::Hgdiobj previous;
};

void BM_IndexedToTrueColour1024x768(benchmark::State& state) {
  IndexedPicture picture(1024, 768, 0);
  gdi::Surface desktop(gdi::PixelFormat::kXrgb32, 1024, 768);
  gdi::Hdc dc = gdi::CreateSurfaceDc(&desktop, {0, 0}, {desktop.bounds()});
  for (auto _ : state) {
    gdi::BitBlt(dc, 0, 0, 1024, 768, picture.dc, 0, 0, gdi::SRCCOPY);
    benchmark::DoNotOptimize(desktop.bits());
  }
  state.SetItemsProcessed(state.iterations() * 1024 * 768);
  gdi::DeleteSurfaceDc(dc);
}
TZ2_BENCHMARK(BM_IndexedToTrueColour1024x768);

// Copies a width x height 8-bit picture onto another whose colour table is made with
// `target_seed` (0: the source's own table).
void IndexedCopy(benchmark::State& state, int width, int height, int target_seed) {
  IndexedPicture source(width, height, 0);
  IndexedPicture target(width, height, target_seed);
  for (auto _ : state) {
    gdi::BitBlt(target.dc, 0, 0, width, height, source.dc, 0, 0, gdi::SRCCOPY);
    benchmark::DoNotOptimize(gdi::SurfaceOfBitmap(target.bitmap)->bits());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_IndexedCopy1680x1680(benchmark::State& state) {
  // Both pictures share one colour table, as every game picture does: indices copy unchanged.
  IndexedCopy(state, 1680, 1680, 0);
}
TZ2_BENCHMARK(BM_IndexedCopy1680x1680);

// Seed 1 shifts the second component of each table entry by one, so equal indices no longer mean
// equal colours.
void BM_IndexedCopyOtherTable1024x768(benchmark::State& state) { IndexedCopy(state, 1024, 768, 1); }
TZ2_BENCHMARK(BM_IndexedCopyOtherTable1024x768);

void BM_FortyLinesOfText(benchmark::State& state) {
  IndexedPicture canvas(640, 640, 0);
  gdi::LogFont lf;
  // A negative height asks for the character height, 14 pixels, rather than the cell height.
  lf.height = -14;
  gdi::SetFaceName(lf, "ＭＳ ゴシック");
  gdi::Hfont font = gdi::CreateFontIndirect(lf);
  if (font == nullptr) {
    state.SkipWithError("the IPA fonts are not installed");
    return;
  }
  gdi::Hgdiobj old = gdi::SelectObject(canvas.dc, font);
  gdi::SetBkMode(canvas.dc, gdi::TRANSPARENT);
  gdi::SetTextColor(canvas.dc, gdi::Rgb(255, 255, 255));
  const char* line = "第３機甲師団は補給を受けて前進を再開した。Turn 12";
  // Counts bytes, not characters: a full-width CP932 character takes two.
  int length = static_cast<int>(std::strlen(line));
  for (auto _ : state) {
    // Lines start 15 pixels apart, from 4 to 4 + 39 * 15 = 589, so they stay within the 640 rows.
    for (int i = 0; i < 40; ++i) gdi::TextOut(canvas.dc, 4, 4 + i * 15, line, length);
  }
  state.SetItemsProcessed(state.iterations() * 40);
  gdi::SelectObject(canvas.dc, old);
  gdi::DeleteObject(font);
}
TZ2_BENCHMARK(BM_FortyLinesOfText);

}  // namespace
