/*
 * Draws the fixed parts of a talk screen into a picture in memory; showing that picture is left to
 * the caller. Each text panel lays its tiles first and the line buffer's text over them, since
 * tiles laid later would cover the letters. The badge and the button are cut from sheets that hold
 * their states side by side or one below another.
 */
#include "campaign/talks/talk_panels.h"

#include "campaign/talks/talk_state.h"
#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"

namespace {

constexpr int kStyleText = 2;
constexpr int kStyleYellow = 13;

struct Tiling {
  int x0, x1, y0, y1;  // first and last tile positions, both included
  int step;
};
// 74 columns by 41 rows; the last row ends at y 335, just above the text panel.
constexpr Tiling kShadeTiles{16, 600, 8, 328, 8};
// 75 columns by 16 rows. Steps of 8 from 336 do not meet 460, so the last row starts at 456 and
// ends at y 463, like the mesh.
constexpr Tiling kStippleTiles{20, 612, 336, 460, 8};
constexpr Tiling kMeshTiles{0, 512, 336, 336, 128};

DibPicture LoadData(const char* name) {
  char path[kPathBytes];
  return DibPicture(MakeDataPath(name, path));
}

// The tile is read once for the whole area. When there is no picture, or the tile has no pixels,
// nothing is drawn and the text still follows on the bare picture.
void Tile(DibPicture* picture, const char* name, const Tiling& t) {
  if (picture == nullptr) return;
  char path[kPathBytes];
  DibPicture tile(MakeDataPath(name, path));
  if (!tile.HasPixels()) return;
  for (int y = t.y0; y <= t.y1; y += t.step)
    for (int x = t.x0; x <= t.x1; x += t.step)
      BlitKeyed(picture, x, y, t.step, t.step, &tile, 0, 0, 0);
}

// The four rows of the line buffer; `yellow_row` (1 to 3, 0 none) is drawn in yellow.
void DrawLines(DibPicture* picture, int yellow_row) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(nullptr);
  // Declared after the memory context, so it is destroyed before it.
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(memory.get());
  const TalkState& talk = GetTalkState();
  DrawStyledText(memory.get(), kTalkLabelX, kTalkLabelY, talk.lines[0], kTalkTextSize, 0, 1,
                 kStyleText);
  for (int row = 1; row < kTalkLineRows; ++row) {
    // Row 0 is the label, so text row n takes the y at n - 1: the situation talk's yellow row 2
    // sits at y 404.
    DrawStyledText(memory.get(), kTalkLabelX, kTalkTextY[row - 1], talk.lines[row], kTalkTextSize,
                   0, 1, row == yellow_row ? kStyleYellow : kStyleText);
  }
}

}  // namespace

// The window only supplies the size. The source comes before the destination here, the reverse of
// BlitKeyed.
void BlitClientAreaKeyed(win::Hwnd window, DibPicture* source, DibPicture* destination) {
  win::Rect rc;
  win::GetClientRect(window, &rc);
  BlitKeyed(destination, 0, 0, rc.Width(), rc.Height(), source, 0, 0, 0);
}

void ShadeTalkPicture(win::Hwnd /*window*/, DibPicture* picture) {
  Tile(picture, "hantou1.mbm", kShadeTiles);
}

void DrawTalkTextPanel(win::Hwnd /*window*/, DibPicture* picture) {
  Tile(picture, "hantou2.mbm", kStippleTiles);
  DrawLines(picture, 0);
}

void DrawSituationTextPanel(win::Hwnd /*window*/, DibPicture* picture) {
  Tile(picture, "hantou2.mbm", kStippleTiles);
  DrawLines(picture, 2);
}

void DrawTalkTextPanelMesh(win::Hwnd /*window*/, DibPicture* picture) {
  Tile(picture, "op2_ami.mbm", kMeshTiles);
  DrawLines(picture, 0);
}

void DrawSituationTextPanelMesh(win::Hwnd /*window*/, DibPicture* picture) {
  Tile(picture, "op2_ami.mbm", kMeshTiles);
  DrawLines(picture, 2);
}

void DrawTalkKindBadge(win::Hwnd /*window*/, DibPicture* picture, int kind, int toggle) {
  DibPicture sheet = LoadData("Evet_bt1.mbm");
  // A kind 1 badge with the toggle off is cut at (112, 60), with it on at (0, 60).
  const int sx = toggle != 0 ? 0 : kTalkBadgeWidth;
  const int sy = kind == 0 ? 0 : kind == 1 ? kTalkBadgeHeight : 2 * kTalkBadgeHeight;
  BlitKeyed(picture, kTalkBadgeX, kTalkBadgeY, kTalkBadgeWidth, kTalkBadgeHeight, &sheet, sx, sy,
            0);
}

void DrawTalkNextButton(win::Hwnd /*window*/, DibPicture* picture, int /*status*/, int pressed) {
  DibPicture sheet = LoadData("Evt2_bt.mbm");
  const int sy = pressed == 0 ? 0 : pressed == 1 ? kTalkNextHeight : 2 * kTalkNextHeight;
  BlitKeyed(picture, kTalkNextX, kTalkNextY, kTalkNextWidth, kTalkNextHeight, &sheet, 0, sy, 0);
}
