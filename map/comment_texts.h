// The texts of the comment window: the description of a building, the general advice on a troop
// and the attack forecast. The building description is handed out in its static buffer, valid
// until the next description; the advice and the forecast are returned as texts of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Building;

constexpr size_t kCommentTextBytes = 512;   // the window's text and the hover and forecast texts
constexpr size_t kBuildingTextBytes = 260;  // a building description, terminator included

// The description of the building by its kind and its owner as country 1 sees it; the order
// code 13 (the capture order) describes it as if country 1 already owned it. An HQ on a hex the
// current country does not see is described as a city. "  " for a kind above 7.
const char* DescribeBuilding(int building, int order_code);
// The advice on a seen troop: "[weapon・Lvlevel\n]", CR LF and the three explanation lines one
// after another. Every piece goes in whole or cut at a character boundary, so the text never
// passes kCommentTextBytes - 1 bytes.
std::string ComposeTroopAdvice(const char* weapon_name, int level, const char* const lines[3]);
// "相手は［class］nameが n機です。予想される戦果は k機破壊、こちらの損害予測は l機です" of the
// forecast cell of the hex, kills cut to the defender's machines and losses to the attacker's;
// empty when the hex is off the grid, has no forecast or holds no troop.
std::string ComposeAttackForecast(uint16_t hex);
// The building's name (24 bytes in its row, not always terminated there), cut at a whole
// character to fit `size` bytes with its terminator.
void CopyBuildingName(const Building& b, char* out, size_t size);
// Appends `text` to the terminated text in `buffer` of `size` bytes, cutting it at a character
// boundary when it does not fit.
void AppendWithin(char* buffer, size_t size, const char* text);
