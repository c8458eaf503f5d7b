// The tiles' and charts' pictures, drawn procedurally on the game colours from the cell tables
// of pictures_tiles.h. Key 250 outside the cells; the overlays and frames hold key 0 inside,
// where the tile under them shows through.
#include "tools/sampledata/pictures_tiles.h"

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/part_icon_art.h"
#include "tools/sampledata/pictures_info.h"
#include "tools/sampledata/pictures_orders.h"

namespace sample_tiles {
namespace {

constexpr uint8_t kKey = 250;
constexpr uint8_t kTransparent = 0;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

// A frame `thickness` pixels wide round key 0, in two alternating colours.
void FrameOverKey(IndexedArt& art, const SheetCell& c, int thickness, uint8_t outer,
                  uint8_t inner) {
  art.Fill(c.x, c.y, c.w, c.h, kTransparent);
  for (int edge = 0; edge < thickness; ++edge)
    art.Frame(c.x + edge, c.y + edge, c.w - 2 * edge, c.h - 2 * edge,
              edge % 2 == 0 ? outer : inner);
}

// The face press overlay: a dark frame and a chequer that dims the face under it.
void PressOverlay(IndexedArt& art, const SheetCell& c) {
  FrameOverKey(art, c, 3, Cube(255, 102, 0), Cube(153, 51, 0));
  for (int y = c.y + 3; y < c.y + c.h - 3; ++y)
    for (int x = c.x + 3 + (y & 1); x < c.x + c.w - 3; x += 2) art.Set(x, y, Grey(0));
}

// The selection's markers (a ring blinking in three sizes, the hovered and the done look) on key
// 0 round them, and the appointment's troop frame with key 0 inside.
void OperationMarkers(IndexedArt& art) {
  const uint8_t looks[5] = {Cube(255, 204, 0), Cube(255, 153, 0), Cube(255, 102, 0),
                            Cube(255, 255, 255), Cube(102, 102, 102)};
  for (int k = 0; k < 5; ++k) {
    const SheetCell& c = kOp1OverlayCells[kFirstOperationCell + k];
    art.Fill(c.x, c.y, c.w, c.h, kTransparent);
    const int outer = k < 3 ? 13 - 2 * k : 14, inner = outer - 4;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const int dx = 2 * x - 31, dy = 2 * y - 31, d = dx * dx + dy * dy;
        if (d <= 4 * outer * outer && d >= 4 * inner * inner)
          art.Set(c.x + x, c.y + y, looks[k]);
        else if (d < 16)
          art.Set(c.x + x, c.y + y, k == 4 ? Grey(20) : Cube(204, 0, 0));
      }
  }
  FrameOverKey(art, kOp1OverlayCells[kFirstOperationCell + 5], 2, Cube(255, 255, 102),
               Cube(255, 153, 0));
}

IndexedArt Op1Overlays() {
  IndexedArt art(380, 180, kKey);
  sample_info::AddInfoWindowPieces(art);
  PressOverlay(art, kOp1OverlayCells[0]);
  sample_orders::DrawDeploymentOp1Pieces(art);
  for (int i = 0; i < 6; ++i) {
    const SheetCell& c = kOp1OverlayCells[i + 1];  // the chart's bar pieces
    const PieceColor& p = kPieceColors[i];
    art.Fill(c.x, c.y, c.w, c.h, Cube(p.red, p.green, p.blue));
  }
  OperationMarkers(art);
  return art;
}

IndexedArt HoverFrames() {
  IndexedArt art(260, 96, kKey);
  sample_info::AddCommanderHovers(art);
  FrameOverKey(art, kHoverFrameCells[0], 3, Cube(102, 255, 102), Cube(0, 153, 0));
  FrameOverKey(art, kHoverFrameCells[1], 3, Cube(102, 255, 102), Cube(0, 153, 0));
  // Corner marks, so that a hovered tile reads as chosen.
  for (const SheetCell& c : {kHoverFrameCells[0], kHoverFrameCells[1]}) {
    art.Fill(c.x, c.y, 8, 8, Cube(255, 255, 102));
    art.Fill(c.x + c.w - 8, c.y + c.h - 8, 8, 8, Cube(255, 255, 102));
  }
  return art;
}

// A badge per icon: a bevelled plate in the colour of its group of four, the part's symbol on
// it, and key 250 at the rounded corners.
IndexedArt PartIcons() {
  IndexedArt art(kPartIconsPerRow * kPartIconSize, 2 * kPartIconSize, kKey);
  const uint8_t plates[6] = {Cube(204, 51, 0),   Cube(0, 102, 170), Cube(51, 153, 0),
                             Cube(153, 51, 170), Cube(204, 153, 0), Cube(102, 102, 102)};
  for (int n = 1; n <= kPartIconCount; ++n) {
    const int x = (n - 1) % kPartIconsPerRow * kPartIconSize,
              y = (n - 1) / kPartIconsPerRow * kPartIconSize;
    art.Bevel(x + 1, y + 1, kPartIconSize - 2, kPartIconSize - 2, plates[(n - 1) / 4], Grey(34),
              Grey(2));
    for (const int cx : {x + 1, x + kPartIconSize - 2})
      for (const int cy : {y + 1, y + kPartIconSize - 2}) art.Set(cx, cy, kKey);
    DrawPartSymbol(art, x, y, kPartIconSize, n, plates[(n - 1) / 4]);
  }
  return art;
}

}  // namespace
}  // namespace sample_tiles

bool GenerateTilePictures(const std::string& folder) {
  using namespace sample_tiles;
  return Write(folder, "Op1_bt4.bmp", Op1Overlays()) &&
         Write(folder, "Shosai_m.bmp", HoverFrames()) && Write(folder, "Parts.bmp", PartIcons());
}
