// The pictures of the unit list, the weapon list, their scroll bars and the weapon explanation
// dialog in the sample set. Each sheet has a table of regions (what is drawn where; they fit
// the sheet and do not overlap) and a table of the pieces the windows copy out of it (each lies
// inside one region; pieces may share pixels, as the frame pieces of the lists do by design).
#pragma once

#include <span>
#include <string>

#include "tools/sampledata/pictures_boxes.h"

namespace sample_lists {

using sample_boxes::SheetCell;

struct ListSheet {
  const char* file;  // under the data folder
  int width, height;
  std::span<const SheetCell> regions;
  std::span<const SheetCell> pieces;
};

// "butai\Table1_1.bmp": the unit list's top panel, with the three commander name areas.
inline constexpr SheetCell kTable11Regions[] = {{"panel", 0, 0, 516, 124}};
inline constexpr SheetCell kTable11Pieces[] = {{"top panel", 0, 0, 516, 124},
                                               {"name 0", 364, 62, 144, 14},
                                               {"name 1", 364, 80, 144, 14},
                                               {"name 2", 364, 98, 144, 14}};

// "butai\Table1_2.bmp": the frame pieces of both lists.
inline constexpr SheetCell kTable12Regions[] = {{"edges", 0, 8, 500, 88},
                                                {"top right", 620, 0, 40, 124}};
inline constexpr SheetCell kTable12Pieces[] = {{"top panel extension", 620, 0, 4, 124},
                                               {"top panel end", 620, 0, 8, 124},
                                               {"left edge", 0, 88, 16, 8},
                                               {"left bottom corner", 52, 88, 16, 8},
                                               {"right top", 628, 0, 32, 124},
                                               {"right edge", 16, 88, 32, 8},
                                               {"right bottom", 16, 8, 32, 88},
                                               {"bottom edge", 0, 80, 500, 8},
                                               {"bottom extension", 68, 88, 8, 8},
                                               {"bottom end", 68, 88, 16, 8}};

// "butai\Table2.bmp": the weapon list's top panel.
inline constexpr SheetCell kTable2Regions[] = {{"panel", 0, 0, 344, 112}};
inline constexpr SheetCell kTable2Pieces[] = {{"top panel", 0, 0, 344, 112},
                                              {"top panel extension", 340, 0, 4, 112}};

// "butai\Tabl_bt1.bmp": every button of both lists in its three looks (normal, pressed,
// disabled), stacked down, the close button's side by side.
inline constexpr SheetCell kTablBt1Regions[] = {
    {"CLS", 0, 0, 36, 60},       {"WPN", 36, 0, 36, 60},     {"LV", 72, 0, 36, 60},
    {"STA", 108, 0, 36, 60},     {"CNT", 144, 0, 36, 60},    {"FUEL", 180, 0, 36, 60},
    {"W CLS", 216, 0, 36, 60},   {"ATK", 252, 0, 36, 60},    {"DEF", 288, 0, 36, 60},
    {"MOV", 324, 0, 36, 60},     {"COST", 360, 0, 36, 60},   {"DETAIL", 0, 60, 88, 84},
    {"RENAME", 88, 60, 88, 84},  {"MAP", 176, 60, 88, 84},   {"W DETAIL", 264, 60, 88, 84},
    {"INFO", 352, 60, 88, 84},   {"1", 0, 144, 24, 48},      {"2", 24, 144, 24, 48},
    {"4", 48, 144, 24, 48},      {"3", 72, 144, 24, 48},     {"5", 96, 144, 24, 48},
    {"CORPS", 120, 144, 16, 48}, {"CLOSE", 136, 144, 96, 92}};
inline constexpr SheetCell kTablBt1Pieces[] = {
    kTablBt1Regions[0],  kTablBt1Regions[1],  kTablBt1Regions[2],  kTablBt1Regions[3],
    kTablBt1Regions[4],  kTablBt1Regions[5],  kTablBt1Regions[6],  kTablBt1Regions[7],
    kTablBt1Regions[8],  kTablBt1Regions[9],  kTablBt1Regions[10], kTablBt1Regions[11],
    kTablBt1Regions[12], kTablBt1Regions[13], kTablBt1Regions[14], kTablBt1Regions[15],
    kTablBt1Regions[16], kTablBt1Regions[17], kTablBt1Regions[18], kTablBt1Regions[19],
    kTablBt1Regions[20], kTablBt1Regions[21], kTablBt1Regions[22]};

// "butai\Tabl_bt2.bmp": the column headers of both lists in three looks, the row cells in both
// looks (normal, then selected 24 rows lower), the header band and the weapon panel's end.
inline constexpr SheetCell kTablBt2Regions[] = {
    {"W NAME", 0, 0, 172, 144},         {"W CLASS", 172, 0, 60, 144},
    {"MOVE", 592, 0, 40, 144},          {"COST", 632, 0, 52, 144},
    {"weapon rows", 0, 144, 684, 48},   {"NO", 0, 192, 32, 96},
    {"NAME", 32, 192, 172, 96},         {"CLASS", 204, 192, 60, 96},
    {"WEAPON", 264, 192, 172, 96},      {"LV", 436, 192, 32, 96},
    {"STATE", 468, 192, 60, 96},        {"CNT", 528, 192, 40, 96},
    {"FUEL", 568, 192, 52, 96},         {"unit rows", 0, 288, 620, 48},
    {"categories", 620, 200, 108, 120}, {"ATTACK", 0, 344, 540, 24},
    {"DEFENCE", 0, 368, 540, 24},       {"header band", 700, 2, 20, 48},
    {"top panel end", 724, 0, 8, 112}};
inline constexpr SheetCell kTablBt2Pieces[] = {kTablBt2Regions[0],
                                               kTablBt2Regions[1],
                                               kTablBt2Regions[2],
                                               kTablBt2Regions[3],
                                               kTablBt2Regions[4],
                                               kTablBt2Regions[5],
                                               kTablBt2Regions[6],
                                               kTablBt2Regions[7],
                                               kTablBt2Regions[8],
                                               kTablBt2Regions[9],
                                               kTablBt2Regions[10],
                                               kTablBt2Regions[11],
                                               kTablBt2Regions[12],
                                               kTablBt2Regions[13],
                                               kTablBt2Regions[14],
                                               kTablBt2Regions[15],
                                               kTablBt2Regions[16],
                                               kTablBt2Regions[18],
                                               {"unit header band", 700, 2, 20, 32},
                                               {"weapon header band", 700, 2, 20, 48},
                                               {"unit rest of row", 2, 288, 16, 48},
                                               {"weapon rest of row", 2, 144, 16, 48}};

// "butai\sbparts.bmp", written with the old 12-byte core header: the arrows' three looks
// stacked, the track pieces and the thumb pieces.
inline constexpr SheetCell kSbPartsRegions[] = {{"track", 0, 0, 20, 32},
                                                {"thumb", 0, 34, 20, 12},
                                                {"up arrow", 20, 0, 20, 60},
                                                {"down arrow", 40, 0, 20, 60}};
inline constexpr SheetCell kSbPartsPieces[] = {
    {"track top cap", 0, 0, 20, 16},     {"track fill", 0, 2, 20, 16},
    {"track bottom cap", 0, 16, 20, 16}, {"thumb top edge", 0, 34, 20, 2},
    {"thumb fill", 0, 36, 20, 8},        {"thumb bottom edge", 0, 44, 20, 2},
    {"up arrow", 20, 0, 20, 60},         {"down arrow", 40, 0, 20, 60}};

// The weapon explanation dialog: its background "heiki1.bmp", its buttons "heiki_bt.bmp"
// (key 0 round them) and the model panel's background "CmtBack.bmp".
// The name is written from (168 + 6p, 256) with p = 24 less its length, 8 pixels a byte: it ends
// by x 360 at the latest, clear of the up button. The text area's lines start at its top (y 280).
inline constexpr SheetCell kHeiki1Regions[] = {
    {"model panel", 20, 38, 520, 196}, {"name", 168, 256, 192, 20}, {"text area", 16, 280, 480, 80},
    {"up", 504, 260, 28, 16},          {"down", 504, 360, 28, 16},  {"close", 560, 0, 40, 400}};
inline constexpr SheetCell kHeikiBtRegions[] = {
    {"close", 0, 0, 120, 400}, {"up", 0, 400, 84, 16}, {"down", 0, 416, 84, 16}};
inline constexpr SheetCell kCmtBackRegions[] = {{"backdrop", 0, 0, 520, 196}};

inline constexpr ListSheet kSheets[] = {
    {"butai/Table1_1.bmp", 516, 124, kTable11Regions, kTable11Pieces},
    {"butai/Table1_2.bmp", 660, 124, kTable12Regions, kTable12Pieces},
    {"butai/Table2.bmp", 344, 112, kTable2Regions, kTable2Pieces},
    {"butai/Tabl_bt1.bmp", 440, 236, kTablBt1Regions, kTablBt1Pieces},
    {"butai/Tabl_bt2.bmp", 732, 392, kTablBt2Regions, kTablBt2Pieces},
    {"butai/sbparts.bmp", 60, 60, kSbPartsRegions, kSbPartsPieces},
    {"heiki1.bmp", 600, 400, kHeiki1Regions, kHeiki1Regions},
    {"heiki_bt.bmp", 120, 432, kHeikiBtRegions, kHeikiBtRegions},
    {"CmtBack.bmp", 520, 196, kCmtBackRegions, kCmtBackRegions}};

// The colours the pictures are drawn in, for the tests' probes.
struct ListColor {
  int red, green, blue;
};
inline constexpr ListColor kRowFace = {0, 51, 0};            // a normal row cell
inline constexpr ListColor kSelectedRowFace = {51, 102, 0};  // a selected row cell
inline constexpr ListColor kTrackFace = {0, 51, 85};         // the scroll track
inline constexpr ListColor kThumbFace = {102, 204, 85};      // the scroll thumb

}  // namespace sample_lists

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateListPictures(const std::string& folder);
