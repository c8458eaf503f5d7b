// Where each element the hex painters draw lies in its sheet, at both hex sizes, in the order
// the painters use them. A cell is the top-left corner of a b x b square (b = 2s) unless a size
// is given.
#pragma once

#include <cstdint>

struct SheetCell {
  int16_t x, y;
};

// A mark with its blinking look (shown while the hex's idle counter is 5 to 7 with BlinkEf).
struct BlinkingCell {
  SheetCell normal, blinking;
};

struct HexSheetCells {
  int cell;  // b: 64 at size 32, 32 at size 16
  // `symbols`: terrain symbols from (0, terrain_y) in rows of terrain_per_row.
  int terrain_y, terrain_per_row;
  SheetCell outline, target_mark;
  SheetCell combat_marks;  // in damage[combat_marks_sheet]
  int combat_marks_sheet;
  // `overlays`
  SheetCell fog, reach, blocked;
  // `marks`
  BlinkingCell capture, board, supply;
  BlinkingCell attack_unfavourable, attack_even, attack_other;
  BlinkingCell multi_target;
  SheetCell skill_target;
  BlinkingCell highlight, highlight_turn0;
  // Flashes of kind 3, 4, 5 and 2 (and every other kind): x, then y = flash_y + frame x
  // flash_row_step (size 32: one row per frame; size 16: one row, even frames only).
  int16_t flash_x[4];
  int flash_y, flash_row_step;
  // Sprites and badges.
  int sprite_anim_offset;  // the animation phase column offset
  int badge_w, badge_h, badge_acted_x;
  int strength_x, strength_y, cargo_x, cargo_y;  // badge places in the box
};

inline constexpr HexSheetCells kLargeHexCells = {
    64,
    64,
    8,
    {0, 0},
    {96, 0},
    {256, 64},
    2,
    {0, 0},
    {64, 0},
    {128, 0},
    {{0, 0}, {0, 64}},
    {{64, 0}, {64, 64}},
    {{128, 0}, {128, 64}},
    {{192, 0}, {192, 64}},
    {{256, 0}, {256, 64}},
    {{320, 0}, {320, 64}},
    {{384, 64}, {384, 128}},
    {384, 0},
    {{320, 192}, {320, 256}},
    {{384, 192}, {384, 256}},
    {0, 64, 128, 256},
    128,
    64,
    256,
    12,
    16,
    144,
    24,
    44,
    28,
    4,
};

inline constexpr HexSheetCells kSmallHexCells = {
    32,
    256,
    16,
    {64, 0},
    {160, 0},
    {128, 32},
    3,
    {0, 64},
    {32, 64},
    {64, 64},
    {{32, 0}, {64, 32}},
    {{0, 0}, {64, 32}},
    {{64, 0}, {64, 32}},
    {{96, 0}, {96, 32}},
    {{128, 0}, {128, 32}},
    {{160, 0}, {160, 32}},
    {{160, 64}, {160, 96}},
    {128, 96},
    {{96, 96}, {64, 32}},
    {{0, 128}, {64, 32}},
    {0, 32, 64, 128},
    64,
    0,
    160,
    8,
    12,
    144,
    12,
    22,
    14,
    2,
};

// Size 16 sprite columns by country 0 to 5 (the sheets hold countries 2, 1, 4, 3, 5).
inline constexpr int16_t kSmallSpriteCountryColumn[6] = {0, 32, 0, 96, 64, 128};
// The acted sprites of size 16 lie this far right of the country column.
constexpr int kSmallActedOffset = 320;
// Badge columns: strength 0 to 10, cargo at column 11.
constexpr int kBadgeCargoColumn = 11;
constexpr int kBadgeSmallY = 80;

// The view-level cells of the map rendering.
// The combat flash (kind 1): size 32 `marks` (192, (frame + 2) x 64); size 16 (96, 64).
inline constexpr SheetCell kLargeCombatFlash = {192, 128};
inline constexpr SheetCell kSmallCombatFlash = {96, 64};
// Selection frame, 108 x 84 from `frames` at ((idle div 2) x 108, mode x 84); the hover frame
// on row 252. At size 16 the selection is `marks` ((idle mod 2) x 32, 32).
constexpr int kFrameWidth = 108;
constexpr int kFrameHeight = 84;
constexpr int kHoverFrameRow = 252;
inline constexpr SheetCell kSmallSelection = {0, 32};
