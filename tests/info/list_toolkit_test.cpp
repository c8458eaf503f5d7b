// The lists' toolkit: the BMP reader with both header kinds and the damaged files it refuses, the
// settings file's write-back, the sorted row list with its exchange sort, and the image button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/field.h"
#include "core/game_blocks.h"
#include "info/image_button.h"
#include "info/sorted_text_list.h"
#include "info/table_bitmap.h"
#include "info/table_ini.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/headless/headless.h"
#include "platform/win/dialog.h"
#include "tests/support/os_test_folder.h"

namespace list_toolkit_test_cases {

// A BMP file of 2 x 2 pixels: colour i of the table is (10 i, 20 i, 30 i); the pixel at (x, y)
// (top-down) holds index 1 + x + 2 y.
struct Bmp {
  // A size of 12 makes MakeBmp lay the fields out as the old core header with 16-bit sizes; any
  // other value gets the 40-byte layout, cut or kept to this size.
  uint32_t header = 40;
  uint16_t bits = 8;
  int32_t width = 2, height = 2;
  uint32_t compression = 0;
  // 0 stands for a full table, 1 << bits entries up to 8 bits and none above; another value sets
  // the count of entries written, whatever the depth.
  uint32_t colors_used = 0;
  uint32_t bits_offset = 0xFFFFFFFF;  // where the rows begin; the default: after the table
  size_t cut = 0;                     // bytes cut from the end
};

// Builds the file front to back: headers, colour table, rows, and the cut last. The default
// picture comes to 14 + 40 + 256 * 4 + 2 * 4 = 1086 bytes, and the damaged cases count on that
// size.
std::vector<uint8_t> MakeBmp(const Bmp& b) {
  // Room for the fields of a 40-byte header whatever the header's stated size, then cut to it.
  std::vector<uint8_t> file(14 + std::max<uint32_t>(b.header, 40), 0);
  file[0] = 'B';
  file[1] = 'M';
  uint8_t* h = file.data() + 14;
  model::SetU32(h, 0, b.header);
  if (b.header == 12) {
    model::SetU16(h, 4, static_cast<uint16_t>(b.width));
    model::SetU16(h, 6, static_cast<uint16_t>(b.height));
    model::SetU16(h, 8, 1);
    model::SetU16(h, 10, b.bits);
  } else {
    model::SetS32(h, 4, b.width);
    model::SetS32(h, 8, b.height);
    model::SetU16(h, 12, 1);
    model::SetU16(h, 14, b.bits);
    model::SetU32(h, 16, b.compression);
    model::SetU32(h, 32, b.colors_used);
  }
  // A stated size of 12 or 20 drops the spare bytes here, so the colour table follows the
  // shortened header directly, at byte 26 or 34.
  file.resize(14 + b.header);
  // 8 bits with no stated count gives 256 entries, 1 bit gives 2, and 24 bits gives no table at
  // all.
  const int entries =
      b.colors_used != 0 ? static_cast<int>(b.colors_used) : (b.bits <= 8 ? 1 << b.bits : 0);
  for (int i = 0; i < entries; ++i) {
    // A table entry is stored blue, green, red, so colour 2 is written as 60, 40, 20 and reads
    // back as (20, 40, 60). Higher entries wrap at 256, blue first from index 9 on.
    const uint8_t entry[4] = {static_cast<uint8_t>(30 * i), static_cast<uint8_t>(20 * i),
                              static_cast<uint8_t>(10 * i), 0};
    file.insert(file.end(), entry, entry + (b.header == 12 ? 3 : 4));
  }
  // This field can be filled in only now: with the table appended, the file's size is the place
  // where the rows begin, 1078 for the default picture.
  model::SetU32(file.data(), 10,
                b.bits_offset == 0xFFFFFFFF ? static_cast<uint32_t>(file.size()) : b.bits_offset);
  // Rows are padded to a multiple of four bytes: two pixels of 8 bits take 16 bits and give 4
  // bytes, two of 24 bits take 48 bits and give 8.
  const int stride = (b.width * b.bits + 31) / 32 * 4;
  // With a negative height the loop does not run, so a top-down picture consists of its headers
  // and table alone.
  for (int row = b.height - 1; row >= 0; --row) {  // bottom-up
    // The rows start as zeros, and only the 8- and 24-bit cases write into them. Pictures of 1 and
    // 4 bits therefore show colour 0, which is black, at every pixel.
    std::vector<uint8_t> line(static_cast<size_t>(std::max(stride, 0)), 0);
    for (int x = 0; x < b.width && b.bits == 8; ++x)
      line[static_cast<size_t>(x)] = static_cast<uint8_t>(1 + x + 2 * row);
    if (b.bits == 24)
      for (int x = 0; x < b.width; ++x) line[static_cast<size_t>(3 * x)] = 200;  // blue
    file.insert(file.end(), line.begin(), line.end());
  }
  // The cut is limited to the file's length, since the unsigned subtraction would otherwise wrap
  // to a huge size.
  file.resize(file.size() - std::min(b.cut, file.size()));
  return file;
}

class TableBitmapFiles : public ::testing::Test {
 protected:
  void SetUp() override { win::headless::Init(); }
  // Writes the file and returns its full path. The folder's path and the name are joined as they
  // are, so the path must already end in a separator.
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    folder_.Put(name, std::string(bytes.begin(), bytes.end()));
    return folder_.Path() + name;
  }
  // Reads a pixel back through a memory DC holding the bitmap. `picked` is declared after `dc` and
  // so is destroyed before it; keep that order.
  static gdi::ColorRef PixelOf(const TableBitmap& b, int x, int y) {
    gdi::MemoryDc dc(nullptr);
    gdi::Selection picked(dc.get(), b.GetHandle());
    return gdi::GetPixel(dc.get(), x, y);
  }
  GameBlocks blocks_;
  os_test::TempFolder folder_;
};

