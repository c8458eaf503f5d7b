#include "tools/sampledata/pictures_orders.h"

#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_orders {
namespace {

constexpr uint8_t kKey = 250;
constexpr uint8_t kClear = 0;
constexpr uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// A sunken well for a portrait, a picture or a list.
void Well(IndexedArt& art, const SheetCell& c, uint8_t face) {
  art.Fill(c.x, c.y, c.w, c.h, face);
  art.Frame(c.x - 1, c.y - 1, c.w + 2, c.h + 2, Grey(28));
}

// "sp_com.mbm": a dark-blue board with the three commanders' columns and the description well.
IndexedArt SpecialOrdersBackground() {
  const PictureSheet& sheet = kSheets[0];
  IndexedArt art(sheet.width, sheet.height, Cube(0, 0, 102));
  art.Bevel(0, 0, sheet.width, sheet.height, Cube(0, 0, 102), Cube(102, 153, 204), Grey(2));
  DrawLabel(art, 16, 10, 240, 24, "SPECIAL ORDERS", kColorWhite, 2);
  for (int i = 0; i < 3; ++i) {
    Well(art, kSpComCells[i], Grey(6));
    art.Fill(kSpComCells[i].x - 4, 146, 118, 18, Cube(0, 51, 153));
    Well(art, kSpComCells[3 + i], Cube(0, 0, 51));
  }
  Well(art, kSpComCells[6], Cube(0, 0, 51));
  art.Fill(360, 348, 68, 44, Grey(4));
  return art;
}

// "Op2_bt3.mbm": the op2 sheets' layout with every cell in its third (greyed) look (the
// strengthening's inactive class tabs and arrows among them).
IndexedArt ThirdLookSheet() {
  IndexedArt art(sample_boxes::kOp2SheetWidth, sample_boxes::kOp2SheetHeight, kKey);
  for (const SheetCell& c : sample_boxes::kOp2Cells) {
    art.Bevel(c.x, c.y, c.w, c.h, Grey(14), Grey(20), Grey(8));
    const bool numbered = c.what[0] >= '0' && c.what[0] <= '9';
    std::string label =
        c.w >= 200 && numbered ? std::string("BUTTON ") + c.what : std::string(c.what);
    if (c.screen_label != nullptr) label = c.screen_label;
    sample_boxes::DrawButtonLabel(art, c, c.x, c.y, label.c_str(), Grey(24));
  }
  return art;
}

// "haichi1.mbm": a green-grey board with the header strip, the portrait and picture wells, the
// grid's cells and the buttons' row.
IndexedArt DeploymentBackground() {
  const PictureSheet& sheet = kSheets[1];
  IndexedArt art(sheet.width, sheet.height, Cube(51, 102, 51));
  art.Bevel(0, 0, sheet.width, sheet.height, Cube(51, 102, 51), Cube(153, 204, 153), Grey(2));
  art.Fill(8, 8, sheet.width - 16, 32, Cube(0, 51, 0));
  art.Frame(8, 8, sheet.width - 16, 32, Cube(153, 204, 153));
  Well(art, kHaichiCells[0], Grey(6));
  Well(art, kHaichiCells[1], Grey(6));
  art.Fill(288, 92, 200, 64, Cube(0, 51, 0));
  for (int i = 0; i < 20; ++i) {
    const int x = 15 + 48 * (i % 10), y = 195 + 48 * (i / 10);
    art.Fill(x + 1, y + 1, 46, 46, Cube(0, 51, 0));
    art.Frame(x, y, 48, 48, Cube(102, 153, 102));
  }
  art.Fill(332, 292, 160, 44, Grey(4));
  DrawLabel(art, 20, 296, 300, 36, "DEPLOYMENT", Cube(153, 204, 153), 2);
  return art;
}

}  // namespace

void DrawDeploymentOp1Pieces(IndexedArt& art) {
  // The cell highlight: a bright double frame, key 0 inside.
  art.Fill(84, 20, 40, 40, kClear);
  art.Frame(84, 20, 40, 40, Cube(255, 255, 102));
  art.Frame(85, 21, 38, 38, Cube(255, 204, 0));
  for (int pressed = 0; pressed < 2; ++pressed) {
    const int x = 84 * pressed;
    art.Bevel(x, 136, 84, 44, pressed ? Cube(0, 51, 102) : Cube(51, 102, 153),
              pressed ? Grey(2) : Grey(34), pressed ? Grey(34) : Grey(2));
    DrawLabel(art, x + pressed, 136 + pressed, 84, 44, "自動配置",
              pressed ? Grey(30) : kColorWhite);
  }
}

void DrawDeploymentPressLook(IndexedArt& art) {
  // Rows 228 to 247 lie inside the focus look 11 (key 0 there): only its left edge is drawn in
  // them, so that both looks read right; the rows from 248 carry the dark dither.
  art.Fill(0, 248, 80, 40, kClear);
  for (int y = 248; y < 288; ++y)
    for (int x = y & 1; x < 80; x += 2) art.Set(x, y, Grey(0));
  art.Fill(0, 248, 80, 2, Cube(255, 102, 0));
  art.Fill(0, 286, 80, 2, Cube(255, 102, 0));
  art.Fill(78, 248, 2, 40, Cube(255, 102, 0));
}

void DrawUnitPictureHoverMark(IndexedArt& art) {
  art.Fill(244, 188, 68, 48, kClear);
  art.Frame(244, 188, 68, 48, Cube(102, 255, 102));
  art.Frame(245, 189, 66, 46, Cube(0, 153, 0));
  art.Fill(244, 188, 8, 8, Cube(255, 255, 102));
  art.Fill(304, 228, 8, 8, Cube(255, 255, 102));
}

}  // namespace sample_orders

bool GenerateOrderPictures(const std::string& folder) {
  using namespace sample_orders;
  bool ok = Write(folder, "DATA1/sp_com.mbm", SpecialOrdersBackground());
  ok = ok && Write(folder, "DATA1/Op2_bt3.mbm", ThirdLookSheet());
  ok = ok && Write(folder, "DATA1/haichi1.mbm", DeploymentBackground());
  return ok;
}
