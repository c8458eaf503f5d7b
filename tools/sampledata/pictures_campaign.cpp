// The campaign flow's pictures of the sample set, drawn procedurally on the game colours: each
// screen labelled in the built-in pixel font, the sprites on key 0 round their shapes.
#include "tools/sampledata/pictures_campaign.h"

#include <cstdio>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {
namespace {

// Paints the menu, stage and start screen pictures on canvases of palette indices and saves each
// under DATA1. GenerateCampaignPictures calls one builder per picture; a builder keeps no state
// between calls and returns a finished canvas, which goes straight to Write. Painting is layered:
// a later call covers an earlier one, so backgrounds come first and labels last. Button and sheet
// positions come from the header's constants, so changing one there moves the drawing too.
constexpr uint8_t kKey = 250;
constexpr uint8_t kTransparent = 0;
// No range check: a level past the grey ramp would land on some other palette entry. Callers here
// stay within 0 to 30.
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

// Names ending in ".mbm" also go through BmpFile, so the extension does not change the bytes'
// format. The palette is attached here, which is why builders deal in indices alone.
bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

// A full screen: bands of two colours, a title bar with the screen's name.
IndexedArt Screen(const char* title, uint8_t a, uint8_t b) {
  IndexedArt art(640, 480, a);
  art.Stripes(0, 0, 640, 480, {a, b}, 24);
  art.Bevel(16, 8, 608, 40, Grey(6), Grey(26), Grey(1));
  DrawLabel(art, 16, 8, 608, 40, title, kColorWhite, 4);
  return art;
}

// r, g, b give the first band's colour; GenerateCampaignPictures derives the second from them.
struct StagePicture {
  const char* file;
  const char* title;
  int r, g, b;
};
// The stage backgrounds of BkWindow ("op0_1.mbm" belongs to the registration, "op4_1.mbm" to
// the system menu).
constexpr StagePicture kStagePictures[] = {
    {"op1_1.mbm", "OPERATIONS", 0, 51, 102}, {"op2_1.mbm", "HEADQUARTERS", 51, 51, 0},
    {"op1_6b.mbm", "CORPS", 51, 0, 51},      {"op1_2b.mbm", "SELECT OPERATION", 0, 51, 51},
    {"op2_2b.mbm", "STRENGTHEN", 51, 0, 0},  {"op2_3b.mbm", "MODIFY", 0, 51, 0},
    {"op1_3.mbm", "BRIEFING", 0, 0, 102},    {"op1_4.mbm", "APPOINTMENT", 51, 51, 102},
};

// The campaign map the start screen draws on: land and sea in squares, a grid.
IndexedArt CampaignMap() {
  // Created without a fill colour, because the 40 x 30 squares below cover it completely.
  IndexedArt art(640, 480);
  for (int y = 0; y < 480; y += 16)
    for (int x = 0; x < 640; x += 16) {
      // The remainder scatters the sea: on the top row x 0 gives 0 (sea), x 16 gives 112 (land), x
      // 48 gives 336 mod 160 = 16 (sea). From y 416 down everything is sea. Land uses terrain
      // offsets 0 to 5, so 24 stays distinct from it.
      const bool sea = (x * 7 + y * 3) % 160 < 50 || y > 400;
      art.Fill(x, y, 16, 16,
               static_cast<uint8_t>(kColorTerrainFirst + (sea ? 24 : (x / 16 + y / 16) % 6)));
    }
  // Drawn after the squares, or they would cover it; a line falls on every fifth square's edge.
  for (int x = 0; x < 640; x += 80) art.Fill(x, 0, 1, 480, Grey(20));
  for (int y = 0; y < 480; y += 80) art.Fill(0, y, 640, 1, Grey(20));
  art.Bevel(16, 8, 608, 32, Grey(6), Grey(26), Grey(1));
  DrawLabel(art, 16, 8, 608, 32, "OPERATION START", kColorWhite, 3);
  return art;
}

// A round mark of the map, 40 x 40, on key 0.
void Mark(IndexedArt& art, int x, int y, uint8_t ring, uint8_t centre) {
  for (int j = 0; j < kStartMarkSize; ++j)
    for (int i = 0; i < kStartMarkSize; ++i) {
      // Squared distances avoid a root: the disc has radius 10, the ring runs from 15 to just
      // under 19. At dx 12, d is 144 and nothing is set, so the gap keeps the sheet's key 0. The
      // centre 20 and these radii are fixed numbers and do not follow kStartMarkSize.
      const int dx = i - 20, dy = j - 20, d = dx * dx + dy * dy;
      if (d < 100)
        art.Set(x + i, y + j, centre);
      else if (d < 361 && d >= 225)
        art.Set(x + i, y + j, ring);
    }
}

IndexedArt StartSheet() {
  IndexedArt art(kStartSheetWidth, kStartSheetHeight, kTransparent);
  // Each pass moves one pixel in on every side: k = 3 spans 3 to 124, leaving the middle at key 0.
  for (int k = 0; k < 4; ++k)
    art.Frame(k, k, kStartFrameSize - 2 * k, kStartFrameSize - 2 * k, Cube(153, 255, 0));
  // The two looks in a row swap ring and centre colours.
  Mark(art, kStartMarkX[0], kStartMarkY[0], Cube(255, 51, 0), Cube(255, 204, 0));
  Mark(art, kStartMarkX[1], kStartMarkY[0], Cube(255, 204, 0), Cube(255, 51, 0));
  Mark(art, kStartMarkX[0], kStartMarkY[1], Cube(0, 153, 255), Cube(255, 255, 255));
  Mark(art, kStartMarkX[1], kStartMarkY[1], Cube(255, 255, 255), Cube(0, 153, 255));
  // 132 + 71 = 203, so the plate ends exactly at the sheet's lower edge.
  art.Bevel(0, kStartPlateY, kStartPlateWidth, kStartPlateHeight, Cube(204, 51, 0),
            Cube(255, 204, 153), Cube(102, 0, 0));
  DrawLabel(art, 0, kStartPlateY, kStartPlateWidth, kStartPlateHeight, "START", kColorWhite, 5);
  return art;
}

// The order is tied to kMenuButtonX and kMenuButtonY and to the rows of MenuSheet; reorder them
// together.
const char* const kMenuLabels[3] = {"OPERATIONS", "HEADQUARTERS", "SYSTEM"};

// Shared by the finished menu and the button sheets, so a sheet's cell matches the button it
// replaces in size and lettering.
void MenuButton(IndexedArt& art, int x, int y, int w, int h, const char* label, uint8_t face) {
  art.Bevel(x, y, w, h, face, Grey(30), Grey(1));
  DrawLabel(art, x, y, w, h, label, kColorWhite, 2);
}

// The finished top menu: the emblem, the three buttons and the title button.
IndexedArt MenuScreen(int stage) {
  IndexedArt art(640, 480, Grey(2));
  art.Stripes(0, 200, 640, 280, {Grey(2), Grey(3)}, 20);
  // The headquarters emblem grows in over the intro.
  const int size = 60 + 60 * stage;
  // Sizes are 120, 180 and 240 for stages 1 to 3, centred on (470, 150). The largest reaches y
  // 269, over the stripes but clear of the label at 280.
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      // Stages 1 and 2 show a ring from a third to half of the size, for stage 1 radius 40 to 60;
      // stage 3 fills the disc.
      const int dx = i - size / 2, dy = j - size / 2;
      if (dx * dx + dy * dy < size * size / 4 &&
          (dx * dx + dy * dy > size * size / 9 || stage == 3))
        art.Set(470 - size / 2 + i, 150 - size / 2 + j, Cube(0, 102, 153));
    }
  DrawLabel(art, 340, 280, 280, 60, "HEADQUARTERS", Cube(153, 204, 255), 3);
  // Stage 2 shows bare outlines; at stage 3 the buttons go over the same rectangles.
  if (stage >= 2) {
    for (int b = 0; b < 3; ++b)
      art.Frame(kMenuButtonX[b], kMenuButtonY[b], kMenuButtonWidth, kMenuButtonHeight, Grey(20));
  }
  if (stage == 3) {
    for (int b = 0; b < 3; ++b)
      MenuButton(art, kMenuButtonX[b], kMenuButtonY[b], kMenuButtonWidth, kMenuButtonHeight,
                 kMenuLabels[b], Grey(10));
    MenuButton(art, kTitleButtonX, kTitleButtonY, kTitleButtonWidth, kTitleButtonHeight, "TITLE",
               Grey(8));
  }
  return art;
}

