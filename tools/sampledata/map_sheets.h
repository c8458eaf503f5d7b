// The pictures of the tactical map in the sample set: the sheets of symbols, buildings, troop
// sprites, badges, hatches, marks, selection frames, trails, effects and damage, and the
// pieces of the map's framed window. One table per sheet lists every cell the game reads from
// it; the generator draws from these tables, and a test checks that the cells fit their sheets
// and do not overlap.
#pragma once

#include <span>
#include <string>

namespace sample_map {

// `columns` x `rows` cells of w x h from (x, y), `step_x` and `step_y` apart.
struct CellGrid {
  const char* what;
  int x, y, w, h;
  int columns = 1, rows = 1;
  int step_x = 0, step_y = 0;  // 0: the cell's own width or height
};

struct MapSheet {
  const char* file;  // under DATA1
  int width, height;
  std::span<const CellGrid> cells;
};

inline constexpr CellGrid kSymbolCells[] = {
    {"outline, size 32", 0, 0, 64, 64},
    {"outline, size 16", 64, 0, 32, 32},
    {"target mark, size 32", 96, 0, 64, 64},
    {"target mark, size 16", 160, 0, 32, 32},
    {"terrain 0 to 7, size 32", 0, 64, 64, 64, 8, 1},
    {"terrain 8 to 15, size 32", 0, 128, 64, 64, 8, 1},
    {"terrain 16 to 20, size 32", 0, 192, 64, 64, 5, 1},
    {"terrain 0 to 15, size 16", 0, 256, 32, 32, 16, 1},
    {"terrain 16 to 20, size 16", 0, 288, 32, 32, 5, 1},
};
inline constexpr CellGrid kLargeBuildingCells[] = {
    {"kinds 0 to 7 (rows) by owner 0 to 6", 0, 0, 64, 64, 7, 8}};
inline constexpr CellGrid kSmallBuildingCells[] = {
    {"kinds 0 to 7 (rows) by owner 0 to 6", 0, 0, 32, 32, 7, 8}};
inline constexpr CellGrid kLargeTroopCells[] = {
    {"icons (rows) in facings 0 to 3", 0, 0, 64, 64, 4, 10},
    {"the same in the animation phase", 256, 0, 64, 64, 4, 10},
};
inline constexpr CellGrid kSmallTroopCells[] = {
    {"icons (rows) of countries 2, 1, 4, 3, 5", 0, 0, 32, 32, 5, 10},
    {"the same in the animation phase", 160, 0, 32, 32, 5, 10},
    {"the same having acted", 320, 0, 32, 32, 5, 10},
};
inline constexpr CellGrid kTrailCells[] = {
    {"passages 4-10, 1-10, 1-4, 8-20, 2-20", 0, 0, 64, 64, 5, 1},
    {"passages 2-10, 2-8, 4-20, 1-8", 0, 64, 64, 64, 4, 1},
    {"start and end pieces: sides 10, 1, 20 / 2, 8, 4", 0, 128, 64, 64, 3, 2},
};
inline constexpr CellGrid kSeaTrailCells[] = {
    {"passages 4-10, 1-10, 1-4, 8-20, 2-20", 0, 0, 64, 64, 5, 1},
    {"passages 2-10, 2-8, 4-20, 1-8", 0, 64, 64, 64, 4, 1},
    {"end pieces: sides 2, 10", 0, 128, 64, 64, 2, 1},
    {"end pieces: sides 4, 8, 20, 1", 0, 192, 64, 64, 4, 1},
    {"start pieces: sides 10, 1, 20 / 2, 8, 4", 0, 256, 64, 64, 3, 2},
};
inline constexpr CellGrid kBadgeCells[] = {
    {"strength 0 to 10 and cargo, countries 1 to 5", 0, 0, 12, 16, 12, 5},
    {"the same having acted", 144, 0, 12, 16, 12, 5},
    {"small strength 0 to 10 and cargo", 0, 80, 8, 12, 12, 1},
    {"small, having acted", 144, 80, 8, 12, 12, 1},
};
inline constexpr CellGrid kOverlayCells[] = {
    {"fog, reach, blocked, size 32", 0, 0, 64, 64, 3, 1},
    {"fog, reach, blocked, size 16", 0, 64, 32, 32, 3, 1},
};
inline constexpr CellGrid kLargeMarkCells[] = {
    {"capture, board, supply, attack unfavourable, even, other", 0, 0, 64, 64, 6, 1},
    {"skill target", 384, 0, 64, 64},
    {"the same six blinking", 0, 64, 64, 64, 6, 1},
    {"multi-attack target, blinking below", 384, 64, 64, 64, 1, 2},
    {"flash kinds 3, 4, 5, the combat flash, kind 2: frames 0 to 3", 0, 128, 64, 64, 5, 4},
    {"highlight, blinking below", 320, 192, 64, 64, 1, 2},
    {"highlight before the first turn, blinking below", 384, 192, 64, 64, 1, 2},
};
inline constexpr CellGrid kSmallMarkCells[] = {
    {"board, capture, supply, attack unfavourable, even, other", 0, 0, 32, 32, 6, 1},
    {"selection frames", 0, 32, 32, 32, 2, 1},
    {"blink frame of capture, board, supply and highlight", 64, 32, 32, 32},
    {"attack unfavourable, even, other blinking", 96, 32, 32, 32, 3, 1},
    {"flash kinds 3, 4, 5, the combat flash, kind 2", 0, 64, 32, 32, 5, 1},
    {"multi-attack target, blinking below", 160, 64, 32, 32, 1, 2},
    {"highlight", 96, 96, 32, 32},
    {"skill target", 128, 96, 32, 32},
    {"highlight before the first turn", 0, 128, 32, 32},
    {"legend icons of the comment window", 32, 128, 16, 16, 8, 1},
};
inline constexpr CellGrid kFrameCells[] = {
    {"selection frames of modes 0 to 2 (rows) and the hover frame, 4 phases", 0, 0, 108, 84, 4, 4}};
inline constexpr CellGrid kEffectCells[] = {
    {"facings 0 to 3 and the variant, frames 1 to 4", 0, 0, 64, 64, 8, 4}};
inline constexpr CellGrid kDamageCells[] = {{"frames 1 to 8", 0, 0, 64, 64, 4, 2}};
inline constexpr CellGrid kDeathLargeCells[] = {
    {"frames 1 to 8", 0, 0, 64, 64, 4, 2},
    {"combat marks", 256, 64, 64, 64},
};
inline constexpr CellGrid kDeathSmallCells[] = {
    {"frames 1 to 8", 0, 0, 32, 32, 4, 2},
    {"combat marks", 128, 32, 32, 32},
};
inline constexpr CellGrid kTitlePieceCells[] = {
    {"title piece", 0, 0, 192, 20},
    {"filler", 232, 0, 8, 20},
    {"end piece", 241, 0, 8, 20},
    {"left button released, pressed below", 32, 40, 32, 20, 1, 2},
    {"right button released, pressed below", 64, 40, 32, 20, 1, 2},
};
inline constexpr CellGrid kBorderCells[] = {
    {"top, top-right corner, left, right, bottom-left corner, bottom", 32, 0, 32, 32, 6, 1}};
inline constexpr CellGrid kBarCells[] = {{"top bar", 0, 0, 500, 32},
                                         {"bottom bar", 0, 32, 500, 32}};
// Shared with the operation window, which reads the panels 156 x 24 as its country banners and
// its briefing button's looks (normal, pressed, after the click) below them.
inline constexpr CellGrid kPanelCells[] = {{"country panels 1 to 5", 0, 0, 156, 22, 1, 5, 0, 24},
                                           {"operation window button looks", 0, 120, 72, 20, 1, 3}};

// The effect sheets, in the order of the map's effect table.
inline constexpr const char* kEffectFiles[18] = {
    "senki_ef.mbm", "kouki_ef.mbm", "kouhe_ef.mbm", "hoheh_ef.mbm", "sensy_ef.mbm", "jisou_ef.mbm",
    "misai_ef.mbm", "hohes_ef.mbm", "track_ef.mbm", "taiki_ef.mbm", "taimi_ef.mbm", "teisa_ef.mbm",
    "hokyu_ef.mbm", "senka_ef.mbm", "kuhbo_ef.mbm", "herik_ef.mbm", "yorik_ef.mbm", "sensu_ef.mbm"};
// The troop sheets at size 32: three sets and the dimmed set of troops that have acted.
inline constexpr const char* kLargeTroopFiles[8] = {"Uni1_l1.mbm", "Uni1_l2.mbm", "Uni2_l1.mbm",
                                                    "Uni2_l2.mbm", "Uni3_l1.mbm", "Uni3_l2.mbm",
                                                    "Uni4_l1.mbm", "Uni4_l2.mbm"};

inline constexpr MapSheet kSheets[] = {
    {"mapsym.mbm", 512, 320, kSymbolCells},         {"Build_l.mbm", 448, 512, kLargeBuildingCells},
    {"Build_s.mbm", 224, 256, kSmallBuildingCells}, {"Uni1_l1.mbm", 512, 640, kLargeTroopCells},
    {"Uni1_l2.mbm", 512, 640, kLargeTroopCells},    {"Uni2_l1.mbm", 512, 640, kLargeTroopCells},
    {"Uni2_l2.mbm", 512, 640, kLargeTroopCells},    {"Uni3_l1.mbm", 512, 640, kLargeTroopCells},
    {"Uni3_l2.mbm", 512, 640, kLargeTroopCells},    {"Uni4_l1.mbm", 512, 640, kLargeTroopCells},
    {"Uni4_l2.mbm", 512, 640, kLargeTroopCells},    {"Uni_s1.mbm", 480, 320, kSmallTroopCells},
    {"Uni_s2.mbm", 480, 320, kSmallTroopCells},     {"Mov_sora.mbm", 320, 384, kTrailCells},
    {"Mov_riku.mbm", 320, 384, kTrailCells},        {"Mov_fune.mbm", 320, 384, kSeaTrailCells},
    {"Mov_sen.mbm", 320, 384, kTrailCells},         {"U_mark1.mbm", 288, 92, kBadgeCells},
    {"ami_hex.mbm", 192, 96, kOverlayCells},        {"mark_l1.mbm", 448, 384, kLargeMarkCells},
    {"mark_s1.mbm", 192, 160, kSmallMarkCells},     {"mark_l2.mbm", 432, 336, kFrameCells},
    {"senki_ef.mbm", 512, 256, kEffectCells},       {"kouki_ef.mbm", 512, 256, kEffectCells},
    {"kouhe_ef.mbm", 512, 256, kEffectCells},       {"hoheh_ef.mbm", 512, 256, kEffectCells},
    {"sensy_ef.mbm", 512, 256, kEffectCells},       {"jisou_ef.mbm", 512, 256, kEffectCells},
    {"misai_ef.mbm", 512, 256, kEffectCells},       {"hohes_ef.mbm", 512, 256, kEffectCells},
    {"track_ef.mbm", 512, 256, kEffectCells},       {"taiki_ef.mbm", 512, 256, kEffectCells},
    {"taimi_ef.mbm", 512, 256, kEffectCells},       {"teisa_ef.mbm", 512, 256, kEffectCells},
    {"hokyu_ef.mbm", 512, 256, kEffectCells},       {"senka_ef.mbm", 512, 256, kEffectCells},
    {"kuhbo_ef.mbm", 512, 256, kEffectCells},       {"herik_ef.mbm", 512, 256, kEffectCells},
    {"yorik_ef.mbm", 512, 256, kEffectCells},       {"sensu_ef.mbm", 512, 256, kEffectCells},
    {"damage1.mbm", 256, 128, kDamageCells},        {"damage2.mbm", 256, 128, kDamageCells},
    {"death_l.mbm", 320, 128, kDeathLargeCells},    {"death_s.mbm", 160, 64, kDeathSmallCells},
    {"Gamewaku.mbm", 256, 80, kTitlePieceCells},    {"Map_waku.mbm", 224, 32, kBorderCells},
    {"Mapwaku2.mbm", 500, 64, kBarCells},           {"basicbt3.mbm", 156, 180, kPanelCells},
};

// One sheet of the table by its file name, or null.
inline const MapSheet* FindSheet(const std::string& file) {
  for (const MapSheet& sheet : kSheets)
    if (file == sheet.file) return &sheet;
  return nullptr;
}

}  // namespace sample_map

// Writes every sheet of the table under `folder` (the program folder); false after printing.
bool GenerateMapSheets(const std::string& folder);
// Writes "map%03d.bml" and ".bms" of the map now in the game blocks into the map folder (Data7),
// drawn from its own hexes.
bool GenerateMapPictures(const std::string& folder, int stage_code);
