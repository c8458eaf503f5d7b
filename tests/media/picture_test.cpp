// Pictures: BMP files of both header kinds and both extensions, damaged files refused cleanly,
// and the keyed copy clipped at every edge and compared with the plain byte loop.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "media/bitmap_file.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media_fixture.h"
#include "platform/win/message_box_log_probe.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"

namespace picture_test_cases {

using media_test::Bytes;
using media_test::MediaTest;

// A 12-byte core-header 8-bit BMP: 3-byte colour entries.
std::string CoreBmp(int w, int h) {
  std::string s = "BM";
  int stride = (w + 3) & ~3;
  uint32_t off = 14 + 12 + 256 * 3;
  media_test::Put32(s, off + static_cast<uint32_t>(stride * h));
  media_test::Put32(s, 0);
  media_test::Put32(s, off);
  media_test::Put32(s, 12);
  media_test::Put16(s, static_cast<uint16_t>(w));
  media_test::Put16(s, static_cast<uint16_t>(h));
  media_test::Put16(s, 1);
  media_test::Put16(s, 8);
  for (int i = 0; i < 256; ++i) {
    s += static_cast<char>(30);  // blue
    s += static_cast<char>(20);  // green
    s += static_cast<char>(10);  // red
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < stride; ++x) s += static_cast<char>(x < w ? 7 : 0);
  return s;
}

std::string ArtFile(int w, int h, uint8_t fill) {
  IndexedArt art(w, h, fill);
  art.Set(0, 0, 9);  // top-left marker
  return Bytes(art.BmpFile(DesignedGameColors()));
}

class PictureTest : public MediaTest {};

TEST_F(PictureTest, LoadsBothHeaderKindsAndSwapsTheExtension) {
  dir_.Put("a.bmp", ArtFile(5, 3, 4));
  dir_.Put("b.mbm", ArtFile(7, 2, 5));
  dir_.Put("c.bmp", CoreBmp(3, 2));

  DibPicture* a = new DibPicture((Program() + "a.bmp").c_str());
  EXPECT_TRUE(a->HasPixels());
  EXPECT_EQ(a->GetWidth(), 5);
  EXPECT_EQ(a->GetStride(), 8);
  EXPECT_EQ(*a->GetPixelAddress(0, 0), 9);  // rows are bottom-up in memory
  EXPECT_EQ(*a->GetPixelAddress(4, 2), 4);
  a->Destroy(1);

  // Asked as ".bmp", found as ".mbm"; the stored name keeps what was asked.
  std::string asked = Program() + "b.bmp";
  DibPicture* b = new DibPicture(asked.c_str());
  EXPECT_TRUE(b->HasPixels());
  EXPECT_EQ(b->GetWidth(), 7);
  EXPECT_STREQ(b->GetFileName(), asked.c_str());
  b->Destroy(1);

  DibPicture* c = new DibPicture((Program() + "c.bmp").c_str());
  ASSERT_TRUE(c->HasPixels());
  EXPECT_EQ(c->GetInfo()->bmiHeader.biSize, 40u);
  EXPECT_EQ(c->GetPixelColor(1, 1),
            0x021E140Au);  // bytes from the top: 2, blue 30, green 20, red 10
  c->Destroy(1);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(PictureTest, MissingFileIsEmptyButFlaggedAsTheCallersExpect) {
  DibPicture* p = new DibPicture((Program() + "none.bmp").c_str());
  EXPECT_EQ(p->GetLoadedFlag(), 1);
  EXPECT_FALSE(p->HasPixels());
  EXPECT_EQ(p->GetWidth(), 0);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  p->Destroy(1);
}

struct Damage {
  const char* name;
  size_t offset;   // where to write
  uint32_t value;  // a 32-bit little-endian value (or, for size 2, 16 bits)
  int size;        // 0: truncate the file at `offset`
};

class DamagedBmpTest : public PictureTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedBmpTest, IsRefusedWithTheReadBox) {
  std::string file = ArtFile(16, 16, 3);
  const Damage& d = GetParam();
  if (d.size == 0) {
    file.resize(d.offset);
  } else {
    for (int i = 0; i < d.size; ++i) file[d.offset + i] = static_cast<char>(d.value >> (8 * i));
  }
  dir_.Put("bad.bmp", file);
  DibPicture* p = new DibPicture((Program() + "bad.bmp").c_str());
  EXPECT_FALSE(p->HasPixels());
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].caption, "OpenDIB");
  EXPECT_EQ(win::MessageBoxLog()[0].text, "リード失敗：\r\n" + Program() + "bad.bmp")
      << "the box names the file";
  // A picture without pixels copies nothing, in either direction.
  DibPicture canvas(nullptr, 8, 8, DesignedGameColors());
  EXPECT_EQ(BlitKeyed(&canvas, 0, 0, 8, 8, p, 0, 0, 0), 0);
  p->Destroy(1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedBmpTest,
    ::testing::Values(Damage{"truncated_pixels", 14 + 40 + 1024 + 100, 0, 0},
                      Damage{"truncated_table", 14 + 40 + 300, 0, 0},
                      Damage{"truncated_header", 30, 0, 0}, Damage{"huge_width", 18, 0x7FFFFFFF, 4},
                      Damage{"huge_height", 22, 100000, 4},
                      Damage{"negative_width", 18, 0xFFFFFFF0u, 4}, Damage{"bits_24", 28, 24, 2},
                      Damage{"compressed_rle8", 30, 1, 4}, Damage{"bad_header_size", 14, 64, 4},
                      Damage{"bad_signature", 0, 0x5858, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged or missing picture in a folder the player named in Japanese (UTF-8 on disk, as the
// file manager shows it): every loader's box names the folder in the CP932 of the game's texts,
// never as the raw UTF-8 bytes, which the box would show garbled.
TEST_F(PictureTest, LoadingBoxesShowAJapaneseFolderAsThePlayerReadsIt) {
  const std::string folder_utf8 =
      "\xE4\xBD\x9C\xE6\x88\xA6\xE8\xA8\x98\xE9\x8C\xB2/";  // 作戦記録 in UTF-8
  const std::string shown = os::PathForDisplay(Program()) + "作戦記録/";
  std::string damaged = ArtFile(16, 16, 3);
  damaged.resize(30);
  dir_.Put(folder_utf8 + "bad.bmp", damaged);
  const std::string folder = Program() + folder_utf8;
  struct Case {
    const char* name;
    std::function<void(std::string)> load;
    std::string file;
    std::string text;
  };
  const Case cases[] = {
      {"a damaged picture", [](std::string path) { (new DibPicture(path.c_str()))->Destroy(1); },
       "bad.bmp", "リード失敗：\r\n" + shown + "bad.bmp"},
      {"a missing bitmap", [](std::string path) { LoadBitmapFile(nullptr, path.data()); },
       "none.bmp", shown + "none.mbm ファイルがない"},
      {"a damaged bitmap", [](std::string path) { LoadBitmapFile(nullptr, path.data()); },
       "bad.bmp", shown + "bad.bmpファイル読み込みエラー"},
      {"a missing palette",
       [](std::string path) { LoadGamePalette(win::GetDesktopWindow(), path.c_str()); },
       "palette.mbm", shown + "palette.mbm が読めません。画面の色が出ません。"},
  };
  for (const Case& c : cases) {
    win::ClearMessageBoxLog();
    c.load(folder + c.file);
    ASSERT_EQ(win::MessageBoxLog().size(), 1u) << c.name;
    EXPECT_EQ(win::MessageBoxLog()[0].text, c.text) << c.name;
  }
}

TEST_F(PictureTest, HugeImageSizeInTheHeaderIsNotTrusted) {
  std::string file = ArtFile(16, 16, 3);
  for (int i = 0; i < 4; ++i) file[14 + 20 + i] = static_cast<char>(0xFF);  // biSizeImage
  dir_.Put("big.bmp", file);
  DibPicture* p = new DibPicture((Program() + "big.bmp").c_str());
  EXPECT_TRUE(p->HasPixels());  // stride x height bytes were read, no more
  EXPECT_EQ(*p->GetPixelAddress(15, 15), 3);
  p->Destroy(1);
}

TEST_F(PictureTest, ColourCountIsClampedTo256) {
  std::string file = ArtFile(4, 4, 3);
  file[14 + 32] = static_cast<char>(0xFF);  // biClrUsed = 65535
  file[14 + 33] = static_cast<char>(0xFF);
  dir_.Put("many.bmp", file);
  DibPicture* p = new DibPicture((Program() + "many.bmp").c_str());
  EXPECT_EQ(DibColorCount(&p->GetInfo()->bmiHeader), 256);
  p->Destroy(1);
}

// A copy made from a picture already read holds what a second read of the file would: the
// header as read (a core header widened, a short colour table), the colours, the pixels and the
// name; drawing on it leaves the first picture as it was.
TEST_F(PictureTest, CopyHoldsWhatTheFileGaveWithoutReadingItAgain) {
  std::string few = ArtFile(6, 5, 4);
  few[14 + 32] = 16;  // biClrUsed: 16 colours
  dir_.Put("few.bmp", few);
  dir_.Put("core.bmp", CoreBmp(3, 2));
  for (const char* name : {"few.bmp", "core.bmp"}) {
    SCOPED_TRACE(name);
    const std::string path = Program() + name;
    DibPicture read(path.c_str());
    DibPicture again(path.c_str());
    ASSERT_TRUE(read.HasPixels());
    std::unique_ptr<DibPicture> copy = DibPicture::CopyOf(&read);
    dir_.Put(name, "gone");  // the copy does not come from the file
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->HasPixels());
    ASSERT_NE(copy->GetBitmap(), nullptr);
    EXPECT_NE(copy->GetBits(), read.GetBits());
    EXPECT_EQ(std::memcmp(copy->GetInfo(), again.GetInfo(), sizeof(gdi::BitmapInfo)), 0);
    const size_t bytes = static_cast<size_t>(again.GetStride()) * again.GetHeight();
    EXPECT_EQ(std::memcmp(copy->GetBits(), again.GetBits(), bytes), 0);
    EXPECT_STREQ(copy->GetFileName(), path.c_str());
    EXPECT_EQ(copy->GetLoadedFlag(), 1);
    *copy->GetPixelAddress(0, 0) = 200;
    EXPECT_EQ(*read.GetPixelAddress(0, 0), *again.GetPixelAddress(0, 0));
  }
  DibPicture missing((Program() + "none.bmp").c_str());
  EXPECT_EQ(DibPicture::CopyOf(&missing), nullptr);
  EXPECT_EQ(DibPicture::CopyOf(nullptr), nullptr);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// Keyed copies clipped at every edge, with keys 0 and 250.
struct BlitCase {
  const char* name;
  int dx, dy, w, h, sx, sy;
  int result;
  int copied;  // pixels of the destination that took the source value
};

class BlitKeyedTest : public PictureTest, public ::testing::WithParamInterface<BlitCase> {};

TEST_P(BlitKeyedTest, ClipsToBothPictures) {
  const BlitCase& c = GetParam();
  for (int key : {0, 250}) {
    DibPicture dst(nullptr, 20, 10, DesignedGameColors());
    DibPicture src(nullptr, 12, 8, DesignedGameColors());
    ASSERT_TRUE(dst.HasPixels() && src.HasPixels());
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x)
        *src.GetPixelAddress(x, y) = static_cast<uint8_t>((x + y) % 3 == 0 ? key : 77);
    std::memset(dst.GetBits(), 5, static_cast<size_t>(dst.GetStride()) * 10);
    EXPECT_EQ(BlitKeyed(&dst, c.dx, c.dy, c.w, c.h, &src, c.sx, c.sy, key), c.result) << key;
    int copied = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) copied += *dst.GetPixelAddress(x, y) == 77;
    EXPECT_EQ(copied, c.copied) << "key " << key;
  }
}

// Of a w x h rectangle starting at source (sx, sy), (x + y) % 3 == 0 pixels are keys.
INSTANTIATE_TEST_SUITE_P(
    Edges, BlitKeyedTest,
    ::testing::Values(BlitCase{"inside", 2, 1, 3, 3, 0, 0, 1, 6},
                      BlitCase{"left_edge", -5, 0, 8, 1, 0, 0, 1, 2},  // columns 5..7 of row 0
                      BlitCase{"top_edge", 0, -7, 1, 8, 0, 0, 1, 1},   // row 7 only: (0+7)%3 != 0
                      BlitCase{"right_edge_exact", 17, 0, 3, 1, 0, 0, 1, 2},
                      BlitCase{"right_edge_past", 18, 0, 5, 1, 0, 0, 1, 1},
                      BlitCase{"bottom_edge", 0, 9, 1, 5, 1, 0, 1, 1},
                      BlitCase{"source_right_past", 0, 0, 10, 1, 8, 0, 1, 3},   // 8..11 only
                      BlitCase{"source_bottom_past", 0, 0, 1, 10, 1, 6, 1, 2},  // rows 6, 7
                      BlitCase{"source_x_at_width", 0, 0, 4, 4, 12, 0, 0, 0},
                      BlitCase{"source_y_negative", 0, 0, 4, 4, 0, -1, 0, 0},
                      BlitCase{"destination_past", 20, 0, 4, 4, 0, 0, 0, 0},
                      BlitCase{"empty_after_clip", -4, 0, 4, 4, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain copy clips at every edge of both pictures, a source reaching left of or above its
// picture included (its inside part lands where it would have); a copy within one picture
// that overlaps itself moves the pixels as they were.
struct PlainCopyCase {
  const char* name;
  int dx, dy, w, h, sx, sy;
  int first_x, first_y;  // where source pixel (max(sx, 0), max(sy, 0)) lands; -1 nothing copied
  int copied;
};

class CopyPictureRectTest : public PictureTest,
                            public ::testing::WithParamInterface<PlainCopyCase> {};

TEST_P(CopyPictureRectTest, ClipsToBothPictures) {
  const PlainCopyCase& c = GetParam();
  DibPicture dst(nullptr, 20, 10, DesignedGameColors());
  DibPicture src(nullptr, 12, 8, DesignedGameColors());
  ASSERT_TRUE(dst.HasPixels() && src.HasPixels());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x)
      *src.GetPixelAddress(x, y) = static_cast<uint8_t>(100 + y * 12 + x);
  std::memset(dst.GetBits(), 5, static_cast<size_t>(dst.GetStride()) * 10);
  CopyPictureRect(&dst, c.dx, c.dy, c.w, c.h, &src, c.sx, c.sy);
  int copied = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) copied += *dst.GetPixelAddress(x, y) != 5;
  EXPECT_EQ(copied, c.copied);
  if (c.first_x >= 0) {
    const int sx = c.sx < 0 ? 0 : c.sx, sy = c.sy < 0 ? 0 : c.sy;
    EXPECT_EQ(*dst.GetPixelAddress(c.first_x, c.first_y), 100 + sy * 12 + sx);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CopyPictureRectTest,
    ::testing::Values(PlainCopyCase{"inside", 2, 1, 3, 3, 0, 0, 2, 1, 9},
                      PlainCopyCase{"destination_left", -5, 0, 8, 1, 0, 0, -1, 0, 3},
                      PlainCopyCase{"source_left", 4, 0, 5, 2, -2, 0, 6, 0, 6},
                      PlainCopyCase{"source_above", 0, 3, 2, 4, 0, -3, 0, 6, 2},
                      PlainCopyCase{"both_left", -3, 0, 8, 1, -5, 0, 2, 0, 3},
                      PlainCopyCase{"right_edge_exact", 17, 0, 3, 1, 0, 0, 17, 0, 3},
                      PlainCopyCase{"source_past", 0, 0, 10, 10, 8, 4, 0, 0, 16},
                      PlainCopyCase{"nothing_left", -4, 0, 4, 4, 0, 0, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, PlainCopyWithinOnePictureMovesThePixelsAsTheyWere) {
  DibPicture p(nullptr, 16, 2, DesignedGameColors());
  ASSERT_TRUE(p.HasPixels());
  for (int x = 0; x < 16; ++x) *p.GetPixelAddress(x, 0) = static_cast<uint8_t>(x);
  CopyPictureRect(&p, 3, 0, 10, 1, &p, 0, 0);  // to the right over itself
  for (int x = 0; x < 10; ++x) EXPECT_EQ(*p.GetPixelAddress(3 + x, 0), x) << x;
  EXPECT_EQ(*p.GetPixelAddress(2, 0), 2);
}

TEST(CopyBytesKeyedTest, SevenWideRowTestsEveryByte) {
  uint8_t src[7] = {1, 250, 3, 250, 5, 6, 250};
  uint8_t dst[7] = {9, 9, 9, 9, 9, 9, 9};
  CopyBytesKeyed(dst, src, 7, 1, 0, 0, 250);
  const uint8_t want[7] = {1, 9, 3, 9, 5, 6, 9};
  EXPECT_EQ(std::memcmp(dst, want, 7), 0);
}

// The plain byte loop: every source byte other than the key is written, row after row.
void PlainKeyedCopy(uint8_t* d, const uint8_t* s, int w, int h, int dstep, int sstep, int key) {
  for (int row = 0; row < h; ++row, d += dstep, s += sstep) {
    for (int x = 0; x < w; ++x) {
      if (s[x] != key) d[x] = s[x];
    }
  }
}

// A picture-like buffer of 12 rows of 96 bytes: keys scattered and at both ends of each row of
// the rectangle (x0, x0 + w - 1) that is copied.
std::vector<uint8_t> KeyedRows(int key, int x0, int w, int seed) {
  std::vector<uint8_t> rows(12 * 96);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool keyed = (i * 7 + seed) % 5 == 0;
    rows[i] = static_cast<uint8_t>(keyed ? key : i * 13 + seed);
  }
  for (int y = 0; y < 12; ++y) {
    rows[y * 96 + x0] = static_cast<uint8_t>(key);
    rows[y * 96 + x0 + w - 1] = static_cast<uint8_t>(key);
  }
  return rows;
}

TEST(CopyBytesKeyedTest, MatchesTheByteLoopApartAndWithinOnePicture) {
  constexpr int kStride = 96;
  for (int key : {0, 250}) {
    for (int w : {1, 2, 15, 16, 17, 31, 33, 48, 63}) {
      for (int h : {1, 5}) {
        for (int step : {kStride, -kStride}) {
          // The first row of the rectangle; stepping up starts from its last row.
          const int top = step > 0 ? 2 : 2 + h - 1;
          // Two pictures.
          std::vector<uint8_t> src = KeyedRows(key, 5, w, 1);
          std::vector<uint8_t> dst = KeyedRows(key, 20, w, 2);
          std::vector<uint8_t> want = dst;
          PlainKeyedCopy(&want[top * kStride + 20], &src[top * kStride + 5], w, h, step, step, key);
          CopyBytesKeyed(&dst[top * kStride + 20], &src[top * kStride + 5], w, h, step, step, key);
          EXPECT_EQ(dst, want) << "apart: key " << key << " w " << w << " h " << h << " step "
                               << step;
          // One picture, the destination shifted from the source. (The byte loop reads four
          // bytes before writing them, so a copy one to three bytes to the right within the
          // same rows is not the plain loop's and is left out.)
          const int shifts[][2] = {{0, 0},  {-5, 0}, {-1, 0}, {4, 0},  {9, 0},
                                   {23, 0}, {0, 1},  {3, -2}, {-7, 2}, {1, 1}};
          for (const auto& shift : shifts) {
            std::vector<uint8_t> one = KeyedRows(key, 24, w, 3);
            std::vector<uint8_t> expect = one;
            uint8_t* from = &one[(top + 3) * kStride + 24];
            uint8_t* to = from + shift[1] * kStride + shift[0];
            PlainKeyedCopy(to - one.data() + expect.data(), from - one.data() + expect.data(), w, h,
                           step, step, key);
            CopyBytesKeyed(to, from, w, h, step, step, key);
            EXPECT_EQ(one, expect) << "within: key " << key << " w " << w << " h " << h << " step "
                                   << step << " shift " << shift[0] << "," << shift[1];
          }
        }
      }
    }
  }
}

// A picture read from its file is not zeroed before its pixels are read in; a blank picture made
// where such a picture's memory was just given back (the same size, so the heap hands out the
// same block) still starts black, small and large alike.
TEST_F(PictureTest, BlankPictureStartsBlackWhereAReadOneWasJustFreed) {
  for (int side : {16, 300}) {
    SCOPED_TRACE(side);
    dir_.Put("full.bmp", ArtFile(side, side, 0xAB));
    auto* read = new DibPicture((Program() + "full.bmp").c_str());
    ASSERT_TRUE(read->HasPixels());
    EXPECT_EQ(*read->GetPixelAddress(side - 1, side - 1), 0xAB);
    read->Destroy(1);
    DibPicture blank(nullptr, side, side, DesignedGameColors());
    ASSERT_TRUE(blank.HasPixels());
    const size_t bytes = static_cast<size_t>(blank.GetStride()) * blank.GetHeight();
    const std::vector<uint8_t> zero(bytes, 0);
    EXPECT_EQ(std::memcmp(blank.GetBits(), zero.data(), bytes), 0);
  }
}

TEST_F(PictureTest, StrideOfOneAnd640PixelPictures) {
  DibPicture one(nullptr, 1, 1, DesignedGameColors());
  DibPicture wide(nullptr, 640, 2, DesignedGameColors());
  EXPECT_EQ(one.GetStride(), 4);
  EXPECT_EQ(wide.GetStride(), 640);
  EXPECT_EQ(one.GetLoadedFlag(), 1);
}

}  // namespace picture_test_cases
