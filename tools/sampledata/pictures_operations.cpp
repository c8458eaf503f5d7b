// The operation screens' pictures, drawn procedurally on the game colours: labelled in the
// built-in pixel font, sprites on key 0 round their shapes.
#include "tools/sampledata/pictures_operations.h"

#include <cstdio>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/data_builders.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_operations {
namespace {

constexpr uint8_t kKey = 250;
constexpr uint8_t kTransparent = 0;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }
uint8_t Terrain(int k) { return static_cast<uint8_t>(kColorTerrainFirst + k); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

bool Sea(int x, int y) { return (x * 5 + y * 9) % 400 < 90 || y > 250 || x < 24; }

// The campaign map: land in squares of its terrain colours, the sea, a grid of thin lines.
IndexedArt CampaignMap() {
  IndexedArt art(kMapWidth, kMapHeight);
  for (int y = 0; y < kMapHeight; y += 12)
    for (int x = 0; x < kMapWidth; x += 12)
      art.Fill(x, y, 12, 12, Terrain(Sea(x, y) ? 24 : (x / 24 + y / 36) % 6));
  for (int x = 0; x < kMapWidth; x += 76) art.Fill(x, 0, 1, kMapHeight, Grey(18));
  for (int y = 0; y < kMapHeight; y += 75) art.Fill(0, y, kMapWidth, 1, Grey(18));
  return art;
}

// The opening frames: a scan grid (frames 1 and 2 shifted), the map half shown, then nearly all.
IndexedArt OpeningFrame(int frame) {
  IndexedArt art(kMapWidth, kMapHeight, kTransparent);
  if (frame <= 2) {
    for (int y = (frame - 1) * 8; y < kMapHeight; y += 16)
      art.Fill(0, y, kMapWidth, 2, Cube(0, 153, 51));
    for (int x = (frame - 1) * 8; x < kMapWidth; x += 16)
      art.Fill(x, 0, 2, kMapHeight, Cube(0, 153, 51));
    DrawLabel(art, 0, 120, kMapWidth, 60, "SCANNING", Cube(102, 255, 102), 4);
    return art;
  }
  const IndexedArt map = CampaignMap();
  const int rows = frame == 3 ? kMapHeight / 2 : kMapHeight - 30;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < kMapWidth; ++x) art.Set(x, y, map.At(x, y));
  return art;
}

// The selection's background: a frame round the map area, the panel below for the texts.
IndexedArt SelectionBackground() {
  IndexedArt art(640, 480, Cube(0, 0, 51));
  art.Stripes(0, 0, 640, 480, {Cube(0, 0, 51), Cube(0, 51, 51)}, 24);
  art.Bevel(8, 4, 624, 32, Grey(6), Grey(26), Grey(1));
  DrawLabel(art, 8, 4, 624, 32, "SELECT OPERATION", kColorWhite, 3);
  art.Bevel(12, 36, 616, 308, Grey(4), Grey(2), Grey(30));
  art.Bevel(12, 348, 616, 128, Cube(0, 0, 102), Grey(30), Grey(2));
  art.Fill(116, 352, 384, 118, Cube(0, 0, 51));
  return art;
}

// The briefing's intro frames: a screen of static with a caption.
IndexedArt IntroFrame(int n) {
  IndexedArt art(kIntroWidth, kIntroHeight, kTransparent);
  for (int y = 0; y < kIntroHeight; ++y)
    for (int x = 0; x < kIntroWidth; ++x)
      if (((x * 7 + y * 13 + n * 5) * 2654435761u >> 28) % 3 == 0)
        art.Set(x, y, Grey(10 + (x + y + n) % 20));
  DrawLabel(art, 0, 80, kIntroWidth, 30, n == 1 ? "RECEIVING" : "DECODING", Cube(102, 255, 255), 3);
  return art;
}

// A done stage's region: a hatched round area about its mark, key 0 outside it.
IndexedArt Region(int mark_x, int mark_y) {
  IndexedArt art(kMapWidth, kMapHeight, kTransparent);
  const int cx = mark_x + 2, cy = mark_y;
  for (int y = cy - 44; y <= cy + 44; ++y)
    for (int x = cx - 56; x <= cx + 56; ++x) {
      const int dx = x - cx, dy = y - cy;
      if (x < 0 || y < 0 || x >= kMapWidth || y >= kMapHeight ||
          dx * dx * 44 * 44 + dy * dy * 56 * 56 > 56 * 56 * 44 * 44)
        continue;
      if ((x + y) % 4 < 2) art.Set(x, y, Cube(0, 102, 204));
    }
  return art;
}

// The area under the briefing's typed text: a night landscape, dark enough everywhere for the
// white text over it, without a caption of its own (the screen names the area beside it).
IndexedArt AreaPicture(int code) {
  IndexedArt art(kIntroWidth, kIntroHeight, Cube(0, 0, 51));
  art.Stripes(0, 0, kIntroWidth, 90, {Cube(0, 0, 51), Cube(0, 0, 51), Cube(0, 0, 85)}, 10);
  const uint8_t land[3] = {Cube(0, 51, 0), Cube(0, 51, 51), Cube(51, 51, 0)};
  for (int x = 0; x < kIntroWidth; ++x) {
    const int top = 100 + (x * (code % 7 + 3) / 11 + code) % 40;
    art.Fill(x, top, 1, kIntroHeight - top, land[(x / 40 + code) % 3]);
  }
  return art;
}

}  // namespace
}  // namespace sample_operations

bool GenerateOperationPictures(const std::string& folder) {
  using namespace sample_operations;
  bool ok = Write(folder, "DATA1/op1_2.mbm", SelectionBackground());
  ok = ok && Write(folder, "DATA1/op1_w0.mbm", CampaignMap());
  for (int frame = 1; ok && frame <= 4; ++frame)
    ok = Write(folder, "DATA1/op1_w" + std::to_string(frame) + ".mbm", OpeningFrame(frame));
  ok = ok && Write(folder, "DATA1/op1_3n1.mbm", IntroFrame(1)) &&
       Write(folder, "DATA1/op1_3n2.mbm", IntroFrame(2));
  for (int stage = 0; ok && stage < kStageCount; ++stage) {
    const int code = StageCode(stage);
    int x = 0, y = 0;
    StageMarkOf(stage, &x, &y);
    char name[32];
    std::snprintf(name, sizeof name, "Data7/WD%03d.MBM", code);
    ok = Write(folder, name, Region(x, y));
    std::snprintf(name, sizeof name, "Data7/PJI%03d.MBM", code);
    ok = ok && Write(folder, name, AreaPicture(code));
  }
  return ok;
}
