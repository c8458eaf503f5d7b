// The pictures of the special orders and deployment dialogs in the sample set: the special
// orders' background "sp_com.mbm" and the third look of its close button "Op2_bt3.mbm", the
// deployment dialog's background "haichi1.mbm" and its map icons "unit40.mbm"; and the pieces
// the two dialogs read from the shared sheets, drawn by those sheets' generators.
#pragma once

#include <string>

#include "tools/sampledata/pictures_boxes.h"

class IndexedArt;

namespace sample_orders {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

// "sp_com.mbm": three columns of a portrait, a name and ten skill rows, the skill's line and
// description, the close button's place.
inline constexpr SheetCell kSpComCells[] = {
    {"portrait 1", 24, 44, 84, 96},    {"portrait 2", 164, 44, 84, 96},
    {"portrait 3", 304, 44, 84, 96},   {"skills 1", 24, 172, 110, 140},
    {"skills 2", 164, 172, 110, 140},  {"skills 3", 304, 172, 110, 140},
    {"description", 44, 328, 308, 64}, {"close", 360, 348, 68, 44}};
// "haichi1.mbm": the portrait, the unit picture, the twenty cells of the grid and the buttons.
inline constexpr SheetCell kHaichiCells[] = {{"portrait", 20, 56, 84, 96},
                                             {"unit picture", 144, 96, 80, 60},
                                             {"grid", 15, 195, 480, 96},
                                             {"auto", 332, 292, 84, 44},
                                             {"close", 428, 292, 64, 44}};
// "unit40.mbm": the map icons 0 to 19, icon n at (40 (n mod 5), 40 (n div 5)), key 0 round each.
inline constexpr SheetCell kUnit40Cells[] = {{"icons", 0, 0, 200, 160}};

// The special orders' board leaves eight rows below its close button and description, which
// would otherwise lie under the dialog's lower border.
inline constexpr int kSpComBottomMargin = 8;
inline constexpr int kSpComHeight = 348 + 44 + kSpComBottomMargin;
inline constexpr PictureSheet kSheets[] = {{"sp_com.mbm", 432, kSpComHeight, kSpComCells},
                                           {"haichi1.mbm", 496, 344, kHaichiCells},
                                           {"unit40.mbm", 200, 160, kUnit40Cells}};

// The deployment dialog's pieces of the shared sheets (rows of their tables): "Op1_bt4" the
// cell highlight (84, 20) and the automatic deployment button released (0, 136) and pressed
// (84, 136); "Op2_bt4" the unit press look at (0, 228), 80 x 60, whose rows 228 to 247 it shares
// with the focus look 11 (only its rows from 248 are its own); "Basicbt1" the hover mark over
// the unit picture at (244, 188).
void DrawDeploymentOp1Pieces(IndexedArt& art);
void DrawDeploymentPressLook(IndexedArt& art);
void DrawUnitPictureHoverMark(IndexedArt& art);

}  // namespace sample_orders

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateOrderPictures(const std::string& folder);