// "Op0_0.bmp": the menu before its intro; its top-left card is the credits' background.
IndexedArt MenuStart() {
  IndexedArt art(640, 480, Grey(1));
  // The card is filled with index 250 rather than 0, and the plate leaves a 10 pixel margin of it
  // on each side.
  art.Fill(0, 0, kCreditsCardWidth, kCreditsCardHeight, kKey);
  art.Bevel(10, 10, 280, 100, Grey(4), Grey(20), Grey(0));
  return art;
}

// One column, button b at y 44b; the caller's face colour is all that tells one sheet from
// another.
IndexedArt MenuSheet(uint8_t face) {
  IndexedArt art(kMenuButtonWidth, 3 * kMenuButtonHeight, kTransparent);
  for (int b = 0; b < 3; ++b)
    MenuButton(art, 0, b * kMenuButtonHeight, kMenuButtonWidth, kMenuButtonHeight, kMenuLabels[b],
               face);
  return art;
}

// Both looks share one sheet: grey on top as in the finished menu, orange from y 84.
IndexedArt TitleButtonSheet() {
  IndexedArt art(kTitleButtonWidth, 2 * kTitleButtonHeight, kTransparent);
  MenuButton(art, 0, 0, kTitleButtonWidth, kTitleButtonHeight, "TITLE", Grey(8));
  MenuButton(art, 0, kTitleButtonHeight, kTitleButtonWidth, kTitleButtonHeight, "TITLE",
             Cube(204, 102, 0));
  return art;
}