TEST_F(TableBitmapFiles, ReadsBothHeaderKindsAndEveryDepth) {
  const struct {
    const char* what;
    Bmp bmp;
    // The pixel at (1, 0) holds index 1 + 1 + 0 = 2, hence (20, 40, 60) in the 8-bit cases. It
    // also tells a flipped or mirrored picture from a right one, as the four pixels have different
    // indexes.
    gdi::ColorRef top_right;
  } kCases[] = {
      {"8 bits, 40-byte header", {}, gdi::Rgb(20, 40, 60)},
      {"8 bits, old 12-byte core header, 256 three-byte colours",
       {.header = 12},
       gdi::Rgb(20, 40, 60)},
      {"8 bits, 4 colours used", {.colors_used = 4}, gdi::Rgb(20, 40, 60)},
      {"24 bits", {.bits = 24}, gdi::Rgb(0, 0, 200)},
      {"1 bit", {.bits = 1}, gdi::Rgb(0, 0, 0)},
      {"4 bits", {.bits = 4}, gdi::Rgb(0, 0, 0)},
  };
  for (const auto& c : kCases) {
    // Each case overwrites the same file. The path is a temporary that lives until the constructor
    // has returned, so its c_str() holds for the whole call.
    TableBitmap picture(Put("p.bmp", MakeBmp(c.bmp)).c_str());
    ASSERT_TRUE(picture.IsOk()) << c.what;
    int w = 0, h = 0;
    EXPECT_EQ(picture.GetSize(&w, &h), 1);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(PixelOf(picture, 1, 0), c.top_right) << c.what;
  }
}

// Only Table.mbm is on the disk while Table.bmp is asked for. None.bmp has neither file, so the
// second name does not rescue it and the handle stays null.
TEST_F(TableBitmapFiles, AMissingBmpIsReadAsMbm) {
  Put("Table.mbm", MakeBmp({}));
  TableBitmap picture((folder_.Path() + "Table.bmp").c_str());
  EXPECT_TRUE(picture.IsOk());
  TableBitmap missing((folder_.Path() + "None.bmp").c_str());
  EXPECT_FALSE(missing.IsOk());
  EXPECT_EQ(missing.GetHandle(), nullptr);
}

