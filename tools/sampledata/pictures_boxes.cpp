// The boxes' pictures and the bitmap-button sheets, drawn procedurally on the game colours from
// the cell tables of pictures_boxes.h. Sheets are key 250 outside their cells; the buttons
// carry readable labels in the built-in pixel font.
#include "tools/sampledata/pictures_boxes.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/face_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_orders.h"
#include "tools/sampledata/pictures_strengthen.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_boxes {
namespace {

constexpr uint8_t kKey = 250;
constexpr uint8_t kTransparent = 0;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

// The entry of the game colours nearest (r, g, b), black and the key left out.
uint8_t Nearest(int r, int g, int b) {
  const gdi::RgbQuad* colors = DesignedGameColors();
  int best = 1;
  long best_distance = -1;
  for (int i = 1; i < 256; ++i) {
    if (i == kKey) continue;
    const long dr = colors[i].red - r, dg = colors[i].green - g, db = colors[i].blue - b;
    const long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

const SheetCell& Cell(std::span<const SheetCell> cells, int i) {
  return cells[static_cast<size_t>(i)];
}

// The panel every box background starts from: a raised frame round a dark face.
IndexedArt Panel(int width, int height) {
  IndexedArt art(width, height, Grey(5));
  art.Bevel(0, 0, width, height, Grey(5), Grey(22), Grey(1));
  art.Frame(3, 3, width - 6, height - 6, Grey(12));
  return art;
}

void Sunken(IndexedArt& art, const SheetCell& c, uint8_t face) {
  art.Bevel(c.x, c.y, c.w, c.h, face, Grey(1), Grey(16));
}

IndexedArt MessageBackground() {
  IndexedArt art = Panel(320, 120);
  Sunken(art, Cell(kErrCells, 0), Grey(2));
  Sunken(art, Cell(kErrCells, 1), Grey(3));
  // A warning mark left of the text.
  art.Bevel(24, 24, 48, 48, Cube(255, 204, 0), Cube(255, 255, 170), Cube(153, 102, 0));
  DrawLabel(art, 24, 24, 48, 48, "!", Grey(0), 4);
  return art;
}

// The message box's button: normal, pressed and a third (unused) look; key 0 at the corners.
IndexedArt MessageButton() {
  IndexedArt art(76, 72, kKey);
  const SheetCell& normal = Cell(kErrButtonCells, 0);
  const SheetCell& pressed = Cell(kErrButtonCells, 1);
  const SheetCell& third = Cell(kErrButtonCells, 2);
  art.Bevel(normal.x, normal.y, normal.w, normal.h, Cube(51, 102, 170), Grey(34), Grey(2));
  DrawLabel(art, normal.x, normal.y, normal.w, normal.h, "OK", kColorWhite);
  art.Bevel(pressed.x, pressed.y, pressed.w, pressed.h, Cube(0, 51, 85), Grey(2), Grey(34));
  DrawLabel(art, pressed.x + 1, pressed.y + 1, pressed.w, pressed.h, "OK", Grey(30));
  art.Bevel(third.x, third.y, third.w, third.h, Grey(12), Grey(20), Grey(6));
  DrawLabel(art, third.x, third.y, third.w, third.h, "OK", Grey(20));
  for (const SheetCell& c : kErrButtonCells) {
    art.Set(c.x, c.y, kTransparent);
    art.Set(c.x + c.w - 1, c.y, kTransparent);
    art.Set(c.x, c.y + c.h - 1, kTransparent);
    art.Set(c.x + c.w - 1, c.y + c.h - 1, kTransparent);
  }
  return art;
}

// Both question and name backgrounds avoid colour 0, which their boxes leave out when they
// copy them.
IndexedArt ConfirmationBackground() {
  IndexedArt art = Panel(320, 120);
  Sunken(art, Cell(kDialog1Cells, 0), Grey(3));
  Sunken(art, Cell(kDialog1Cells, 1), Grey(2));
  return art;
}

IndexedArt NameBackground() {
  IndexedArt art = Panel(320, 120);
  const SheetCell& field = Cell(kDialog2Cells, 0);
  art.Frame(field.x - 1, field.y - 1, field.w + 2, field.h + 2, Grey(16));
  art.Fill(field.x, field.y, field.w, field.h,
           Nearest(kNameFieldRed, kNameFieldGreen, kNameFieldBlue));
  // A pen mark over the field's left end, where the narrow field leaves room on the right.
  art.Bevel(20, 34, 24, 24, Grey(14), Grey(26), Grey(2));
  art.Fill(26, 40, 12, 3, Cube(255, 204, 0));
  return art;
}

// A sheet of buttons in one look: raised for the normal sheet, sunken for the pressed one; the
// screens' copy with the labels of its own.
IndexedArt ButtonSheet(int width, int height, std::span<const SheetCell> cells, bool pressed,
                       bool screen_copy) {
  IndexedArt art(width, height, kKey);
  for (const SheetCell& c : cells) {
    if (pressed) {
      art.Bevel(c.x, c.y, c.w, c.h, Cube(0, 51, 102), Grey(2), Grey(34));
      art.Frame(c.x + 1, c.y + 1, c.w - 2, c.h - 2, Grey(4));
    } else {
      art.Bevel(c.x, c.y, c.w, c.h, Cube(51, 102, 153), Grey(34), Grey(2));
      art.Frame(c.x + 1, c.y + 1, c.w - 2, c.h - 2, Grey(26));
    }
    // The large buttons without a name of their own read "BUTTON" and their number.
    const bool numbered = c.what[0] >= '0' && c.what[0] <= '9';
    std::string label =
        c.w >= 200 && numbered ? std::string("BUTTON ") + c.what : std::string(c.what);
    if (screen_copy && c.screen_label != nullptr) label = c.screen_label;
    const int shift = pressed ? 1 : 0;
    DrawButtonLabel(art, c, c.x + shift, c.y + shift, label.c_str(),
                    pressed ? Grey(30) : kColorWhite);
  }
  return art;
}

// The overlays: focus frames and the unit press look with key 0 inside, the fuel pieces and the
// strengthening screens' pieces.
IndexedArt OverlaySheet() {
  IndexedArt art(400, 296, kKey);
  AddStrengthenOverlays(art);
  for (int i = 0; i < 5; ++i) {
    const SheetCell& c = Cell(kOp2OverlayCells, i);
    art.Fill(c.x, c.y, c.w, c.h, kTransparent);
    for (int edge = 0; edge < 3; ++edge)
      art.Frame(c.x + edge, c.y + edge, c.w - 2 * edge, c.h - 2 * edge,
                edge == 1 ? Cube(255, 255, 102) : Cube(255, 204, 0));
  }
  const SheetCell& press = Cell(kOp2OverlayCells, 5);
  art.Fill(press.x, press.y, press.w, press.h, kTransparent);
  for (int y = press.y; y < press.y + press.h; ++y)
    for (int x = press.x + (y & 1); x < press.x + press.w; x += 2) art.Set(x, y, Grey(0));
  art.Frame(press.x, press.y, press.w, press.h, Cube(255, 102, 0));
  art.Frame(press.x + 1, press.y + 1, press.w - 2, press.h - 2, Cube(255, 102, 0));
  const SheetCell& fuel = Cell(kOp2OverlayCells, 6);
  const SheetCell& empty = Cell(kOp2OverlayCells, 7);
  art.Fill(fuel.x, fuel.y, fuel.w, fuel.h, Cube(0, 204, 0));
  art.Fill(empty.x, empty.y, empty.w, empty.h, Cube(204, 0, 0));
  sample_orders::DrawDeploymentPressLook(art);
  return art;
}

// A bust on key 0: shoulders in a uniform of its own colour with its marks, the head and hair.
IndexedArt Face(int n) {
  IndexedArt art(84, 96, kTransparent);
  const uint8_t uniform = Cube(51 * (n % 5), 51 * ((n / 5) % 4 + 1), 85 * (n % 3 + 1));
  const uint8_t skin = Cube(255, 204, 153 - 51 * (n % 2));
  const uint8_t hair = n % 3 == 0 ? Grey(2) : (n % 3 == 1 ? Cube(102, 51, 0) : Grey(24));
  for (int y = 62; y < 96; ++y) {
    const int half = 22 + (y - 62) * 18 / 34;
    art.Fill(42 - half, y, 2 * half, 1, uniform);
  }
  art.Fill(36, 54, 12, 10, skin);  // neck
  const int hair_line = 24 + n % 4;
  for (int y = 12; y < 58; ++y) {
    const int dy = y - 35;
    int half = 0;
    while ((half + 1) * (half + 1) * 529 + dy * dy * 324 <= 324 * 529)
      ++half;  // an ellipse 18 x 23
    art.Fill(42 - half, y, 2 * half, 1, y < hair_line ? hair : skin);
    if (y >= hair_line && y < hair_line + 10) {  // hair down the sides
      art.Fill(42 - half, y, 3, 1, hair);
      art.Fill(42 + half - 3, y, 3, 1, hair);
    }
  }
  art.Fill(33, 32, 5, 3, Grey(1));
  art.Fill(47, 32, 5, 3, Grey(1));
  art.Fill(38, 46, 8, 2, Cube(153, 51, 51));
  DrawCollar(art, 42, 62, 8, 10);
  DrawUniformMarks(art, 42, 78, 3, n);
  return art;
}

}  // namespace

// A button's label keeps inside the bevel and the frame (two pixels each side). Where its
// letters at the larger size would run onto them, a label of two letters is stacked down a tall
// narrow button (EX, the page buttons UP and DN), and any other is drawn smaller (the number
// tabs).
void DrawButtonLabel(IndexedArt& art, const SheetCell& c, int x, int y, const char* label,
                     uint8_t ink) {
  const bool narrow = LabelHeight(label, 1) == 7;
  const int line = LabelHeight(2);
  if (!narrow || (LabelWidth(label, 2) <= c.w - 4 && line <= c.h - 4)) {
    DrawLabel(art, x, y, c.w, c.h, label, ink);
    return;
  }
  const int gap = 4;
  if (std::strlen(label) == 2 && LabelWidth("M", 2) <= c.w - 4 && 2 * line + gap <= c.h - 4) {
    const int top = y + (c.h - 2 * line - gap) / 2;
    for (int i = 0; i < 2; ++i) {
      const char letter[2] = {label[i], 0};
      DrawLabel(art, x, top + i * (line + gap), c.w, line, letter, ink);
    }
    return;
  }
  DrawLabel(art, x + 2, y + 2, c.w - 4, c.h - 4, label, ink);
}

}  // namespace sample_boxes

bool GenerateBoxPictures(const std::string& folder) {
  using namespace sample_boxes;
  bool ok = Write(folder, "Err.mbm", MessageBackground());
  ok = ok && Write(folder, "Err_bt.mbm", MessageButton());
  ok = ok && Write(folder, "Diarog1.bmp", ConfirmationBackground());
  ok = ok && Write(folder, "Diarog2.bmp", NameBackground());
  ok = ok && Write(folder, "op1_bt1.bmp",
                   ButtonSheet(kOp1SheetWidth, kOp1SheetHeight, kOp1Cells, false, false));
  ok = ok && Write(folder, "op1_bt2.bmp",
                   ButtonSheet(kOp1SheetWidth, kOp1SheetHeight, kOp1Cells, true, false));
  ok = ok && Write(folder, "op2_bt1.bmp",
                   ButtonSheet(kOp2SheetWidth, kOp2SheetHeight, kOp2Cells, false, false));
  ok = ok && Write(folder, "op2_bt2.bmp",
                   ButtonSheet(kOp2SheetWidth, kOp2SheetHeight, kOp2Cells, true, false));
  // The screens' ".mbm" copies of the same sheets, with their own labels where they differ.
  ok = ok && Write(folder, "Op1_bt1.mbm",
                   ButtonSheet(kOp1SheetWidth, kOp1SheetHeight, kOp1Cells, false, true));
  ok = ok && Write(folder, "Op1_bt2.mbm",
                   ButtonSheet(kOp1SheetWidth, kOp1SheetHeight, kOp1Cells, true, true));
  ok = ok && Write(folder, "Op2_bt1.mbm",
                   ButtonSheet(kOp2SheetWidth, kOp2SheetHeight, kOp2Cells, false, true));
  ok = ok && Write(folder, "Op2_bt2.mbm",
                   ButtonSheet(kOp2SheetWidth, kOp2SheetHeight, kOp2Cells, true, true));
  ok = ok && Write(folder, "op2_bt4.bmp", OverlaySheet());
  ok = ok && GenerateStrengthenPictures(folder);
  for (int n = 1; ok && n <= kFaceCount; ++n) {
    char name[24];
    std::snprintf(name, sizeof name, "Face%02d.bmp", n);
    ok = Write(folder, name, Face(n));
    // The campaign screens read the same faces under their own names.
    std::snprintf(name, sizeof name, "Face%02d.mbm", n);
    ok = ok && Write(folder, name, Face(n));
  }
  return ok;
}
