// The pictures of the terrain, country, operation, situation and technology windows in the
// sample set: their backgrounds and the sheets they read, one cell table per sheet naming the
// user of each cell where several windows share it; a test checks that the cells fit their
// sheets and do not overlap.
#pragma once

#include <string>

#include "tools/sampledata/pictures_boxes.h"
#include "tools/sampledata/pictures_info.h"

namespace sample_tables {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

inline constexpr const char* kTerrain = "terrain window";
inline constexpr const char* kDetails = "terrain details";
inline constexpr const char* kCountry = "country window";
inline constexpr const char* kSituation = "situation graph";
inline constexpr const char* kTech = "technology details";

// "Chikei1.bmp": the chips of terrain classes 1 to 25, 76 x 44, five to a column (class c at
// (76 x ((c - 1) div 5), 44 x ((c - 1) mod 5))); the test frame shows the whole picture.
inline constexpr SheetCell kChikeiCells[] = {{"chips", 0, 0, 380, 220, kTerrain}};
// "Basi2_bt.bmp": the cursor frames (key 0 inside) and the kind icons, 68 x 28, eight to a
// column from x 76 (icon m at (76 + 68 x (m div 8), 28 x (m mod 8))).
inline constexpr SheetCell kBasi2BtCells[] = {
    {"frame 0", 0, 0, 76, 44, kTerrain},           {"frame 1", 0, 44, 76, 44, kTerrain},
    {"frame 2", 0, 88, 76, 44, kTerrain},          {"victory frame", 0, 132, 76, 44, kTerrain},
    {"icons 0 to 7", 76, 0, 68, 224, kTerrain},    {"icons 8 to 15", 144, 0, 68, 224, kTerrain},
    {"icons 16 to 23", 212, 0, 68, 224, kTerrain}, {"icons 24 to 29", 280, 0, 68, 168, kTerrain},
};
// "Tabl_bt3.bmp", shared by the terrain details, the country window, the situation graph and
// the technology details.
inline constexpr SheetCell kTablBt3Cells[] = {
    {"close strip", 0, 0, 40, 304, "terrain details, situation graph, technology details"},
    {"close strip pressed", 40, 0, 40, 304, "terrain details, situation graph, technology details"},
    {"kind buttons 0 to 6", 120, 0, 68, 168, kSituation},
    {"kind buttons 0 to 6 selected", 188, 0, 68, 168, kSituation},
    {"titles of kinds 6, 4 and 2", 120, 168, 64, 48, kSituation},
    {"titles of kinds 3 and 1", 184, 168, 64, 32, kSituation},
    {"titles of kinds 0 and 5", 248, 168, 64, 32, kSituation},
    {"maximum 15000", 184, 200, 28, 8, kSituation},
    {"maximum 200", 212, 200, 28, 8, kSituation},
    {"maximum 2000", 240, 200, 28, 8, kSituation},
    {"maximum 50", 296, 200, 28, 8, kSituation},
    {"turn axis labels 0 to 9", 120, 216, 160, 32, kSituation},
    {"selection frame", 280, 216, 32, 32, kTech},
    {"no slot", 312, 216, 32, 32, kTech},
    {"page buttons", 120, 248, 144, 48, kTech},
    {"flags 1 to 5", 264, 248, 80, 16, kCountry},
    {"country close strip", 324, 0, 40, 160, kCountry},
    {"country close strip pressed", 364, 0, 40, 160, kCountry},
};

inline constexpr const char* kArmDetails = "arm details";
inline constexpr const char* kLoadList = "load list";
// "Tabl_bt4.bmp": the arm details' set tabs (column 0: available, selected and other looks of
// sets 0 to 3) and the close strip of the arm details and the load list, normal and pressed.
inline constexpr SheetCell kTablBt4Cells[] = {
    {"tabs available", 0, 0, 80, 128, kArmDetails},
    {"tabs selected", 0, 128, 80, 128, kArmDetails},
    {"tabs other", 0, 256, 80, 128, kArmDetails},
    {"close strip", 80, 0, 40, 432, "arm details and load list"},
    {"close strip pressed", 120, 0, 40, 432, kLoadList},
};
// "Tabl_bt5.bmp": the arm details' cover of a page change.
inline constexpr SheetCell kTablBt5Cells[] = {{"cover", 0, 0, 500, 345, kArmDetails}};
// "Tabl_bt6.bmp": the load list's slot tiles of rows 1 to 8 and the country strips 1 to 5.
inline constexpr SheetCell kTablBt6Cells[] = {{"slot tiles", 0, 0, 504, 288, kLoadList},
                                              {"country strips", 0, 288, 80, 100, kLoadList}};
// "Mode_bt.bmp": the formation window's mode buttons, selected above normal.
inline constexpr SheetCell kModeBtCells[] = {{"selected", 0, 0, 204, 48, "formation window"},
                                             {"normal", 0, 48, 204, 48, "formation window"}};

inline constexpr PictureSheet kSheets[] = {
    {"Tabl_bt4.bmp", 160, 432, kTablBt4Cells}, {"Tabl_bt5.bmp", 500, 345, kTablBt5Cells},
    {"Tabl_bt6.bmp", 504, 388, kTablBt6Cells}, {"Mode_bt.bmp", 204, 96, kModeBtCells},
    {"Chikei1.bmp", 380, 220, kChikeiCells},   {"Basi2_bt.bmp", 428, 224, kBasi2BtCells},
    {"Tabl_bt3.bmp", 404, 304, kTablBt3Cells},
};

inline constexpr sample_info::Background kBackgrounds[] = {
    {"basic2.bmp", 100, 140},
    {"Table6.bmp", 640, 420},
    {"Table3.bmp", 472, 168},
    {"Basic5.bmp", 248, 76},
    {"Table8.bmp", 584, 432},
    {"Table4.bmp", 340, 304},
    {"Table5.bmp", 528, 304},
    {"Detail4.bmp", 248, 228},
    {"Table7.bmp", 584, 440},
    // The formation window, with the notices' margin round its close strip.
    sample_info::AroundEdgePiece("Mode.bmp"),
};

// The arm pictures "Weap_000.bmp" to "Weap_036.bmp" in the weapon folder (Data5), 192 x 48,
// colour 0 round the drawing: every picture number the sample weapon types use.
inline constexpr int kArmPictureCount = 37;
inline constexpr int kArmPictureWidth = 192, kArmPictureHeight = 48;

}  // namespace sample_tables

bool GenerateTablePictures(const std::string& folder);
