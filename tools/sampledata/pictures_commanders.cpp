// The commander screens' pictures, drawn procedurally on the game colours: plates with sunken
// wells where the portraits, buttons, tabs and texts go, so that every piece the screens draw
// lands on a place of its own.
#include "tools/sampledata/pictures_commanders.h"

#include <cstdio>

#include "tools/sampledata/window_art.h"

namespace sample_commanders {
namespace {

using window_art::Cube;
using window_art::Grey;
using window_art::kClear;

// A sunken well one pixel round the rectangle.
void Well(IndexedArt& art, int x, int y, int w, int h, uint8_t inside) {
  art.Bevel(x - 2, y - 2, w + 4, h + 4, inside, Grey(2), Grey(28));
  art.Fill(x, y, w, h, inside);
}

// The plate both portrait screens share: a title band, the pool row at y 90, the lower row at
// y 252 (its first `lower_wells` places) and the button column at x 340.
IndexedArt PortraitScreen(uint8_t face, uint8_t band, int lower_wells) {
  IndexedArt art(420, 360, face);
  art.Bevel(0, 0, 420, 360, face, Grey(30), Grey(2));
  art.Fill(12, 8, 396, 34, band);
  art.Frame(12, 8, 396, 34, Grey(30));
  for (int i = 0; i < 3; ++i) {
    Well(art, 50 + 92 * i, 90, 84, 96, Grey(4));
    if (i < lower_wells) Well(art, 50 + 92 * i, 252, 84, 96, Grey(4));
  }
  Well(art, 340, 264, 64, 88, Grey(2));
  DrawLabel(art, 50, 190, 268, 12, "SORTIE", Grey(30), 1);
  return art;
}

IndexedArt DeploymentScreen() {
  IndexedArt art = PortraitScreen(Cube(0, 51, 85), Cube(0, 102, 170), 3);
  Well(art, 106, 224, 120, 16, Grey(2));  // the side tabs
  Well(art, 234, 224, 96, 18, Grey(4));   // the side's name
  return art;
}

IndexedArt SiteScreen() {
  IndexedArt art = PortraitScreen(Cube(51, 51, 0), Cube(102, 102, 0), 1);
  Well(art, 110, 224, 200, 18, Grey(4));  // the commander's name
  Well(art, 144, 254, 184, 94, Grey(3));  // the corps' troops by category
  return art;
}

// "detail1": the character's well on the left, the name, level and kills bands, the skill
// panel, the troop tray and the biorhythm's frame.
IndexedArt DetailPage() {
  IndexedArt art(640, 480, Cube(0, 51, 51));
  art.Bevel(0, 0, 640, 480, Cube(0, 51, 51), Grey(30), Grey(2));
  Well(art, 16, 12, 220, 330, Cube(0, 0, 85));
  Well(art, 20, 350, 200, 94, Grey(2));
  Well(art, 312, 16, 300, 24, Grey(4));
  Well(art, 352, 44, 40, 26, Grey(4));
  Well(art, 480, 44, 90, 26, Grey(4));
  DrawLabel(art, 256, 46, 90, 22, "LEVEL", Grey(30), 1);
  DrawLabel(art, 400, 46, 76, 22, "KILLS", Grey(30), 1);
  Well(art, 268, 100, 300, 36, Grey(2));   // the skill description
  Well(art, 268, 138, 300, 84, Grey(3));   // the skills
  Well(art, 256, 246, 300, 20, Grey(4));   // the troop's name and level
  Well(art, 256, 270, 280, 124, Grey(2));  // the troops
  return art;
}

}  // namespace
}  // namespace sample_commanders

bool GenerateCommanderPictures(const std::string& folder) {
  using namespace sample_commanders;
  return window_art::Write(folder, "seldis.bmp", DeploymentScreen()) &&
         window_art::Write(folder, "selsiteF.bmp", SiteScreen()) &&
         window_art::Write(folder, "detail1.bmp", DetailPage());
}