// Damaged files leave the bitmap not ready: nothing is drawn, the size stays unknown, and no
// byte outside the file is read (the sanitizer build watches).
TEST_F(TableBitmapFiles, DamagedPicturesAreNotReady) {
  // Each case changes one or a few fields of the sound 8-bit default, so a refusal points at those
  // fields. The cuts 1086 - 10 and 1086 - 30 leave 10 and 30 bytes: the first ends inside the
  // 14-byte file header, the second 16 bytes into the info header. Cutting 2 bytes takes only the
  // padding of the last stored row, and even that is refused.
  const struct {
    const char* what;
    Bmp bmp;
  } kCases[] = {
      {"a header of 20 bytes", {.header = 20}},
      {"width 0", {.width = 0}},
      {"width 9000", {.width = 9000}},
      {"height 0", {.height = 0}},
      {"a top-down picture", {.height = -2}},
      {"16 bits", {.bits = 16}},
      {"32 bits", {.bits = 32}},
      {"run-length compressed", {.compression = 1}},
      {"300 colours of 8 bits", {.colors_used = 300}},
      {"3 colours of 1 bit", {.bits = 1, .colors_used = 3}},
      {"rows past the end", {.width = 1000, .height = 1000, .cut = 1}},
      {"rows placed past the end", {.bits_offset = 100000}},
      {"cut in the file header", {.cut = 1086 - 10}},
      {"cut in the info header", {.cut = 1086 - 30}},
      {"cut in the colour table", {.cut = 300}},
      {"cut in the pixel rows", {.cut = 2}},
  };
  for (const auto& c : kCases) {
    TableBitmap picture(Put("d.bmp", MakeBmp(c.bmp)).c_str());
    EXPECT_FALSE(picture.IsOk()) << c.what;
    // GetSize must answer 0 and leave the caller's variable alone; -7 is a value no picture could
    // give, so a write would show.
    int w = -7, h = -7;
    EXPECT_EQ(picture.GetSize(&w, &h), 0) << c.what;
    EXPECT_EQ(w, -7);
    gdi::MemoryDc dc(nullptr);
    EXPECT_EQ(picture.Blit(dc.get(), 0, 0, 2, 2, 0, 0), 0) << c.what;
  }
  EXPECT_EQ(MakeBmp({}).size(), 1086u);  // the cuts above are measured from this size
}

TEST_F(TableBitmapFiles, AShortReadFailsAndSticks) {
  const std::string path = Put("f.bin", {1, 2, 3});
  TableFile file;
  ASSERT_EQ(file.Open(path.c_str()), 1);
  uint8_t buffer[8] = {};
  // Two of the three bytes are taken here, which leaves one for the next request of two.
  EXPECT_EQ(file.Read(buffer, 2), 2u);
  EXPECT_EQ(file.Read(buffer, 2), 0u);  // one byte left: a short read fails
  EXPECT_FALSE(file.IsOk());
  EXPECT_EQ(file.Seek(0, 0), 0u);  // once failed, nothing more
  // This read shows that the failure sticks: had the seek to the start worked, a byte would be
  // there to read.
  EXPECT_EQ(file.Read(buffer, 1), 0u);
  TableFile none;
  EXPECT_EQ(none.Open((folder_.Path() + "none").c_str()), 0);
  EXPECT_FALSE(folder_.Has("none"));  // opening creates nothing
}

// The constructor with a width and a height makes a bitmap without a file. Pixel (29, 19) is the
// last one in both directions, so reading it checks the far corner of the 30 x 20 area; a width of
// 0 gives a bitmap that is not ready.
TEST_F(TableBitmapFiles, BlankBitmapsAreZeroedAndSized) {
  TableBitmap blank(nullptr, 30, 20);
  ASSERT_TRUE(blank.IsOk());
  int w = 0, h = 0;
  blank.GetSize(&w, &h);
  EXPECT_EQ(w, 30);
  EXPECT_EQ(h, 20);
  EXPECT_EQ(PixelOf(blank, 29, 19), gdi::Rgb(0, 0, 0));
  TableBitmap none(nullptr, 0, 20);
  EXPECT_FALSE(none.IsOk());
}

