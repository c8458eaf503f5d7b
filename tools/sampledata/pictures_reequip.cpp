#include "tools/sampledata/pictures_reequip.h"

#include "tools/sampledata/window_art.h"

namespace {

using namespace window_art;

IndexedArt ReequipBackground() {
  IndexedArt art = Panel(640, 480);
  // The left half: the corps panel.
  art.Fill(16, 70, 244, 402, Grey(4));
  Well(art, 28, 80, 160, 20);    // commander name
  Well(art, 28, 104, 84, 96);    // face tile
  Well(art, 124, 104, 124, 96);  // skills
  Caption(art, 40, 204, 48, 16, "LV");
  Well(art, 92, 204, 16, 16);  // level digit
  Caption(art, 136, 226, 108, 16, "MODE");
  Well(art, 28, 267, 220, 20);   // troop line
  Well(art, 28, 288, 220, 176);  // troop grid
  for (int i = 0; i < 20; ++i) art.Frame(28 + 44 * (i % 5), 288 + 44 * (i / 5), 40, 40, Grey(8));
  // The right half: class tabs, advice, the weapon page and its arrows.
  art.Fill(264, 4, 368, 80, Grey(3));
  Well(art, 270, 86, 355, 50);    // advice
  Well(art, 278, 146, 314, 276);  // page
  Well(art, 594, 146, 28, 272);   // arrows
  // The money and the tab's name.
  Caption(art, 300, 436, 70, 20, "FUNDS");
  Well(art, 372, 428, 92, 34);
  DrawLabel(art, 476, 426, 152, 40, "RE-EQUIP", Cube(153, 204, 255), 2);
  return art;
}

}  // namespace

bool GenerateReequipPictures(const std::string& folder) {
  return Write(folder, "Op2_5.bmp", ReequipBackground());
}
