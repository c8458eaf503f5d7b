// CP932 text: the four faces, exact pixel heights, monochrome ink in the right colour, DrawText
// layout and measuring, character boundaries, one mapping of a font file for all its faces, and
// the CP932 <-> Unicode conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/gdi_test_support.h"
#include "tests/support/os_test_folder.h"

namespace gdi_text_test_cases {

using gdi::Rgb;
using gdi_test::Picture;
using gdi_test::Quad;

// A table with a dark background (1), the ink colour (2) and colours close to the ink.
const std::vector<gdi::RgbQuad> kTable = {Quad(0, 0, 0),       Quad(20, 20, 40),
                                          Quad(255, 255, 0),   Quad(200, 200, 0),
                                          Quad(128, 128, 128), Quad(255, 255, 255)};

gdi::Hfont MakeFont(int height, const char* face, int weight = gdi::FW_NORMAL) {
  gdi::LogFont lf;
  lf.height = height;
  lf.weight = weight;
  lf.charset = gdi::SHIFTJIS_CHARSET;
  gdi::SetFaceName(lf, face);
  return gdi::CreateFontIndirect(lf);
}

// The bounding box of the pixels of index `ink`; empty when there are none.
gdi::Rect InkBox(const Picture& p, uint8_t ink) {
  gdi::Rect box{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < p.surface().height(); ++y) {
    for (int x = 0; x < p.surface().width(); ++x) {
      if (p.Index(x, y) != ink) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.right < 0 ? gdi::Rect{} : box;
}

class GdiText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(gdi::FontFileForFace("ＭＳ ゴシック").empty())
        << "install the Debian packages fonts-ipafont-gothic and fonts-ipafont-mincho";
  }
};

TEST_F(GdiText, FaceNamesMapToTheIpaFonts) {
  struct Case {
    const char* face;
    const char* file_part;
  };
  const Case cases[] = {{"ＭＳ ゴシック", "gothic"},
                        {"ＭＳ Ｐゴシック", "ipagp"},
                        {"ＭＳ 明朝", "mincho"},
                        {"ＭＳ Ｐ明朝", "ipamp"},
                        {"", "gothic"},
                        {"Arial", "gothic"}};
  for (const Case& c : cases) {
    std::string file = gdi::FontFileForFace(c.face);
    EXPECT_NE(file.find(c.file_part), std::string::npos) << file;
  }
}

// The four faces are found where the font packages put them without asking fontconfig, whose
// start (every configuration file and font cache of the system) was a fifth of the game's start
// to its first picture: a fontconfig that knows no fonts at all does not keep them from the game.
TEST(GdiTextFonts, FaceNamesFindTheirFilesWithoutFontconfig) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh program, with no font looked up yet
  EXPECT_EXIT(
      {
        int found = 0;
        {
          os_test::TempFolder folder;
          folder.Put("no_fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
          setenv("FONTCONFIG_FILE", (folder.Path() + "no_fonts.conf").c_str(), 1);
          for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"})
            if (!gdi::FontFileForFace(face).empty()) ++found;
        }
        std::exit(found == 4 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// With the font packages installed no face of the game lacks its font, so no box is shown at the
// start; without them the message the start shows names the missing families and the packages,
// in lines the desktop's box shows whole (it does not wrap them), its words unbroken.
TEST_F(GdiText, NoGameFontIsMissingWhereThePackagesAreInstalled) {
  EXPECT_TRUE(gdi::MissingGameFonts().empty());
}

TEST(GdiTextFonts, TheMissingFontsMessageNamesThemInLinesTheBoxShowsWhole) {
  const std::vector<std::vector<std::string>> cases = {
      {"IPAPMincho"}, {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"}};
  for (const std::vector<std::string>& families : cases) {
    const std::string text = gdi::MissingGameFontsMessage(families);
    std::string words;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      EXPECT_LE(line.size(), 64u) << line;
      EXPECT_TRUE(line.empty() || (line.front() != ' ' && line.back() != ' ')) << line;
      if (!line.empty()) words += (words.empty() ? "" : " ") + line;
      start = end + 1;
    }
    for (const std::string& family : families)
      EXPECT_NE(words.find(family), std::string::npos) << family;
    EXPECT_NE(words.find("apt install fonts-ipafont-gothic fonts-ipafont-mincho"),
              std::string::npos)
        << text;
  }
}

TEST_F(GdiText, TextAt12And16PixelsLandsInItsBoxInOneColour) {
  for (int size : {12, 16}) {
    Picture p = Picture::Indexed(200, 40, kTable);
    p.FillIndex(1);
    gdi::Hfont font = MakeFont(-size, "ＭＳ ゴシック");
    ASSERT_NE(font, nullptr);
    gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
    gdi::SetBkMode(p.dc(), gdi::TRANSPARENT);
    gdi::SetTextColor(p.dc(), Rgb(250, 250, 10));  // nearest entry: 2
    const char* text = "歩兵第３連隊 Tank";
    gdi::TextMetric tm;
    ASSERT_EQ(gdi::GetTextMetrics(p.dc(), &tm), 1);
    EXPECT_EQ(tm.tmHeight, size);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    gdi::Size extent;
    ASSERT_EQ(gdi::GetTextExtentPoint32(p.dc(), text, static_cast<int>(std::strlen(text)), &extent),
              1);
    // Six full-width characters, a space and four half-width letters in a fixed-pitch face.
    EXPECT_EQ(extent.cx, 6 * size + 5 * (size / 2));
    ASSERT_EQ(gdi::TextOut(p.dc(), 10, 8, text, static_cast<int>(std::strlen(text))), 1);
    std::set<uint8_t> used;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 200; ++x) used.insert(p.Index(x, y));
    }
    EXPECT_EQ(used, (std::set<uint8_t>{1, 2})) << "no in-between colours";
    gdi::Rect ink = InkBox(p, 2);
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 8);
    EXPECT_LE(ink.right, 10 + extent.cx);
    EXPECT_LE(ink.bottom, 8 + size);
    EXPECT_GT(ink.Width(), extent.cx - size);  // the text really is there
    EXPECT_GT(ink.Height(), size / 2);
    gdi::SelectObject(p.dc(), old);
    gdi::DeleteObject(font);
  }
}

// A glyph inks the same pixels whatever the surface keeps a pixel as (8-bit indices, 32-bit
// colours, bits), with the text cut by the left and right edges.
TEST_F(GdiText, TextInksTheSamePixelsInEveryFormat) {
  constexpr int kWidth = 90, kHeight = 24;
  auto section = [](int bits) {
    gdi::BitmapInfo info{};
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biBitCount = static_cast<uint16_t>(bits);
    info.bmiHeader.biClrUsed = bits == 8 ? 256 : 0;
    for (size_t i = 0; i < kTable.size(); ++i) info.bmiColors[i] = kTable[i];
    uint8_t* data = nullptr;
    return Picture(gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &data));
  };
  std::vector<std::pair<const char*, Picture>> pictures;
  pictures.emplace_back("8-bit", section(8));
  pictures.emplace_back("32-bit", Picture::TrueColour(kWidth, kHeight));
  pictures.emplace_back("mono", Picture::Mono(kWidth, kHeight));
  std::vector<std::vector<bool>> masks;
  for (auto& [name, p] : pictures) {
    gdi::Hbrush black = gdi::CreateSolidBrush(Rgb(0, 0, 0));
    gdi::Rect all{0, 0, kWidth, kHeight};
    gdi::FillRect(p.dc(), &all, black);
    gdi::DeleteObject(black);
    gdi::Hfont font = MakeFont(-16, "ＭＳ ゴシック");
    gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
    gdi::SetBkMode(p.dc(), gdi::TRANSPARENT);
    gdi::SetTextColor(p.dc(), Rgb(255, 255, 255));
    const char* text = "歩兵第３連隊";  // 96 pixels wide from x -3: cut on both sides
    ASSERT_EQ(gdi::TextOut(p.dc(), -3, 4, text, static_cast<int>(std::strlen(text))), 1) << name;
    gdi::SelectObject(p.dc(), old);
    gdi::DeleteObject(font);
    std::vector<bool> mask;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) mask.push_back(p.Colour(x, y) != Rgb(0, 0, 0));
    masks.push_back(mask);
  }
  ASSERT_GT(std::count(masks[0].begin(), masks[0].end(), true), 100);
  for (size_t i = 1; i < masks.size(); ++i) EXPECT_EQ(masks[i], masks[0]) << pictures[i].first;
}

TEST_F(GdiText, PositiveHeightIsTheCellAndBoldIsWider) {
  Picture p = Picture::Indexed(10, 10, kTable);
  gdi::Hfont cell = MakeFont(20, "ＭＳ 明朝");
  gdi::Hfont bold = MakeFont(-15, "ＭＳ ゴシック", gdi::FW_BOLD);
  gdi::Hfont plain = MakeFont(-15, "ＭＳ ゴシック");
  gdi::TextMetric tm;
  gdi::Hgdiobj old = gdi::SelectObject(p.dc(), cell);
  gdi::GetTextMetrics(p.dc(), &tm);
  EXPECT_EQ(tm.tmHeight, 20);
  gdi::Size plain_size, bold_size;
  gdi::SelectObject(p.dc(), plain);
  gdi::GetTextExtentPoint32(p.dc(), "確認", 4, &plain_size);
  gdi::SelectObject(p.dc(), bold);
  gdi::GetTextExtentPoint32(p.dc(), "確認", 4, &bold_size);
  EXPECT_EQ(plain_size.cx, 30);
  EXPECT_EQ(bold_size.cx, plain_size.cx + 2);
  gdi::SelectObject(p.dc(), old);
  for (gdi::Hfont f : {cell, bold, plain}) EXPECT_EQ(gdi::DeleteObject(f), 1);
}

TEST_F(GdiText, OpaqueModeFillsTheTextCell) {
  Picture p = Picture::Indexed(60, 30, kTable);
  p.FillIndex(0);
  gdi::Hfont font = MakeFont(-14, "ＭＳ ゴシック");
  gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
  gdi::SetBkMode(p.dc(), gdi::OPAQUE);
  gdi::SetBkColor(p.dc(), Rgb(255, 255, 255));
  gdi::SetTextColor(p.dc(), Rgb(0, 0, 0));
  gdi::TextOut(p.dc(), 5, 5, "AB", 2);
  EXPECT_EQ(InkBox(p, 5), (gdi::Rect{5, 5, 5 + 14, 5 + 14}));
  gdi::SelectObject(p.dc(), old);
  gdi::DeleteObject(font);
}

TEST_F(GdiText, DrawTextCentresAndMeasures) {
  Picture p = Picture::Indexed(120, 40, kTable);
  p.FillIndex(1);
  gdi::Hfont font = MakeFont(-16, "ＭＳ ゴシック");
  gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
  gdi::SetBkMode(p.dc(), gdi::TRANSPARENT);
  gdi::SetTextColor(p.dc(), Rgb(255, 255, 0));

  gdi::Rect measure{10, 10, 10, 10};
  EXPECT_EQ(gdi::DrawText(p.dc(), "総司令部", -1, &measure, gdi::DT_CALCRECT), 16);
  EXPECT_EQ(measure, (gdi::Rect{10, 10, 10 + 64, 26}));
  EXPECT_EQ(InkBox(p, 2), gdi::Rect{}) << "measuring draws nothing";

  gdi::Rect box{0, 0, 120, 40};
  EXPECT_EQ(gdi::DrawText(p.dc(), "総司令部", -1, &box,
                          gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE),
            28);
  gdi::Rect ink = InkBox(p, 2);
  EXPECT_GE(ink.left, 28);
  EXPECT_LE(ink.right, 92);
  EXPECT_GE(ink.top, 12);
  EXPECT_LE(ink.bottom, 28);
  EXPECT_LE(std::abs((ink.left + ink.right) - 120), 3);

  // Right alignment and clipping to the rectangle.
  p.FillIndex(1);
  gdi::Rect narrow{0, 0, 40, 40};
  gdi::DrawText(p.dc(), "ABCDEFGHIJ", -1, &narrow, gdi::DT_RIGHT);
  ink = InkBox(p, 2);
  EXPECT_LE(ink.right, 40);
  EXPECT_GE(ink.left, 0);
  gdi::SelectObject(p.dc(), old);
  gdi::DeleteObject(font);
}

TEST_F(GdiText, WordBreakNeverCutsADoubleByteCharacter) {
  Picture p = Picture::Indexed(100, 100, kTable);
  gdi::Hfont font = MakeFont(-12, "ＭＳ ゴシック");
  gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
  // 30 pixels hold two full-width characters (24) but not three: five characters make three lines.
  gdi::Rect box{0, 0, 30, 100};
  EXPECT_EQ(gdi::DrawText(p.dc(), "砲兵大隊長", -1, &box, gdi::DT_WORDBREAK | gdi::DT_CALCRECT),
            36);
  EXPECT_EQ(box.right, 24);
  // Words with spaces break at the spaces; explicit newlines always break.
  gdi::Rect words{0, 0, 40, 100};
  EXPECT_EQ(gdi::DrawText(p.dc(), "ab cd ef", -1, &words, gdi::DT_WORDBREAK | gdi::DT_CALCRECT),
            24);
  EXPECT_EQ(words.right, 30);
  gdi::Rect lines{0, 0, 100, 100};
  EXPECT_EQ(gdi::DrawText(p.dc(), "一\r\n二\n三", -1, &lines, gdi::DT_CALCRECT), 36);
  // A cut text length never splits a character; a lone lead byte at the end is one byte.
  const std::string text = "戦車A";
  EXPECT_EQ(plat::Cp932CutLength(text, 3), 2u);
  gdi::Size two;
  gdi::GetTextExtentPoint32(p.dc(), text.c_str(), 2, &two);
  EXPECT_EQ(two.cx, 12);
  gdi::SelectObject(p.dc(), old);
  gdi::DeleteObject(font);
}

TEST_F(GdiText, PrefixAmpersandsAreTakenOutUnlessNoPrefix) {
  Picture p = Picture::Indexed(10, 10, kTable);
  gdi::Hfont font = MakeFont(-12, "ＭＳ ゴシック");
  gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
  gdi::Rect a{0, 0, 0, 0};
  gdi::Rect b{0, 0, 0, 0};
  gdi::DrawText(p.dc(), "&A&&", -1, &a, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
  gdi::DrawText(p.dc(), "&A&&", -1, &b, gdi::DT_CALCRECT | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
  EXPECT_EQ(a.right, 12);
  EXPECT_EQ(b.right, 24);
  gdi::SelectObject(p.dc(), old);
  gdi::DeleteObject(font);
}

// How many mappings of the file this process has (/proc/self/smaps names each one's file).
int MappingsOf(const std::string& path) {
  FILE* f = std::fopen("/proc/self/smaps", "r");
  if (f == nullptr) return -1;
  char line[4096];
  int count = 0;
  const std::string tail = " " + path + "\n";
  while (std::fgets(line, sizeof line, f)) {
    const size_t n = std::strlen(line);
    count += n > tail.size() && tail.compare(0, tail.size(), line + n - tail.size()) == 0;
  }
  std::fclose(f);
  return count;
}

// The game makes a face for each size, width and style it draws in; all of them read one mapping
// of their font file, whose pages are then resident once, not once a face.
TEST_F(GdiText, EveryFaceOfAFontFileReadsOneMappingOfIt) {
  struct Face {
    int height;
    int width;
    int weight;
    bool italic;
  };
  // Sizes no other case draws in, so that each face is made here.
  const Face faces[] = {{-11, 0, gdi::FW_NORMAL, false}, {-13, 0, gdi::FW_BOLD, false},
                        {19, 0, gdi::FW_NORMAL, false},  {-17, 5, gdi::FW_NORMAL, false},
                        {-23, 0, gdi::FW_NORMAL, true},  {-23, 0, gdi::FW_BOLD, true}};
  for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
    const std::string file = std::filesystem::canonical(gdi::FontFileForFace(face)).string();
    Picture p = Picture::Indexed(200, 40, kTable);
    gdi::SetBkMode(p.dc(), gdi::TRANSPARENT);
    for (const Face& f : faces) {
      gdi::LogFont lf;
      lf.height = f.height;
      lf.width = f.width;
      lf.weight = f.weight;
      lf.italic = f.italic ? 1 : 0;
      gdi::SetFaceName(lf, face);
      gdi::Hfont font = gdi::CreateFontIndirect(lf);
      ASSERT_NE(font, nullptr);
      gdi::Hgdiobj old = gdi::SelectObject(p.dc(), font);
      EXPECT_EQ(gdi::TextOut(p.dc(), 4, 4, "地図 Map", 8), 1);
      gdi::SelectObject(p.dc(), old);
      gdi::DeleteObject(font);
    }
    EXPECT_EQ(MappingsOf(file), 1) << file;
  }
}

// A sheet of the faces and sizes the screens use, drawn into a game-style 8-bit picture and
// copied to true colour, written as PNG for a person to look at.
TEST_F(GdiText, SampleSheetWritesAsPng) {
  Picture sheet = Picture::Indexed(360, 200, kTable);
  sheet.FillIndex(1);
  struct Line {
    const char* face;
    int height;
    int weight;
    const char* text;
  };
  const Line lines[] = {
      {"ＭＳ ゴシック", -12, gdi::FW_NORMAL, "12: 第１機甲師団、前進せよ。ABC 123"},
      {"ＭＳ ゴシック", -14, gdi::FW_NORMAL, "14: 補給線を確保しました"},
      {"ＭＳ ゴシック", -15, gdi::FW_BOLD, "15太: この作戦を実行しますか？"},
      {"ＭＳ ゴシック", -16, gdi::FW_NORMAL, "16: ｶﾀｶﾅ半角 と 全角カタカナ"},
      {"ＭＳ Ｐゴシック", -16, gdi::FW_NORMAL, "Pゴシック: 司令部 Wide iiii"},
      {"ＭＳ 明朝", -20, gdi::FW_NORMAL, "20明朝: 版 1.01"},
      {"ＭＳ Ｐ明朝", -20, gdi::FW_BOLD, "P明朝太: 名前を入力"},
  };
  gdi::SetBkMode(sheet.dc(), gdi::TRANSPARENT);
  gdi::SetTextColor(sheet.dc(), Rgb(255, 255, 0));
  int y = 4;
  for (const Line& line : lines) {
    gdi::Hfont font = MakeFont(line.height, line.face, line.weight);
    ASSERT_NE(font, nullptr);
    gdi::Hgdiobj old = gdi::SelectObject(sheet.dc(), font);
    gdi::TextOut(sheet.dc(), 6, y, line.text, static_cast<int>(std::strlen(line.text)));
    gdi::TextMetric tm;
    gdi::GetTextMetrics(sheet.dc(), &tm);
    y += tm.tmHeight + 6;
    gdi::SelectObject(sheet.dc(), old);
    gdi::DeleteObject(font);
  }
  Picture screen = Picture::TrueColour(360, 200);
  ASSERT_EQ(gdi::BitBlt(screen.dc(), 0, 0, 360, 200, sheet.dc(), 0, 0, gdi::SRCCOPY), 1);
  std::string path = std::string(TZ2_BINARY_DIR) + "/gdi_text_sheet.png";
  ASSERT_TRUE(gdi::WritePng(screen.surface(), path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_FALSE(gdi::WritePng(screen.surface(), "/nonexistent-folder/x.png"));
}

TEST(GdiCp932, ConvertsBothWays) {
  const std::string cp932 = "ＭＳ ゴシック ｱｲ\\~";  // compiled to CP932 bytes
  EXPECT_EQ(static_cast<uint8_t>(cp932[0]), 0x82);
  std::string utf8 = plat::Cp932ToUtf8(cp932);
  EXPECT_EQ(utf8, std::string(reinterpret_cast<const char*>(u8"ＭＳ ゴシック ｱｲ\\~")));
  EXPECT_EQ(plat::Utf8ToCp932(utf8), cp932);
  std::u32string wide = plat::Cp932ToUtf32(cp932);
  EXPECT_EQ(wide[0], U'\uFF2D');
  EXPECT_EQ(wide.size(), 12u);
  // Characters CP932 lacks and broken bytes are replaced, never dropped silently or overrun.
  EXPECT_EQ(plat::Utf8ToCp932(reinterpret_cast<const char*>(u8"a\U0001F600b")), "a?b");
  EXPECT_EQ(plat::Utf8ToCp932("a\xFF"
                              "b"),
            "a?b");
  char32_t code = 0;
  EXPECT_EQ(plat::DecodeCp932Char("\x82", &code), 1u);
  EXPECT_EQ(code, U'\uFFFD');
  EXPECT_EQ(plat::DecodeCp932Char("", &code), 0u);
}

}  // namespace gdi_text_test_cases
