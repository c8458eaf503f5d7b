// The battle weapon-selection dialog's pictures: the background "battl.mbm", the buttons, bars,
// arrows and multi-attack marker "batl_bt1.mbm", the machines "batl_uni.mbm", the terrain
// pictures "batl_mk1.mbm"; its unit-class labels, strength marks and plates are read from
// "Basicbt1.mbm", which the information windows share.
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/media_screens.h"
#include "tools/sampledata/pixel_font.h"

namespace {

constexpr uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// "battl.mbm", 576 x 428 (the target's badge and totals reach past x 564): the two sides' panels,
// the formation fields, the value tables' and weapon rows' wells, and the buttons' row.
IndexedArt Background() {
  IndexedArt art(576, 428, Grey(3));
  art.Bevel(0, 0, 576, 428, Grey(5), Grey(22), Grey(0));
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 8 : 292;
    art.Frame(x, 8, side == 0 ? 264 : 276, 96, Grey(16));
    art.Fill(x + 2, 106, 264, 168, Grey(1));
    art.Frame(x + 2, 106, 264, 168, Grey(16));
    art.Fill(x + 4, 276, 260, 44, Cube(0, 0, 51));
    DrawLabel(art, x + 4, 322, 120, 10, side == 0 ? "ATTACK" : "DEFENCE", Grey(26), 1);
  }
  art.Fill(20, 336, 260, 92, Grey(2));
  art.Fill(312, 336, 244, 20, Grey(2));
  return art;
}

// "batl_bt1.mbm", 308 x 120: buttons 1 to 4 (64 x 20 at (64 s, 20 (b - 1)), up and pressed),
// the weapon rows' bars (260 x 20, chosen at y 80, other at 100, on key 1), the arrows (20 x 36
// at (192 + 20 s, 0) up and (.., 36) down: normal, pressed, unavailable) and the multi-attack
// marker (56 x 20 at (252, 0)).
IndexedArt Buttons() {
  IndexedArt art(308, 120, kColorBlack);
  const char* labels[4] = {"VIEW", "MAP", "QUICK", "CANCEL"};
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 2; ++s) {
      art.Bevel(64 * s, 20 * b, 64, 20, s ? Grey(6) : Grey(14), s ? Grey(2) : Grey(30),
                s ? Grey(28) : Grey(2));
      DrawLabel(art, 64 * s + s, 20 * b + s, 64, 20, labels[b], kColorWhite, 2);
    }
  art.Fill(0, 80, 260, 40, 1);
  art.Bevel(0, 80, 260, 20, Cube(51, 102, 153), Grey(30), Grey(2));
  art.Bevel(0, 100, 260, 20, Grey(8), Grey(18), Grey(1));
  for (int s = 0; s < 3; ++s)
    for (int down = 0; down < 2; ++down) {
      const int x = 192 + 20 * s, y = 36 * down;
      const uint8_t face = s == 2 ? Grey(4) : (s == 1 ? Grey(6) : Grey(14));
      art.Bevel(x, y, 20, 36, face, Grey(24), Grey(2));
      const uint8_t ink = s == 2 ? Grey(10) : kColorWhite;
      for (int i = 0; i < 5; ++i) {
        const int row = down ? y + 14 + i : y + 22 - i;
        art.Fill(x + 5 + i, row, 10 - 2 * i, 1, ink);
      }
    }
  art.Fill(252, 0, 56, 20, Cube(204, 102, 0));
  DrawLabel(art, 252, 0, 56, 20, "MULTI", kColorWhite, 1);
  return art;
}

// The kind of machine each of the 20 map icons shows (the icons of the map's troop sprites):
// 0 aircraft (fighters, attackers, transports), 1 helicopter, 2 ground vehicle or infantry,
// 3 ship, 4 submarine.
int MachineKind(int icon) {
  if (icon <= 2) return 0;
  if (icon <= 4) return 1;
  if (icon <= 13) return 2;
  if (icon <= 18) return 3;
  return 4;
}

// "batl_uni.mbm", 480 x 640: a machine per map icon (rows of 32) and country (columns of 32),
// the defender's at x 0, the attacker's (facing the other way) at +160 and a wreck at +320.
IndexedArt Machines() {
  IndexedArt art(480, 640, kColorBlack);
  for (int icon = 0; icon < 20; ++icon) {
    const int category = MachineKind(icon);
    for (int country = 1; country <= 5; ++country) {
      const int x = 32 * (country - 1), y = 32 * icon;
      Machine(art, x + 2, y + 4, 28, 24, category, CountryColor(country), Grey(34));
      Machine(art, x + 160 + 2, y + 4, 28, 24, category, CountryColor(country), kColorWhite);
      art.Fill(x + 160 + 26, y + 4, 4, 4, kColorWhite);  // the attacker's mark
      Machine(art, x + 320 + 2, y + 8, 28, 20, category, Grey(6), Grey(12));
      for (int i = 0; i < 20; ++i) {
        art.Set(x + 320 + 6 + i, y + 6 + i, static_cast<uint8_t>(Cube(255, 51, 0)));
        art.Set(x + 320 + 25 - i, y + 6 + i, static_cast<uint8_t>(Cube(255, 51, 0)));
      }
    }
  }
  return art;
}

// "batl_mk1.mbm", 980 x 500: terrain pictures 1 to 21 (196 x 100 at (196 (i mod 5), 100 (i div
// 5)), i = picture - 1), each a band of ground under sky; the last is the sky. The dialog draws
// the formation over the whole picture and writes the terrain's name under it, so the picture
// carries no text of its own.
IndexedArt Terrain() {
  IndexedArt art(980, 500, kColorBlack);
  for (int i = 0; i < 21; ++i) {
    const int x = 196 * (i % 5), y = 100 * (i / 5);
    art.Fill(x, y, 196, 100, Cube(102, 153, 204));
    if (i < 20) {
      const uint8_t ground =
          i >= 12 && i <= 14 ? Cube(0, 51, 153) : static_cast<uint8_t>(kColorTerrainFirst + i % 12);
      art.Fill(x, y + 60, 196, 40, ground);
    }
  }
  return art;
}

}  // namespace

bool GenerateBattlePictures(const std::string& folder) {
  bool ok = Write(folder, "DATA1/battl.mbm", Background());
  ok = ok && Write(folder, "DATA1/batl_bt1.mbm", Buttons());
  ok = ok && Write(folder, "DATA1/batl_uni.mbm", Machines());
  ok = ok && Write(folder, "DATA1/batl_mk1.mbm", Terrain());
  return ok;
}