TEST(TableIniFile, ReadsWriteTheDefaultBackAndOnlyThen) {
  os_test::TempFolder folder;
  const std::string path = folder.Path() + "blist.ini";
  TableIni ini(path.c_str());
  EXPECT_EQ(ini.ReadInt("Window", "width", 688), 688);  // missing: created
  EXPECT_NE(folder.Get("blist.ini").find("width=688"), std::string::npos);
  // The file is replaced behind the back of the open TableIni, and the next read must see the new
  // text, so values may not be kept from an earlier read.
  folder.Put("blist.ini", "[Window]\r\nwidth=600\r\nheight=380\r\n");
  EXPECT_EQ(ini.ReadInt("window", "WIDTH", 688), 600);  // names match without regard to case
  EXPECT_EQ(folder.Get("blist.ini"),
            "[Window]\r\nwidth=600\r\nheight=380\r\n");  // not the default: untouched
  // The stored value equals the default here, so the answer is 380 either way.
  EXPECT_EQ(ini.ReadInt("Window", "height", 380), 380);
  // WriteInt stores the value at once and creates the section. The read after it passes a
  // different default, 1, so the 0 can only come from the file.
  ini.WriteInt("Disp", "Jyoutai", 0);
  EXPECT_EQ(ini.ReadInt("Disp", "jyoutai", 1), 0);
  // The search is case-sensitive, so the key must still be spelled as it was written, although it
  // was read as "jyoutai" in between.
  EXPECT_NE(folder.Get("blist.ini").find("Jyoutai=0"), std::string::npos);
}

// A row takes 63 characters and refuses 64, and a refused row does not count. The list holds 520
// rows.
TEST(SortedRows, AddsUpToCapacityAndTextLength) {
  SortedTextList rows;
  EXPECT_EQ(rows.Add(1, std::string(63, 'a').c_str()), 1);
  EXPECT_EQ(rows.Add(2, std::string(64, 'a').c_str()), 0);
  // The loop starts at 1 because the 63-character row already fills place 0; from there on each
  // row's value equals its position, which is why row 519 holds 519.
  for (int i = 1; i < SortedTextList::kCapacity; ++i) ASSERT_EQ(rows.Add(i, "x"), 1) << i;
  EXPECT_EQ(rows.Add(521, "x"), 0);  // the 521st
  EXPECT_EQ(rows.GetCount(), 520);
  int32_t value = 0;
  // Positions outside 0 to 519 are refused. The text pointer may be null when only the value is
  // wanted.
  EXPECT_FALSE(rows.GetEntry(-1, nullptr, &value));
  EXPECT_FALSE(rows.GetEntry(520, nullptr, &value));
  EXPECT_TRUE(rows.GetEntry(519, nullptr, &value));
  EXPECT_EQ(value, 519);
  rows.Clear();
  char text[SortedTextList::kTextBytes] = "junk";
  // Row 0 still answers true after Clear, with value -1 and an empty text, so GetEntry does not
  // stop at the count. Callers must bound their loops by GetCount, as Values does.
  EXPECT_TRUE(rows.GetEntry(0, text, &value));
  EXPECT_EQ(value, -1);
  EXPECT_STREQ(text, "");
}

// The values in row order. The tests give each row a different value, so this list shows where
// every row went, even among equal texts.
std::vector<int32_t> Values(const SortedTextList& rows) {
  std::vector<int32_t> out;
  for (int i = 0; i < rows.GetCount(); ++i) {
    int32_t v = 0;
    rows.GetEntry(i, nullptr, &v);
    out.push_back(v);
  }
  return out;
}

TEST(SortedRows, TiesStayWhereTheExchangesLeaveThem) {
  SortedTextList rows;
  rows.Add(5, "0003");
  rows.Add(9, "0001");
  rows.Add(2, "0003");
  // The first pass swaps "0003" (5) with "0001" (9), giving 9, 5, 2; the two equal texts are then
  // compared and left alone.
  rows.SortAscending();
  EXPECT_EQ(Values(rows), (std::vector<int32_t>{9, 5, 2}));
  // A prefix comes first; bytes compare unsigned (a CP932 lead byte after ASCII).
  SortedTextList names;
  names.Add(1, "\x83\x41");
  names.Add(2, "AB");
  names.Add(3, "A");
  names.SortAscending();
  EXPECT_EQ(Values(names), (std::vector<int32_t>{3, 2, 1}));
  names.SortDescending();
  EXPECT_EQ(Values(names), (std::vector<int32_t>{1, 2, 3}));
}

// The plain exchange sort of the description, on whole entries.
std::vector<std::pair<std::string, int32_t>> PlainExchangeSort(
    std::vector<std::pair<std::string, int32_t>> e, bool descending) {
  // The bytes are compared as uint8_t because plain char may be signed, which would put 0x83
  // before the ASCII letters.
  auto less = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
  };
  // Only a strict difference swaps, yet the sort is not stable: "3" (5), "3" (2), "1" (9) becomes
  // 9, 2, 5, as the swap carries the first "3" behind the second. SortedTextList must give the
  // same order, so a stable sort cannot replace it.
  for (size_t i = 0; i < e.size(); ++i)
    for (size_t j = i + 1; j < e.size(); ++j)
      if (descending ? less(e[i].first, e[j].first) : less(e[j].first, e[i].first))
        std::swap(e[i], e[j]);
  return e;
}

