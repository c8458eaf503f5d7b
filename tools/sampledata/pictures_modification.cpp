#include "tools/sampledata/pictures_modification.h"

#include "tools/sampledata/window_art.h"

namespace {

using namespace window_art;

// The technology grid: 6 x 7 places of 32 x 32 from (36, 100), 36 apart.
void GridWells(IndexedArt& art) {
  art.Bevel(30, 94, 222, 258, Grey(4), Grey(1), Grey(18));
  for (int i = 0; i < 42; ++i) {
    const int x = 36 + 36 * (i % 6), y = 100 + 36 * (i / 6);
    art.Fill(x, y, 32, 32, Grey(3));
    art.Frame(x - 1, y - 1, 34, 34, Grey(10));
  }
}

// The details under the grid: the name, the effects, the level and the price addition.
void DetailWells(IndexedArt& art) {
  art.Bevel(22, 350, 238, 120, Grey(5), Grey(20), Grey(1));
  Well(art, 44, 358, 190, 20);
  Well(art, 30, 382, 228, 60);
  Caption(art, 30, 446, 54, 22, "LV");
  Well(art, 86, 443, 28, 27);
  Caption(art, 132, 446, 70, 22, "PRICE");
  Well(art, 203, 444, 48, 25);
}

// The title bar with its tab bar place and the title sprite's place.
void TitleBar(IndexedArt& art) {
  art.Bevel(8, 4, 252, 66, Grey(7), Grey(24), Grey(1));
  Well(art, 34, 38, 204, 28);
}

// "Op2_3.bmp": the grid and details on the left, the class tabs, the advice and the weapon list
// on the right, the money at the bottom.
IndexedArt ModificationTab() {
  IndexedArt art = Panel(640, 480);
  art.Stripes(4, 76, 258, 18, {Grey(6), Cube(0, 51, 51)}, 6);
  TitleBar(art);
  GridWells(art);
  DetailWells(art);
  Well(art, 266, 6, 364, 76);     // the class tabs
  Well(art, 268, 84, 359, 54);    // the advice
  Well(art, 276, 144, 318, 280);  // the list
  art.Fill(280, 148, 310, 272, Cube(0, 51, 51));
  Well(art, 594, 146, 28, 272);  // the arrows' column
  Caption(art, 270, 430, 100, 30, "FUNDS");
  Well(art, 372, 428, 104, 34);
  Caption(art, 484, 432, 140, 26, "MODIFY");
  return art;
}

// "Op2_4.bmp": the grid and details on the left; the slots, the weapon's tile, its name and
// values, the abilities, the performance chart and effect list, the money and the OK and Cancel
// places.
IndexedArt TechnologyDialog() {
  IndexedArt art = Panel(640, 480);
  TitleBar(art);
  GridWells(art);
  DetailWells(art);
  Well(art, 354, 20, 180, 24);  // the name (the name button lies at (292, 20))
  art.Bevel(320, 52, 200, 72, Cube(0, 51, 102), Grey(20), Grey(1));
  const int slot_x[3] = {328, 368, 408}, slot_y[3] = {60, 72, 84};
  for (int j = 0; j < 3; ++j) {
    art.Fill(slot_x[j], slot_y[j], 32, 32, Grey(3));
    art.Frame(slot_x[j] - 1, slot_y[j] - 1, 34, 34, Cube(153, 204, 255));
  }
  Well(art, 458, 54, 84, 64);  // the unit tile
  Caption(art, 548, 80, 60, 18, "PRICE");
  Well(art, 552, 98, 56, 24);
  art.Bevel(290, 128, 340, 292, Grey(5), Grey(20), Grey(1));
  Caption(art, 296, 134, 40, 18, "CLS");
  Caption(art, 420, 132, 56, 20, "TECH");
  Well(art, 477, 130, 26, 24);
  Caption(art, 296, 156, 50, 20, "MOVE");
  Well(art, 348, 154, 30, 24);
  Caption(art, 420, 156, 54, 20, "SIGHT");
  Well(art, 474, 154, 26, 24);
  // Left of the fuel bar, which the dialog draws from (340, 188) to x 500.
  Caption(art, 296, 184, 40, 20, "FUEL");
  Well(art, 514, 181, 50, 26);
  Well(art, 560, 134, 64, 44);   // the ability icons
  Well(art, 304, 356, 322, 64);  // the effect list
  Caption(art, 296, 434, 76, 24, "FUNDS");
  Well(art, 372, 429, 92, 34);
  return art;
}

}  // namespace

bool GenerateModificationPictures(const std::string& folder) {
  return Write(folder, "Op2_3.bmp", ModificationTab()) &&
         Write(folder, "Op2_4.bmp", TechnologyDialog());
}