// The closing animation of a choice: a bright frame round the chosen button, key 0 elsewhere.
IndexedArt MenuAnimation(int b) {
  // A full-screen canvas, so the frame sits at the button's own screen coordinates. The frames
  // grow outwards, from 4 to 7 pixels beyond the button.
  IndexedArt art(640, 480, kTransparent);
  for (int k = 0; k < 4; ++k)
    art.Frame(kMenuButtonX[b] - 4 - k, kMenuButtonY[b] - 4 - k, kMenuButtonWidth + 8 + 2 * k,
              kMenuButtonHeight + 8 + 2 * k, Cube(255, 255, 0));
  // The 28 pixel square is centred on the button's height: (44 - 28) / 2 = 8.
  art.Fill(kMenuButtonX[b] + kMenuButtonWidth + 16, kMenuButtonY[b] + 8, 28, 28, Cube(255, 255, 0));
  return art;
}

}  // namespace
}  // namespace sample_campaign

bool GenerateCampaignPictures(const std::string& folder) {
  using namespace sample_campaign;
  // Once a write fails, the short circuit skips drawing and writing the rest; files already
  // written stay.
  bool ok = true;
  // The second band halves each component and adds 51 to blue: (51, 0, 0) gives (25, 0, 51).
  for (const StagePicture& p : kStagePictures)
    ok = ok && Write(folder, p.file,
                     Screen(p.title, Cube(p.r, p.g, p.b), Cube(p.r / 2, p.g / 2, p.b / 2 + 51)));
  ok = ok && Write(folder, "kaishi1.mbm", CampaignMap());
  ok = ok && Write(folder, "kaisi_bt.mbm", StartSheet());
  ok = ok && Write(folder, "ensyu.mbm", Screen("EXERCISE", Cube(0, 51, 0), Cube(0, 102, 51)));
  ok = ok && Write(folder, "Op0_0.bmp", MenuStart());
  // The loop tests ok, so the first write may assign it outright without hiding an earlier
  // failure.
  for (int stage = 1; ok && stage <= 3; ++stage) {
    char name[32];
    std::snprintf(name, sizeof name, "Op0_%d.bmp", stage);
    ok = Write(folder, name, MenuScreen(stage));
    std::snprintf(name, sizeof name, "Op0_an%d.bmp", stage);
    // File numbers start at 1, button indices at 0: "Op0_an1.bmp" frames OPERATIONS.
    ok = ok && Write(folder, name, MenuAnimation(stage - 1));
  }
  ok = ok && Write(folder, "Op0_bt5.bmp", MenuSheet(Cube(0, 102, 204)));
  ok = ok && Write(folder, "Op0_bt2.bmp", MenuSheet(Cube(204, 102, 0)));
  ok = ok && Write(folder, "Op0_bt4.bmp", TitleButtonSheet());
  return ok;
}
