// The opening, the title and the title menu of the sample set. The opening's pictures are drawn
// on their own colour table, that of "openpal.mbm" (black at 0 and at the key 255); the title's
// pictures on the game colours.
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <string>

#include "resources/game_colors.h"
#include "tools/sampledata/campaign_art.h"
#include "tools/sampledata/campaign_sheets.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {
namespace {

uint8_t Sky(int i) { return static_cast<uint8_t>(kOpeningSkyFirst + std::clamp(i, 0, 63)); }
uint8_t Fire(int i) { return static_cast<uint8_t>(kOpeningFireFirst + std::clamp(i, 0, 63)); }
uint8_t Land(int i) { return static_cast<uint8_t>(kOpeningLandFirst + std::clamp(i, 0, 63)); }
uint8_t OpenGrey(int i) { return static_cast<uint8_t>(kOpeningGreyFirst + std::clamp(i, 0, 46)); }

bool WriteOpening(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteData(folder, name, art, OpeningColors());
}

// A scene of the band: night sky over land, a formation of aircraft and fires, each scene its
// own sky, ridges and fires.
IndexedArt BandScene(int width, int height, int n) {
  IndexedArt art(width, height, Sky(0));
  const int horizon = height * 2 / 3;
  for (int y = 0; y < horizon; ++y) art.Fill(0, y, width, 1, Sky(y * 40 / horizon + n % 8));
  for (int y = horizon; y < height; ++y)
    art.Fill(0, y, width, 1, Land((y - horizon) * 40 / (height - horizon) + n % 5));
  // Ridges along the horizon, a different shape for each scene.
  for (int x = 0; x < width; ++x) {
    const int rise = ((x * (n + 3)) / 17 + (x / (20 + n))) % 24;
    art.Fill(x, horizon - rise, 1, rise, Land(4));
  }
  for (int k = 0; k < 3 + n % 4; ++k)
    Disc(art, 60 + (k * 173 + n * 41) % (width - 120), horizon - 10, 8 + k * 3, Fire(20 + k * 12));
  for (int k = 0; k < 5; ++k)
    Wedge(art, 40 + k * 90 + (n * 23) % 60, 50 + (k % 2) * 30 + (n % 3) * 20, 40, n % 2 == 0,
          OpenGrey(30 + k));
  // Marks every 40 pixels along the top edge, so that a slide or a pan shows as it moves.
  for (int x = 0; x < width; x += 40) art.Fill(x, 0, 2, 10, OpenGrey(46));
  return art;
}

// A figure on the key: a large emblem with a caption, laid over what the band shows.
IndexedArt Figure(int width, int height, int n, const char* caption) {
  IndexedArt art(width, height, static_cast<uint8_t>(kOpeningKey));
  const int cx = n % 2 == 0 ? width / 3 : width * 2 / 3;
  Disc(art, cx, height / 2 - 20, 70, Fire(30 + n * 5));
  Disc(art, cx, height / 2 - 20, 50, Fire(50));
  art.Fill(cx - 110, height / 2 + 60, 220, 34, OpenGrey(6));
  DrawLabel(art, cx - 110, height / 2 + 60, 220, 34, caption, static_cast<uint8_t>(kOpeningWhite),
            3);
  return art;
}

// The opening's frame: black bars above and below the band with thin lines, the band dark sky.
IndexedArt OpeningBase() {
  IndexedArt art(640, 480, 0);
  Gradient(art, 0, 90, 640, 300, kOpeningSkyFirst, 12);
  art.Fill(0, 86, 640, 2, OpenGrey(20));
  art.Fill(0, 392, 640, 2, OpenGrey(20));
  DrawLabel(art, 500, 420, 120, 30, "TZ2", OpenGrey(26), 3);
  return art;
}

// A caption wiped in over the base before the demo: key 255 outside its block.
IndexedArt Caption(const char* text) {
  IndexedArt art(640, 480, static_cast<uint8_t>(kOpeningKey));
  art.Fill(120, 200, 400, 60, 0);
  art.Frame(120, 200, 400, 60, OpenGrey(30));
  DrawLabel(art, 120, 200, 400, 60, text, static_cast<uint8_t>(kOpeningWhite), 4);
  return art;
}

IndexedArt DrawOpeningPicture(const OpeningPicture& p, int n) {
  const std::string file = p.file;
  if (file == "Opnbass.mbm") return OpeningBase();
  if (file == "opn00_00.mbm") return Caption("SAMPLE STUDIO");
  if (file == "opn00_01.mbm") return Caption("PRESENTS");
  if (p.sprite) return Figure(p.width, p.height, n, file == "Opn11_01.mbm" ? "TZ2" : "STRIKE");
  return BandScene(p.width, p.height, n);
}

// A title picture on the game colours: no colour 255, which the title wipe leaves out. The
// title menu opens over its middle, so the name stands above and the caption below.
IndexedArt TitlePicture(int n) {
  IndexedArt art(640, 480, Grey(1));
  const int blues[4] = {85, 170, 85, 170};
  for (int y = 0; y < 480; ++y) {
    const int band = y * 6 / 480;
    art.Fill(0, y, 640, 1,
             Cube(0, 51 * (band % 3), blues[n % 4] - (band % 2) * 85 + 85 * (band % 2)));
  }
  for (int x = 0; x < 640; x += 64) art.Fill(x, 0, 1, 480, Cube(0, 51, 170));
  art.Bevel(120, 24, 400, 136, Cube(0, 0, 85), Grey(34), Grey(2));
  DrawLabel(art, 120, 30, 400, 124, "TZ2", static_cast<uint8_t>(kColorWhite), 14);
  const char* lines[4] = {"FIRST EMBLEM", "SECOND EMBLEM", "THIRD EMBLEM", "SAMPLE CAMPAIGN"};
  art.Bevel(80, 340, 480, 80, Cube(0, 0, 85), Grey(34), Grey(2));
  DrawLabel(art, 80, 340, 480, 80, lines[n], Cube(255, 204, 0), 5);
  return art;
}

IndexedArt TitleMenuBackground() {
  IndexedArt art = Panel(364, 124, Cube(0, 0, 85));
  for (const SheetCell& c : kTitleMenuCells) Well(art, c.x, c.y, c.w, c.h, Cube(0, 0, 51));
  return art;
}

// Each button on key 0, with its four corners left out.
IndexedArt TitleButtons() {
  IndexedArt art(672, 208, 0);
  for (size_t i = 0; i < std::size(kTitleButtonCells); ++i) {
    const SheetCell& c = kTitleButtonCells[i];
    Button(art, c.x + 2, c.y + 2, c.w - 4, c.h - 4, c.what, static_cast<int>(i % 4));
  }
  return art;
}

}  // namespace

}  // namespace sample_campaign

bool GenerateTitlePictures(const std::string& folder) {
  using namespace sample_campaign;
  // "openpal.mbm" in the program folder: a swatch of every entry of the opening colours.
  IndexedArt swatches(256, 16);
  for (int i = 0; i < 256; ++i) swatches.Fill(i, 0, 1, 16, static_cast<uint8_t>(i));
  bool ok = WriteSampleFile(folder, "openpal.mbm", swatches.BmpFile(OpeningColors()));
  int n = 0;
  for (const OpeningPicture& p : kOpeningPictures)
    ok = ok && WriteOpening(folder, p.file, DrawOpeningPicture(p, n++));
  for (int i = 0; i < 4; ++i) ok = ok && WriteData(folder, kTitlePictures[i], TitlePicture(i));
  ok = ok && WriteData(folder, "t_menu.mbm", TitleMenuBackground());
  ok = ok && WriteData(folder, "title_bt.mbm", TitleButtons());
  return ok;
}
