// The real window's icon from the program's icon resource: its rows turned top-down in their
// own colours, the black round the picture transparent; bytes that are no such picture refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/window_icon.h"
#include "platform/win/resources.h"

namespace sdl_window_icon_test_cases {

using win::sdl_window::DecodeIcon;
using win::sdl_window::IconPicture;

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A packed DIB of 3 x 2 pixels, 8 bits each, with three colours: black, blue, white; its bottom
// row (stored first) black, blue, white, its top row white, white, black.
std::vector<uint8_t> SmallIcon() {
  std::vector<uint8_t> b(40 + 3 * 4 + 2 * 4, 0);
  Put32(b, 0, 40);
  Put32(b, 4, 3);
  Put32(b, 8, 2);
  b[12] = 1;  // planes
  b[14] = 8;  // bits a pixel
  Put32(b, 32, 3);
  const uint8_t table[] = {0, 0, 0, 0, 0xAA, 0x33, 0x00, 0, 0xFF, 0xFF, 0xFF, 0};  // B, G, R, 0
  std::copy(std::begin(table), std::end(table), b.begin() + 40);
  const uint8_t rows[] = {0, 1, 2, 0, 2, 2, 0, 0};  // each row padded to 4 bytes
  std::copy(std::begin(rows), std::end(rows), b.begin() + 52);
  return b;
}

TEST(WindowIcon, RowsTopDownInTheirColoursAndTheBlackTransparent) {
  IconPicture icon;
  ASSERT_TRUE(DecodeIcon(SmallIcon(), &icon));
  EXPECT_EQ(icon.width, 3);
  EXPECT_EQ(icon.height, 2);
  const std::vector<uint32_t> expected = {0xFFFFFFFF, 0xFFFFFFFF, 0x00000000,
                                          0x00000000, 0xFF0033AA, 0xFFFFFFFF};
  EXPECT_EQ(icon.argb, expected);
}

TEST(WindowIcon, BytesThatAreNoSuchPictureAreRefused) {
  auto with = [](size_t at, uint32_t v) {
    std::vector<uint8_t> b = SmallIcon();
    Put32(b, at, v);
    return b;
  };
  std::vector<uint8_t> short_rows = SmallIcon();
  short_rows.pop_back();
  std::vector<uint8_t> colour_outside = SmallIcon();
  colour_outside[52] = 3;  // a colour past the table of three
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      {"nothing", {}},
      {"a core header", with(0, 12)},
      {"4 bits a pixel", with(14, 4)},
      {"wider than 256", with(4, 257)},
      {"no height", with(8, 0)},
      {"a short last row", short_rows},
      {"a colour outside its table", colour_outside},
  };
  for (const auto& c : kCases) {
    IconPicture icon;
    EXPECT_FALSE(DecodeIcon(c.bytes, &icon)) << c.what;
  }
}

TEST(WindowIcon, TheProgramsIconIsItsIconOfTheLowestId) {
  win::ClearResources();
  EXPECT_EQ(win::ProgramIconId(), 0) << "no icon";
  win::RegisterResourceData(win::ResourceType::kCursor, 3, SmallIcon());
  win::RegisterResourceData(win::ResourceType::kIcon, 600, SmallIcon());
  win::RegisterResourceData(win::ResourceType::kIcon, 532, SmallIcon());
  win::RegisterResourceData(win::ResourceType::kRawData, 1, {1});
  EXPECT_EQ(win::ProgramIconId(), 532);
  win::ClearResources();
}

}  // namespace sdl_window_icon_test_cases