TEST(SortedRows, MatchThePlainExchangeSortOnRandomRows) {
  // The fixed seed gives the same rows on every run, so a reported run and position can be
  // reproduced.
  std::mt19937 random(77);
  // A small alphabet makes equal texts and shared prefixes common, and the two bytes above 0x7F
  // exercise the unsigned comparison.
  const std::string alphabet("0123\x83\x88 Z");
  for (int run = 0; run < 200; ++run) {
    // The count runs from 0 to 520, so both an empty and a full list can come up.
    const int count = static_cast<int>(random() % 521);
    std::vector<std::pair<std::string, int32_t>> entries;
    SortedTextList rows;
    for (int i = 0; i < count; ++i) {
      std::string text;
      // Lengths stay below 20, or below 5 in two runs of three, where ties are frequent. Both are
      // well under the 63-character limit, so Add has no cause to refuse a text.
      const int length = static_cast<int>(random() % (run % 3 == 0 ? 20 : 5));
      for (int k = 0; k < length; ++k) text.push_back(alphabet[random() % alphabet.size()]);
      // The value is the place at which the row was added, which tells equal texts apart later.
      entries.push_back({text, i});
      rows.Add(i, text.c_str());
    }
    const bool descending = run % 2 == 1;
    if (descending)
      rows.SortDescending();
    else
      rows.SortAscending();
    if (run % 5 == 0) {  // sorting a sorted list again, the other way round
      if (descending)
        rows.SortAscending();
      else
        rows.SortDescending();
      // The reference goes through the first sort too, because the order of ties after the second
      // depends on the order it starts from.
      entries = PlainExchangeSort(entries, descending);
    }
    const auto expected = PlainExchangeSort(entries, run % 5 == 0 ? !descending : descending);
    for (int i = 0; i < count; ++i) {
      char text[SortedTextList::kTextBytes];
      int32_t value = 0;
      rows.GetEntry(i, text, &value);
      // Comparing the values checks the order among ties, which the texts alone could not show.
      ASSERT_EQ(value, expected[static_cast<size_t>(i)].second)
          << "run " << run << " position " << i;
      ASSERT_EQ(text, expected[static_cast<size_t>(i)].first);
    }
  }
}

// A strip of three images of 4 x 4 stacked down (and the same side by side), one colour each.
class ImageButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    win::headless::Init();
    std::vector<uint8_t> file(14 + 40, 0);
    file[0] = 'B';
    file[1] = 'M';
    model::SetU32(file.data(), 14, 40);
    model::SetS32(file.data(), 18, 12);
    model::SetS32(file.data(), 22, 12);
    model::SetU16(file.data(), 26, 1);
    model::SetU16(file.data(), 28, 24);
    // Rows begin right after the headers, 14 + 40 = 54, as 24-bit pixels need no table. A row is
    // 12 * 3 = 36 bytes, already a multiple of four, so no padding is added below.
    model::SetU32(file.data(), 10, 54);
    for (int row = 11; row >= 0; --row)
      for (int x = 0; x < 12; ++x) {
        // In the first four columns this is row / 4, in the first four rows x / 4, so one picture
        // serves both DrawDown and DrawAcross.
        const int image = std::max(row / 4, x / 4);  // down the first column, across the first row
        // The images are red 50, 150 and 250. None is black, so a black pixel can mean that
        // nothing was drawn.
        const uint8_t bgr[3] = {0, 0, static_cast<uint8_t>(100 * image + 50)};
        file.insert(file.end(), bgr, bgr + 3);
      }
    folder_.Put("strip.bmp", std::string(file.begin(), file.end()));
    strip_ = std::make_unique<TableBitmap>((folder_.Path() + "strip.bmp").c_str());
    ASSERT_TRUE(strip_->IsOk());
    parent_ = win::CreateWindow("STATIC", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 100, 100,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(button_.Create(nullptr, parent_, 77, 0, 0, 4, 4, strip_.get(), 0, 0), 1);
    canvas_.Reset(gdi::CreateCompatibleBitmap(nullptr, 4, 4));
  }
  // The image a request draws (0, 1, 2), -1 when nothing was drawn; `drawn` is the answer.
  int Drawn(uint32_t action, uint32_t state, bool across, int id = 77, int* answer = nullptr) {
    gdi::MemoryDc dc(nullptr);
    gdi::Selection picked(dc.get(), canvas_.get());
    // The canvas is shared between calls, so the tested pixel is blackened first; otherwise the
    // image of an earlier request would be taken for this one's.
    gdi::SetPixel(dc.get(), 0, 0, 0);
    win::DrawItemStruct item;
    item.CtlID = static_cast<uint32_t>(id);
    item.itemAction = action;
    item.itemState = state;
    item.hDC = dc.get();
    const int result = across ? button_.DrawAcross(&item) : button_.DrawDown(&item);
    if (answer != nullptr) *answer = result;
    const gdi::ColorRef c = gdi::GetPixel(dc.get(), 0, 0);
    // The low byte of a colour is its red: 150 gives (150 - 50) / 100 = 1.
    return c == 0 ? -1 : (static_cast<int>(c & 0xFF) - 50) / 100;
  }
  GameBlocks blocks_;
  os_test::TempFolder folder_;
  // The button is given a plain pointer to this bitmap. Members are destroyed in reverse order, so
  // declaring the strip before the button keeps it alive longer.
  std::unique_ptr<TableBitmap> strip_;
  win::Hwnd parent_ = nullptr;
  ImageButton button_;
  gdi::Object canvas_;
};

