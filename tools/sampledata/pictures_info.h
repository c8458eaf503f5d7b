// The pictures of the information windows, the detail dialogs and the picture notices in the
// sample set: their backgrounds, their sheets of pieces, and the sheets they share with the
// info-window helpers. One table per sheet with every cell the game reads from it, naming the
// cell's user where the sheet is shared; a test checks that the cells fit and do not overlap.
#pragma once

#include <string>

#include "tools/sampledata/pictures_boxes.h"

namespace sample_info {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

inline constexpr const char* kTroopWindow = "troop window";
inline constexpr const char* kTroopDetail = "troop detail";
inline constexpr const char* kWeaponDetail = "weapon detail";
inline constexpr const char* kSmallEvent = "small event";

// "Basicbt1.mbm": the country bands over a unit picture (small event), the unit-class labels
// (small event, 80 x (1 + order / 5), 20 x (order mod 5)), the strength figures (troop window
// and small event), the bar stamps and the troop window's country title bars (country 1 to 5 at
// y 116 + 24 x country).
inline constexpr SheetCell kBasicbt1Cells[] = {
    {"bands", 0, 0, 80, 100, "unit pictures of the map and the small event"},
    {"class labels", 80, 0, 320, 100, kSmallEvent},
    {"strength", 0, 120, 220, 20, "troop window and small event"},
    {"low fuel stamp", 258, 104, 2, 4, kTroopWindow},
    {"experience stamp", 258, 108, 2, 4, kTroopWindow},
    {"fuel stamp", 258, 112, 2, 4, kTroopWindow},
    {"title bars", 0, 140, 244, 120, kTroopWindow},
    {"unit picture hover", 244, 188, 68, 48, "deployment dialog"},
};
// "Op1_bt3.bmp": the disabled looks.
inline constexpr const char* kDeployTabs = "deployment side tabs";
inline constexpr SheetCell kOp1Bt3Cells[] = {{"ARMS", 280, 92, 56, 24, "troop and weapon details"},
                                             {"GO", 288, 116, 120, 40, sample_boxes::kOperations},
                                             {"BACK", 0, 216, 120, 60, sample_boxes::kOperations},
                                             {"BACK", 120, 216, 120, 60, sample_boxes::kOperations},
                                             {"BACK", 240, 216, 120, 60, sample_boxes::kOperations},
                                             {"UP", 0, 136, 32, 80, sample_boxes::kOperations},
                                             {"DN", 32, 136, 32, 80, sample_boxes::kOperations},
                                             {"RIGHT", 360, 200, 40, 68, "corps organisation"},
                                             {"LEFT", 400, 200, 40, 68, "corps organisation"},
                                             {"1", 160, 160, 24, 16, kDeployTabs},
                                             {"2", 184, 160, 24, 16, kDeployTabs},
                                             {"3", 208, 160, 24, 16, kDeployTabs},
                                             {"4", 232, 160, 24, 16, kDeployTabs},
                                             {"5", 256, 160, 24, 16, kDeployTabs}};
// "Basic_bt.bmp": the troop window's armament-set and multi-attack looks, and the skill mark.
inline constexpr SheetCell kBasicBtCells[] = {
    {"multi off", 0, 48, 64, 20},  {"multi pressed", 64, 48, 64, 20},
    {"set 1", 128, 48, 68, 20},    {"set 3", 196, 48, 68, 20},
    {"multi on", 0, 68, 64, 20},   {"multi fixed", 64, 68, 64, 20},
    {"set 2", 128, 68, 68, 20},    {"set 4", 196, 68, 68, 20},
    {"skill", 0, 88, 24, 24},      {"multi hover", 24, 88, 64, 20},
    {"set hover", 88, 88, 68, 20}, {"set pressed", 196, 88, 68, 20},
};
// "Shiko_bt.bmp": country banners, the strip's start caps and its stamps.
inline constexpr SheetCell kShikoBtCells[] = {
    {"banners", 0, 0, 128, 160}, {"start caps", 128, 140, 40, 16}, {"stamps", 284, 0, 2, 80}};
// "Lvup_bt.bmp": the movement line's two looks and the bar's segments of countries 1 to 5.
inline constexpr SheetCell kLvupBtCells[] = {{"rose", 0, 48, 104, 24},
                                             {"same", 0, 72, 104, 24},
                                             {"segments", 104, 0, 12, 80},
                                             {"last segments", 116, 0, 12, 80}};
// "Sta_bt1.bmp": the banner rows 0 to 4 (countries 2, 1, 4, 3, 5).
inline constexpr SheetCell kStaBt1Cells[] = {{"banners", 0, 0, 236, 200}};
// "Evt2_bt.bmp": the OK strip, normal and pressed.
inline constexpr SheetCell kEvt2BtCells[] = {{"ok", 0, 0, 116, 16}, {"ok pressed", 0, 16, 116, 16}};
// "Basi_cha.bmp": the commanders' small faces, 48 x 68, twelve to a row (face n at index n - 1).
inline constexpr int kSmallFaceCount = 60;
inline constexpr SheetCell kBasiChaCells[] = {{"faces", 0, 0, 576, 340}};
inline constexpr SheetCell kLevelCells[] = {{"emblem", 0, 0, 128, 128}};

inline constexpr PictureSheet kSheets[] = {
    {"Basicbt1.mbm", 400, 260, kBasicbt1Cells},
    {"op1_bt3.bmp", sample_boxes::kOp1SheetWidth, sample_boxes::kOp1SheetHeight, kOp1Bt3Cells},
    {"Basic_bt.bmp", 264, 112, kBasicBtCells},
    {"Shiko_bt.bmp", 286, 160, kShikoBtCells},
    {"Lvup_bt.bmp", 128, 96, kLvupBtCells},
    {"Sta_bt1.bmp", 236, 200, kStaBt1Cells},
    {"Evt2_bt.bmp", 116, 48, kEvt2BtCells},
    {"Basi_cha.bmp", 576, 340, kBasiChaCells},
    {"Level_00.bmp", 128, 128, kLevelCells},
};

// The backgrounds, each of one piece.
struct Background {
  const char* file;  // under DATA1
  int width, height;
};
// The pieces the dialogs draw by their picture's right and lower edges: the notices' OK strip
// ("Evt2_bt.bmp", 116 x 16), the formation window's close strip of the same sheet and the three
// faces' cancel button (bitmap button 2, 64 x 44). Each picture leaves a margin right of and
// below the piece, part of which the dialog's border covers, so that the piece stands inside
// the panel whole. (The formation window's "Mode.bmp" is one of the tables' windows.)
struct EdgePiece {
  const char* file;
  int x, y, w, h;
};
inline constexpr int kOkStripWidth = 116, kOkStripHeight = 16, kEdgeMargin = 8;
inline constexpr int kButtonWidth = 64, kButtonHeight = 44;
inline constexpr EdgePiece kEdgePieces[] = {
    {"Partget.bmp", 132, 252, kOkStripWidth, kOkStripHeight},
    {"diarog4.bmp", 280, 112, kOkStripWidth, kOkStripHeight},
    {"Evt_win2.bmp", 236, 92, kOkStripWidth, kOkStripHeight},
    {"levelup.bmp", 388, 232, kOkStripWidth, kOkStripHeight},
    {"Mode.bmp", 336, 232, kOkStripWidth, kOkStripHeight},
    {"Diarog3.bmp", 264, 200, kButtonWidth, kButtonHeight}};
// The width and height of a picture with the margin right of and below its edge piece.
inline constexpr int WidthAround(const EdgePiece& p) { return p.x + p.w + kEdgeMargin; }
inline constexpr int HeightAround(const EdgePiece& p) { return p.y + p.h + kEdgeMargin; }
// True when the two file names are the same.
inline constexpr bool SameFile(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}
inline constexpr const EdgePiece& EdgePieceOf(const char* file) {
  for (const EdgePiece& p : kEdgePieces)
    if (SameFile(p.file, file)) return p;
  return kEdgePieces[0];
}
inline constexpr Background AroundEdgePiece(const char* file) {
  return {file, WidthAround(EdgePieceOf(file)), HeightAround(EdgePieceOf(file))};
}

inline constexpr Background kBackgrounds[] = {
    {"Basic1.bmp", 252, 312},       {"Shikou.bmp", 256, 300},        {"Detail3.bmp", 524, 444},
    {"Detail2.bmp", 524, 368},      AroundEdgePiece("Partget.bmp"),  AroundEdgePiece("diarog4.bmp"),
    AroundEdgePiece("Diarog3.bmp"), AroundEdgePiece("Evt_win2.bmp"), AroundEdgePiece("levelup.bmp"),
    {"Start.bmp", 252, 272},
};
// The size of the named background of the table.
inline constexpr Background BackgroundOf(const char* file) {
  for (const Background& b : kBackgrounds)
    if (SameFile(b.file, file)) return b;
  return {file, 0, 0};
}

}  // namespace sample_info

class IndexedArt;
namespace sample_info {
// The information windows' pieces of the shared sheets the tiles' pictures draw
// (pictures_tiles.h): the ability and strength icons, stamps and skill lamps of "Op1_bt4.bmp",
// the commander face's hover and press frames of "Shosai_m.bmp".
void AddInfoWindowPieces(IndexedArt& op1_bt4);
void AddCommanderHovers(IndexedArt& shosai_m);
}  // namespace sample_info

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateInfoPictures(const std::string& folder);
