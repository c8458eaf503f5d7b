// The pictures of the info windows' tiles and charts in the sample set: the face press overlay
// and the chart's bar pieces ("Op1_bt4.bmp"), the hover frames of the face and unit tiles
// ("Shosai_m.bmp") and the modification part icons ("Parts.bmp"). One table per picture with
// every cell the game reads from it, as for the boxes' pictures (pictures_boxes.h).
#pragma once

#include <string>

#include "tools/sampledata/pictures_boxes.h"

namespace sample_tiles {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

// "Op1_bt4.bmp", shared: the face press overlay (key 0 inside) and the 12 x 2 bar pieces at
// x 182 of the helpers; the ability icons (20 x ability, 0), the strength icons of countries 1 to
// 5 (68 + 16 x country, 92), the bar stamps and the skill lamp of the information windows; the
// commander detail's frame round a troop icon (key 0 inside).
inline constexpr const char* kHelpers = "info-window helpers";
inline constexpr const char* kTroopDetail = "troop detail";
inline constexpr const char* kOperations = "operation screens";
inline constexpr SheetCell kOp1OverlayCells[] = {
    {"face press", 0, 20, 84, 96, kHelpers},
    {"attack gain", 182, 92, 12, 2, kHelpers},
    {"attack loss", 182, 94, 12, 2, kHelpers},
    {"attack base", 182, 96, 12, 2, kHelpers},
    {"defence gain", 182, 98, 12, 2, kHelpers},
    {"defence loss", 182, 100, 12, 2, kHelpers},
    {"defence base", 182, 102, 12, 2, kHelpers},
    {"ability icons", 0, 0, 380, 20, "troop window and details"},
    {"strength icons", 84, 92, 80, 12, kTroopDetail},
    {"fuel stamp", 164, 92, 2, 12, kTroopDetail},
    {"experience stamp", 170, 92, 2, 12, kTroopDetail},
    {"skill lamp on", 0, 116, 80, 20, kTroopDetail},
    {"skill lamp off", 80, 116, 80, 20, kTroopDetail},
    {"marker blink 0", 84, 60, 32, 32, kOperations},
    {"marker blink 1", 116, 60, 32, 32, kOperations},
    {"marker blink 2", 148, 60, 32, 32, kOperations},
    {"marker hover", 180, 60, 32, 32, kOperations},
    {"marker done", 212, 60, 32, 32, kOperations},
    {"troop frame", 84, 20, 40, 40,
     "operation screens, deployment dialog, corps organisation and commander detail"},
    {"auto deployment", 0, 136, 84, 44, "deployment dialog"},
    {"auto deployment pressed", 84, 136, 84, 44, "deployment dialog"}};
// Where the operation screens' cells start in the table above.
inline constexpr int kFirstOperationCell = 13;
// "Shosai_m.bmp", shared: the hover frames (key 0 inside) of the helpers' tiles, and the troop
// window's commander face hovered and pressed.
inline constexpr SheetCell kHoverFrameCells[] = {
    {"face frame", 0, 0, 84, 96, kHelpers},
    {"unit frame", 84, 0, 80, 60, "helpers and troop window"},
    {"commander hover", 164, 0, 48, 68, "troop window"},
    {"commander pressed", 212, 0, 48, 68, "troop window"}};

// "Parts.bmp": 24 icons of 32 x 32, twelve to a row, numbered from 1 (icon n at
// ((n - 1) mod 12 x 32, (n - 1) div 12 x 32)); key 250 round each badge.
inline constexpr int kPartIconCount = 24;
inline constexpr int kPartIconSize = 32;
inline constexpr int kPartIconsPerRow = 12;
inline constexpr SheetCell kPartsCells[] = {{"icons", 0, 0, 384, 64}};

inline constexpr PictureSheet kSheets[] = {{"Op1_bt4.bmp", 380, 180, kOp1OverlayCells},
                                           {"Shosai_m.bmp", 260, 96, kHoverFrameCells},
                                           {"Parts.bmp", 384, 64, kPartsCells}};

// The colour of each bar piece, in the order of the cells 1 to 6 of kOp1OverlayCells.
struct PieceColor {
  int red, green, blue;
};
inline constexpr PieceColor kPieceColors[6] = {{255, 255, 102}, {153, 0, 0}, {255, 102, 0},
                                               {102, 255, 255}, {0, 51, 85}, {51, 153, 255}};

}  // namespace sample_tiles

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateTilePictures(const std::string& folder);
