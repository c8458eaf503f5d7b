// The system menu, its settings dialog and the headquarters operator's voices in the sample set.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/game_colors.h"
#include "tools/sampledata/campaign_art.h"
#include "tools/sampledata/campaign_sheets.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {
namespace {

constexpr uint8_t kKey = 250;

const SheetCell& CellOf(std::span<const SheetCell> cells, const char* what) {
  for (const SheetCell& c : cells)
    if (std::string(c.what) == what) return c;
  return cells[0];
}

// The system menu: a headquarters room with the button row, the operator's corner and the text
// area. No colour 250 inside, which the menu restores its areas with. The menu writes its lines
// from the text area's top left corner, so the area's well stands a few pixels outside it: the
// first line clears the well's border.
IndexedArt SystemMenuBackground() {
  IndexedArt art = Panel(640, 480, Cube(0, 51, 51));
  for (int y = 64; y < 352; y += 16) art.Fill(8, y, 624, 1, Cube(0, 85, 85));
  art.Bevel(8, 8, 624, 52, Cube(0, 51, 85), Grey(24), Grey(2));
  DrawLabel(art, 420, 20, 200, 28, "SYSTEM MENU", Grey(30), 2);
  for (const SheetCell& c : kSystemMenuCells) {
    const int margin = std::string(c.what) == "text" ? kSystemMenuTextMargin : 0;
    Well(art, c.x - margin, c.y - margin, c.w + 2 * margin, c.h + margin, Grey(3));
  }
  return art;
}

IndexedArt SystemButtons(bool pressed) {
  IndexedArt art(432, 36, kKey);
  for (const SheetCell& c : kSystemButtonCells)
    Button(art, c.x, c.y, c.w, c.h, c.what, pressed ? 1 : 0);
  return art;
}

// The settings: each switch's label right of its place, the other controls' captions above them.
IndexedArt SettingsBackground() {
  IndexedArt art = Panel(508, 300, Cube(0, 0, 85));
  for (int i = 0; i < 16; ++i) {
    const SheetCell& c = kSettingsCells[i];
    Well(art, c.x, c.y, c.w, c.h, Grey(2));
    DrawLabel(art, c.x + c.w + 4, c.y, i < 8 ? 160 : 180, c.h, c.what, Grey(34), 2);
  }
  for (size_t i = 16; i < std::size(kSettingsCells); ++i) {
    const SheetCell& c = kSettingsCells[i];
    Well(art, c.x, c.y, c.w, c.h, Grey(2));
  }
  DrawLabel(art, 40, 190, 136, 16, "ENEMY", Grey(34), 2);
  DrawLabel(art, 292, 190, 80, 16, "WALLPAPER", Grey(34), 2);
  // The - and + buttons pick the wallpaper's number, which the preview beside them shows.
  const SheetCell& minus = CellOf(kSettingsCells, "minus");
  DrawLabel(art, minus.x - 52, minus.y + 2, 48, 16, "No.", Grey(34), 2);
  return art;
}

IndexedArt SettingsSprites() {
  using Look = int;
  IndexedArt art(184, 224, 0);
  auto cell = [](const char* what) { return CellOf(kSettingsSpriteCells, what); };
  auto button = [&](const char* what, const char* label, Look look) {
    const SheetCell& c = cell(what);
    Button(art, c.x, c.y, c.w, c.h, label, look);
  };
  button("switch on", "ON", 3);
  button("switch off", "OFF", 2);
  button("wallpaper on", "ON", 3);
  button("wallpaper off", "OFF", 2);
  button("plus", "+", 0);
  button("plus pressed", "+", 1);
  button("plus disabled", "+", 2);
  button("minus", "-", 0);
  button("minus pressed", "-", 1);
  button("minus disabled", "-", 2);
  button("display", "V", 0);
  button("display pressed", "V", 1);
  button("ok", "OK", 0);
  button("ok pressed", "OK", 1);
  button("cancel", "CANCEL", 0);
  button("cancel pressed", "CANCEL", 1);
  button("army name", "ARMY NAME", 0);
  button("army name pressed", "ARMY NAME", 1);
  button("army name greyed", "ARMY NAME", 2);
  // The pop-up menu's plain item: a clean strip without a label.
  const SheetCell& strip = cell("menu strip");
  art.Bevel(strip.x, strip.y, strip.w, strip.h, Cube(0, 51, 102), Grey(26), Grey(4));
  return art;
}

std::vector<uint8_t> Voice(double f0, double f1, int ms) {
  const int rate = 11025;
  const int n = rate * ms / 1000;
  std::vector<uint8_t> s(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    phase += (f0 + (f1 - f0) * t) / rate;
    const double wave = (phase - std::floor(phase)) < 0.5 ? 1.0 : -1.0;
    s[static_cast<size_t>(i)] =
        static_cast<uint8_t>(128 + static_cast<int>(50.0 * (1.0 - t) * wave));
  }
  return s;
}

}  // namespace
}  // namespace sample_campaign

bool GenerateSystemMenuPictures(const std::string& folder) {
  using namespace sample_campaign;
  bool ok = WriteData(folder, "Op4_1.bmp", SystemMenuBackground());
  ok = ok && WriteData(folder, "Op4_bt1.bmp", SystemButtons(false));
  ok = ok && WriteData(folder, "Op4_bt2.bmp", SystemButtons(true));
  ok = ok && WriteData(folder, "kankyo.bmp", SettingsBackground());
  ok = ok && WriteData(folder, "Kanky_bt.bmp", SettingsSprites());
  // The operator voices: lines 0 to 4 of the advisors 17 (780), 19 (790) and 0 (800).
  for (int base : {780, 790, 800}) {
    for (int line = 0; ok && line < 5; ++line) {
      char name[24];
      std::snprintf(name, sizeof name, "Data6/%03d.wav", base + line);
      ok = WriteSampleFile(
          folder, name,
          MakeWaveFile(11025, 8, 1, Voice(200.0 + base % 100 * 4 + 30 * line, 260.0, 700)));
    }
  }
  return ok;
}
