// The pictures of the commander biorhythm window, the map's small unit icons and the troops'
// unit pictures (their country bands are in pictures_info.cpp), drawn procedurally on the game
// colours. Black (0) is the transparent colour of the icon sheet, the unit pictures and the bands.
#include <cstdio>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/media_screens.h"

namespace {
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
}  // namespace

// Country colours 1 to 5: blue, red, yellow, green and black (a dark grey, black being the key).
uint8_t CountryColor(int country) {
  switch (country) {
    case 1:
      return static_cast<uint8_t>(CubeColor(40, 90, 255));
    case 2:
      return static_cast<uint8_t>(CubeColor(230, 30, 30));
    case 3:
      return static_cast<uint8_t>(CubeColor(240, 220, 0));
    case 4:
      return static_cast<uint8_t>(CubeColor(20, 180, 40));
    default:
      return Grey(8);
  }
}

// A small machine of the category in a box of w x h at (x, y), in `body` with a light detail.
void Machine(IndexedArt& art, int x, int y, int w, int h, int category, uint8_t body,
             uint8_t detail) {
  auto X = [&](int n) { return x + w * n / 20; };
  auto Y = [&](int n) { return y + h * n / 20; };
  auto W = [&](int n) { return w * n / 20 > 0 ? w * n / 20 : 1; };
  auto H = [&](int n) { return h * n / 20 > 0 ? h * n / 20 : 1; };
  switch (category) {
    case 0:  // aircraft: fuselage, wings, tail
      art.Fill(X(2), Y(9), W(16), H(3), body);
      art.Fill(X(8), Y(3), W(4), H(14), body);
      art.Fill(X(2), Y(6), W(2), H(9), body);
      art.Fill(X(15), Y(9), W(3), H(2), detail);
      break;
    case 1:  // helicopter: cabin, rotor, tail boom
      art.Fill(X(4), Y(8), W(8), H(7), body);
      art.Fill(X(1), Y(5), W(16), H(1), detail);
      art.Fill(X(12), Y(10), W(7), H(2), body);
      art.Fill(X(5), Y(16), W(7), H(1), detail);
      break;
    case 2:  // ground: hull, turret, gun, tracks
      art.Fill(X(2), Y(9), W(16), H(6), body);
      art.Fill(X(6), Y(5), W(7), H(4), body);
      art.Fill(X(13), Y(6), W(6), H(2), detail);
      art.Fill(X(1), Y(15), W(18), H(3), Grey(4));
      break;
    case 3:  // ship: hull and bridge
      art.Fill(X(1), Y(11), W(18), H(5), body);
      art.Fill(X(3), Y(16), W(14), H(2), body);
      art.Fill(X(7), Y(6), W(5), H(5), detail);
      art.Fill(X(9), Y(3), W(1), H(3), detail);
      break;
    default:  // submarine: long hull and tower
      art.Fill(X(1), Y(11), W(18), H(4), body);
      art.Fill(X(8), Y(7), W(4), H(4), body);
      art.Fill(X(16), Y(12), W(3), H(2), detail);
      break;
  }
}

namespace {

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// Troop categories of the unit classes 0 to 16 (aircraft, helicopter, ground, ship, submarine).
int CategoryOfClass(int unit_class) {
  if (unit_class <= 2) return 0;
  if (unit_class <= 4) return 1;
  if (unit_class <= 10) return 2;
  if (unit_class <= 15) return 3;
  return 4;
}

// "Bioliz.bmp", 200 x 94: the graph's panel. The graph spans x 16 to 132 (30 days, 4 pixels a
// day) and y 5 (crest) to 89 (trough) with the axis at y 47; the right-hand side keeps the
// colour keys of the three cycles (red, yellow, blue).
IndexedArt BiorhythmPanel() {
  IndexedArt art(200, 94, Grey(2));
  art.Frame(0, 0, 200, 94, Grey(20));
  art.Fill(14, 4, 121, 87, Grey(0));
  art.Frame(14, 4, 121, 87, Grey(12));
  for (int day = 7; day < 30; day += 7) art.Fill(16 + 4 * day, 5, 1, 85, Grey(6));
  art.Fill(15, 26, 119, 1, Grey(5));
  art.Fill(15, 68, 119, 1, Grey(5));
  art.Fill(15, 47, 119, 1, Grey(14));  // the axis
  art.Fill(16, 5, 1, 85, Grey(18));    // the date shown
  const uint8_t keys[3] = {static_cast<uint8_t>(CubeColor(255, 0, 0)),
                           static_cast<uint8_t>(CubeColor(255, 255, 0)),
                           static_cast<uint8_t>(CubeColor(0, 0, 255))};
  for (int j = 0; j < 3; ++j) {
    art.Bevel(144, 14 + 26 * j, 48, 16, Grey(6), Grey(16), Grey(0));
    art.Fill(150, 21 + 26 * j, 36, 3, keys[j]);
  }
  return art;
}

// "M_unit.mbm", 340 x 100: 20 x 20 icons, the unit class's column, one row per country
// (country 1 at y 0, 2 at 20, 4 at 40, 3 at 60, 5 at 80); black around the machines.
IndexedArt UnitIconSheet() {
  IndexedArt art(17 * 20, 100, kColorBlack);
  const int country_of_row[5] = {1, 2, 4, 3, 5};
  for (int row = 0; row < 5; ++row) {
    const uint8_t body = CountryColor(country_of_row[row]);
    for (int c = 0; c < 17; ++c) {
      Machine(art, c * 20 + 1, row * 20 + 1, 18, 18, CategoryOfClass(c), body, kColorWhite);
      art.Fill(c * 20 + 1 + c % 5 * 3, row * 20 + 17, 2, 2, kColorWhite);  // the class's mark
    }
  }
  return art;
}

// "Unit_%03d.mbm", 80 x 60: the machine of one weapon type on black.
IndexedArt UnitPicture(int weapon, int category) {
  IndexedArt art(80, 60, kColorBlack);
  const uint8_t body =
      static_cast<uint8_t>(CubeColor(90 + weapon * 5 % 100, 110 + weapon * 11 % 90, 70));
  Machine(art, 6, 14, 68, 44, category, body, Grey(34));
  return art;
}

// Unit classes of the sample weapon types 0 to 34, in id order.
constexpr int kSampleWeaponClasses[] = {0,  0,  1,  2,  3,  4,  5,  5, 6, 7, 8,  9,
                                        10, 11, 12, 13, 14, 15, 16, 0, 5, 3, 11, 7,
                                        9,  6,  5,  5,  5,  5,  5,  5, 5, 9, 8};

}  // namespace

bool GenerateScreenPictures(const std::string& folder) {
  // The data folder as the settings name it ("DATA1\\"), where the game looks first.
  bool ok = Write(folder, "DATA1/Bioliz.bmp", BiorhythmPanel());
  ok = ok && Write(folder, "DATA1/M_unit.mbm", UnitIconSheet());
  ok = ok && GenerateBattlePictures(folder);
  ok = ok && WriteFolderMarker(folder, "Data4");
  int id = 0;
  for (int unit_class : kSampleWeaponClasses) {
    char name[32];
    std::snprintf(name, sizeof name, "Data4/Unit_%03d.mbm", id + 1);
    ok = ok && Write(folder, name, UnitPicture(id, CategoryOfClass(unit_class)));
    ++id;
  }
  return ok;
}
