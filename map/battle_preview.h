// The panels of the battle weapon-selection dialog, drawn into its back picture: for each side
// the unit picture with its badges, the country plate, the corps, troop and weapon names, the
// traits, the terrain, the formation of machines with the forecast losses, the value table and
// the weapon rows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/win_types.h"

class CombatRecord;
class DibPicture;

// What the painters read of the dialog: the record, the shown defender slot and the attacker.
struct BattlePreviewState {
  CombatRecord* record = nullptr;
  uint16_t attacker = 0xFFFF;
  uint16_t attacker_hex = 0xFFFF;
  int shown = 0;              // defender slot 0..6
  uint16_t target = 0xFFFF;   // the shown target
  int attacker_slot = 0xFF;   // 0..3, 0xFF none
  int defender_slot = 0xFF;   // the shown target's return fire, 0xFF none
  bool multi_attack = false;  // the multi-attack selection is on
};
BattlePreviewState* GetBattlePreviewState();

// The sheets the painters draw from, loaded by the dialog for its lifetime (null: not drawn).
struct BattleSheets {
  DibPicture* buttons = nullptr;   // "batl_bt1.mbm"
  DibPicture* badges = nullptr;    // "Basicbt1.mbm"
  DibPicture* machines = nullptr;  // "batl_uni.mbm"
  DibPicture* terrain = nullptr;   // "batl_mk1.mbm"
};
void SetBattleSheets(const BattleSheets& sheets);

void DrawBattlePreview(win::Hwnd window, DibPicture* picture, int attacker_slot, int defender_slot);

void DrawTroopBadge(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop);
void DrawCountryPlate(win::Hwnd window, DibPicture* picture, int x, int y, int country);
void DrawCorpsNameLine(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop);
void DrawTroopNameLine(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop);
void DrawWeaponNameLine(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop);
void DrawTroopTraits(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop);
void DrawBattleTerrain(win::Hwnd window, DibPicture* picture, int x, int y, int terrain_class,
                       uint16_t troop);
void DrawFormation(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop, int side);
void DrawBattleValueTable(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop,
                          uint16_t hex, uint16_t opponent, int own_slot, int opponent_slot,
                          int side);
void DrawWeaponSlotList(win::Hwnd window, DibPicture* picture, int x, int y, uint16_t troop,
                        int slot, int side);

// The place (dx, dy) of machine k (0..9) of a side (0 attacker, 1 target) in formation mode
// 0..2; a strength above 10 from a file is clamped to the ten places.
void FormationPlace(int side, int mode, int k, int* dx, int* dy);
// The forecast losses of the side's troop (attacker: the return-fire kills of slots 0 up to the
// shown one; target: its own forecast losses).
int ForecastLosses(int side);
// A value of the table as written ("---" for 0, "%3d" for part 0, "%+3d" otherwise) and its
// colour style (8 for 0, 0 positive, 11 negative).
std::string FormatBattleValue(int value, bool signed_part, int* style);
// The machines the value table shows: strength less the losses (0 when they pass it); the full
// strength when the side's survivors field is 0, none when it is 0xFFFF.
int ShownMachines(int strength, int losses, int survivors);
// The area-attack label of the troop's slot ("" for none).
const char* AreaAttackLabel(uint16_t troop, int slot);
// Why the attacker's arm cannot reach the shown target: 0 it can, 1 out of range, 2 moved and
// unable to fire after moving. The range R used is in *range, the distance in *distance.
int ArmReachProblem(uint16_t attacker, uint16_t attacker_hex, int slot, uint16_t target, int* range,
                    int* distance);
