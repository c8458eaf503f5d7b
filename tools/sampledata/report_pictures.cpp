// The map-clear report, the level-up notice and their sprites in the sample set.
#include <string>

#include "resources/game_colors.h"
#include "tools/sampledata/campaign_art.h"
#include "tools/sampledata/campaign_sheets.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {
namespace {

constexpr uint8_t kKey = 250;

const SheetCell& CellOf(std::span<const SheetCell> cells, const char* what) {
  for (const SheetCell& c : cells)
    if (std::string(c.what) == what) return c;
  return cells[0];
}

// The report's screen: a board of the results above (where the pages stand), the operator's
// corner and the text panel below. No colour 250, which the pages restore with.
IndexedArt ClearBackground() {
  IndexedArt art = Panel(640, 480, Cube(0, 51, 51));
  const SheetCell& page = CellOf(kClearCells, "page");
  art.Bevel(page.x + 8, page.y + 8, page.w - 16, page.h - 16, Cube(0, 51, 85), Grey(24), Grey(2));
  for (int y = 40; y < 320; y += 24) art.Fill(24, y, 592, 1, Cube(0, 85, 85));
  DrawLabel(art, 200, 140, 240, 60, "REPORT", Grey(30), 6);
  for (const char* what : {"portrait", "text", "next"}) {
    const SheetCell& c = CellOf(kClearCells, what);
    Well(art, c.x, c.y, c.w, c.h, Grey(3));
  }
  return art;
}

IndexedArt ResultsPage() {
  IndexedArt art = Panel(560, 320, Cube(0, 0, 85));
  for (const SheetCell& c : kResultsCells) Well(art, c.x, c.y, c.w, c.h, Cube(0, 0, 51));
  const char* heads[5] = {"AIR", "HELI", "LAND", "SEA", "SUB"};
  for (const char* what : {"kills head", "losses head"}) {
    const SheetCell& head = CellOf(kResultsCells, what);
    // One size for every head, which the narrow losses' head and the columns' width allow.
    DrawLabel(art, head.x + 8, head.y, 48, head.h, what[0] == 'k' ? "KILLS" : "LOST", Grey(30), 1);
    for (int c = 0; c < 5; ++c)
      DrawLabel(art, 256 + 56 * c, head.y, 40, head.h, heads[c], Grey(30), 1);
  }
  return art;
}

IndexedArt RewardPage() {
  IndexedArt art = Panel(312, 150, Cube(0, 0, 85));
  const char* labels[3] = {"FUNDS", "REWARD", "TOTAL"};
  for (int i = 0; i < 3; ++i) {
    const SheetCell& c = kRewardCells[i];
    Well(art, c.x, c.y, c.w, c.h, Cube(0, 0, 51));
    DrawLabel(art, 16, c.y, 140, c.h, labels[i], Grey(34), 3);
  }
  art.Fill(16, 104, 288, 2, Grey(30));
  return art;
}

IndexedArt CountryMarks() {
  IndexedArt art(160, 40, kKey);
  const uint8_t colors[5] = {Cube(0, 102, 255), Cube(255, 0, 0), Cube(255, 255, 0), Cube(0, 204, 0),
                             Grey(6)};
  for (int i = 0; i < 5; ++i) {
    const SheetCell& c = kCountryMarkCells[i];
    art.Bevel(c.x, c.y, c.w, c.h, colors[i], Grey(36), Grey(1));
  }
  return art;
}

IndexedArt LevelUpBackground() {
  IndexedArt art = Panel(512, 260, Cube(0, 0, 85));
  for (const SheetCell& c : kLevelUpCells) Well(art, c.x, c.y, c.w, c.h, Cube(0, 0, 51));
  DrawLabel(art, 20, 120, 84, 20, "LEVEL UP", Cube(255, 204, 0), 2);
  return art;
}

IndexedArt NextButton() {
  IndexedArt art(116, 48, kKey);
  for (int i = 0; i < 3; ++i) {
    const SheetCell& c = kNextButtonCells[i];
    Button(art, c.x, c.y, c.w, c.h, "NEXT", i == 2 ? 2 : i);
  }
  return art;
}

// The selection mark: a yellow frame, key 0 inside so the skill's name shows through.
IndexedArt SkillMark() {
  IndexedArt art(120, 20, 0);
  art.Frame(0, 0, 120, 20, Cube(255, 255, 0));
  art.Frame(1, 1, 118, 18, Cube(255, 204, 0));
  return art;
}

// "THE END" on a plate with key 0 round its corners.
IndexedArt EndLabel() {
  IndexedArt art(272, 44, 0);
  art.Bevel(2, 2, 268, 40, Cube(0, 0, 85), Grey(36), Grey(2));
  DrawLabel(art, 2, 2, 268, 40, "THE END", Cube(255, 204, 0), 4);
  return art;
}

}  // namespace
}  // namespace sample_campaign

bool GenerateReportPictures(const std::string& folder) {
  using namespace sample_campaign;
  bool ok = WriteData(folder, "clear.mbm", ClearBackground());
  ok = ok && WriteData(folder, "clr1.mbm", ResultsPage());
  ok = ok && WriteData(folder, "clr2.mbm", RewardPage());
  ok = ok && WriteData(folder, "clr_bt1.mbm", CountryMarks());
  ok = ok && WriteData(folder, "GunLvup.mbm", LevelUpBackground());
  ok = ok && WriteData(folder, "Evt2_bt.mbm", NextButton());
  ok = ok && WriteData(folder, "spcom_ef.mbm", SkillMark());
  ok = ok && WriteData(folder, "end.mbm", EndLabel());
  return ok;
}