TEST_F(ImageButtons, TheImageFollowsTheActionAndTheState) {
  // For a full redraw the state must match exactly, so selected plus focus falls back to image 0.
  // For a selection change the selected bit alone decides, and the same state gives image 1. A
  // focus change draws nothing but still counts as handled.
  const struct {
    uint32_t action, state;
    int image;
  } kCases[] = {
      {win::ODA_DRAWENTIRE, 0, 0},
      {win::ODA_DRAWENTIRE, win::ODS_SELECTED, 1},
      {win::ODA_DRAWENTIRE, win::ODS_DISABLED, 2},
      {win::ODA_DRAWENTIRE, win::ODS_SELECTED | win::ODS_FOCUS,
       0},  // exactly the selected state only
      {win::ODA_SELECT, win::ODS_SELECTED | win::ODS_FOCUS, 1},
      {win::ODA_SELECT, win::ODS_FOCUS, 0},
      {win::ODA_FOCUS, win::ODS_SELECTED, -1},
  };
  for (const auto& c : kCases) {
    for (bool across : {false, true}) {
      int answer = 0;
      EXPECT_EQ(Drawn(c.action, c.state, across, 77, &answer), c.image)
          << c.action << " " << c.state;
      EXPECT_EQ(answer, 1);
    }
  }
  // Starts at 1 so that the 0 expected below has to come from the button.
  int answer = 1;
  EXPECT_EQ(Drawn(win::ODA_DRAWENTIRE, 0, false, 78, &answer), -1);  // another button's request
  EXPECT_EQ(answer, 0);
}

TEST_F(ImageButtons, ALatchedPressShowsThePressedImageWhateverTheMouseDoes) {
  // SetPressed returns the state before the call: 0 here, and 1 when the press is released below.
  EXPECT_EQ(button_.SetPressed(1), 0);
  EXPECT_EQ(button_.IsPressed(), 1);
  // The latch outranks the request: a disabled button would otherwise show image 2, and an
  // ODA_SELECT without the selected bit image 0.
  EXPECT_EQ(Drawn(win::ODA_DRAWENTIRE, win::ODS_DISABLED, false), 1);
  EXPECT_EQ(Drawn(win::ODA_SELECT, 0, true), 1);
  EXPECT_EQ(button_.SetPressed(7), 1);  // anything but 1 releases
  EXPECT_EQ(button_.IsPressed(), 0);
  EXPECT_EQ(Drawn(win::ODA_SELECT, 0, false), 0);
  button_.Destroy();
  EXPECT_EQ(button_.GetWindow(), nullptr);
  // The request still carries the id 77, but a destroyed button draws nothing for it.
  EXPECT_EQ(Drawn(win::ODA_DRAWENTIRE, 0, false), -1);
}

}  // namespace list_toolkit_test_cases
