// The pictures of the pop-up menus and the hints in the sample set: the pull-down frame of the
// framed menus, the plain menu's frame, the sheet of hint backgrounds, the troop tooltip's frame
// and the background of the map's corps choice.
#include "tools/sampledata/pictures_menus.h"

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_hq.h"

namespace {

constexpr uint8_t kKey = 250;
constexpr uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, name, art.BmpFile(DesignedGameColors()));
}

// A tick of two-pixel strokes inside the 8 x 12 mark cell at (x, y).
void Tick(IndexedArt* art, int x, int y, uint8_t ink) {
  const int down[][2] = {{1, 5}, {2, 6}, {3, 7}};
  const int up[][2] = {{4, 6}, {5, 5}, {6, 4}, {7, 3}};
  for (const auto& p : down) art->Fill(x + p[0], y + p[1], 1, 2, ink);
  for (const auto& p : up) art->Fill(x + p[0], y + p[1], 1, 2, ink);
}

// The pull-down frame, 168 wide: top edge 0..7, framed item 8..31, bottom edge 32..55, marks
// 56..67 (8 x 12 each, state s at x = 8s: blank, checked, greyed), separator 68..79, plain
// item 108..127. The mark cells carry the item background they are copied onto.
IndexedArt DownMenu() {
  constexpr uint8_t kItemFace = Grey(8);
  IndexedArt art(168, 128, Grey(6));
  art.Bevel(0, 0, 168, 8, Grey(12), Grey(30), Grey(4));
  art.Fill(0, 8, 168, 24, kItemFace);
  art.Frame(0, 8, 168, 24, Grey(18));
  art.Bevel(0, 32, 168, 24, Grey(12), Grey(30), Grey(4));
  art.Fill(0, 56, 168, 12, kKey);
  art.Fill(0, 56, 24, 12, kItemFace);
  Tick(&art, 8, 56, kColorPaleGreen);  // state 1: checked
  art.Fill(17, 61, 6, 2, Grey(16));    // state 2: greyed, a dim bar
  art.Fill(0, 68, 168, 12, kItemFace);
  art.Fill(4, 73, 160, 2, Grey(24));
  art.Fill(0, 108, 168, 20, Grey(9));
  return art;
}

// The plain menu's frame, 184 x 128 on key 0: the separator at rows 68..79 and the plain item
// at rows 108..127, each 168 wide, and the HQ display settings' button faces (drawn last: the
// menus of those settings have no separator).
IndexedArt PlainMenu() {
  const uint8_t face = static_cast<uint8_t>(CubeColor(0, 51, 102));
  IndexedArt art(184, 128, kColorBlack);
  art.Fill(0, 68, 168, 12, face);
  art.Fill(6, 73, 156, 2, Grey(20));
  art.Fill(0, 108, 168, 20, face);
  art.Fill(0, 127, 168, 1, static_cast<uint8_t>(CubeColor(0, 0, 51)));
  DrawHqSettingFaces(art);
  return art;
}

// The hint backgrounds, 258 x 377 on key 250: ten rows of 256 x 38 at (2, 37n + 6), each
// sharing its last line with the next row's first, a face of its own and n + 1 pips at the
// right so that a row can be told from the others.
IndexedArt HintRows() {
  IndexedArt art(258, 377, kKey);
  for (int n = 0; n < 10; ++n) {
    const int top = 37 * n + 6;
    art.Fill(2, top, 256, 38, Grey(30));
    art.Fill(3, top + 1, 254, 36,
             static_cast<uint8_t>(CubeColor(0, 51 * (n % 5), 85 + 85 * (n / 5))));
    for (int pip = 0; pip <= n; ++pip) art.Fill(250 - 6 * pip, top + 4, 4, 4, kColorWhite);
  }
  return art;
}

// The troop tooltip's frame, 50 x 24: the left end at 0..19, the middle at 20..39 (repeated along
// the text) and the right end at 30..49, so that columns 30..39 serve both. A dark blue face
// with a light rim at the top and bottom, and at the outer sides of the ends.
IndexedArt TipFrame() {
  const uint8_t face = static_cast<uint8_t>(CubeColor(0, 0, 102));
  const uint8_t rim = Grey(34);
  IndexedArt art(50, 24, face);
  art.Fill(0, 0, 50, 2, rim);
  art.Fill(0, 22, 50, 2, rim);
  art.Fill(0, 0, 2, 24, rim);
  art.Fill(48, 0, 2, 24, rim);
  return art;
}

// The corps choice's background, 318 x 186: a dark green face with a band for the prompt at
// (26, 20) and three sunken places for the 84 x 96 portraits at (50 + 92 i, 90).
IndexedArt CorpsChoice() {
  IndexedArt art(318, 186, static_cast<uint8_t>(CubeColor(0, 51, 0)));
  art.Frame(0, 0, 318, 186, Grey(30));
  art.Fill(16, 14, 286, 28, static_cast<uint8_t>(CubeColor(0, 0, 51)));
  art.Frame(16, 14, 286, 28, Grey(20));
  for (int i = 0; i < 3; ++i) {
    const int left = 50 + 92 * i;
    art.Fill(left - 2, 88, 88, 98, Grey(4));
    art.Fill(left, 90, 84, 96, kColorBlack);
  }
  return art;
}

}  // namespace

bool GenerateMenuPictures(const std::string& folder) {
  bool ok = Write(folder, "DATA1/downmenu.mbm", DownMenu());
  ok = ok && Write(folder, "DATA1/kanky_bt.mbm", PlainMenu());
  ok = ok && Write(folder, "DATA1/Table9.bmp", HintRows());
  ok = ok && Write(folder, "DATA1/Comtip.mbm", TipFrame());
  ok = ok && Write(folder, "DATA1/dispose.mbm", CorpsChoice());
  ok = ok && GenerateHqPictures(folder);
  return ok;
}
