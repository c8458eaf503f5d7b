// The one record of the troop being ordered on the map, shared by the player's clicks and the
// computer player, and the order executor that turns every click and every computer order into
// a selection, a target, a move, an attack, a boarding, a capture or a confirmation. The move
// itself is in move_animation.h, the marks in order_marks.h, the end of an order in
// order_completion.h.
#pragma once

#include <cstdint>

#include "map/order_code.h"
#include "rules/combat_resolution.h"
#include "rules/hex_info.h"

enum OrderState : int {
  ORDER_IDLE = 0,
  ORDER_SELECTED = 1,
  ORDER_TARGETED = 2,
  ORDER_MOVING = 3,
  ORDER_COMBAT = 4,
  ORDER_ENEMY_RANGE = 5,
};

// Order codes besides the attacks (rules/combat_resolution.h) and the end of the map
// (map/order_code.h). Other values complete the order without further effect.
constexpr int ORDER_MOVE = 0;
constexpr int ORDER_BOARD = 2;
constexpr int ORDER_CAPTURE = 13;
constexpr int ORDER_CANCEL = 15;
constexpr int ORDER_FINISH = ORDER_CANCEL;
constexpr int ORDER_AMBUSHED = 16;

// Places are x, y bytes; 255 none.
struct OrderPlace {
  uint8_t x = 255, y = 255;
  uint16_t Packed() const { return static_cast<uint16_t>(x | (y << 8)); }
  bool operator==(const OrderPlace&) const = default;
};
inline OrderPlace PlaceOf(uint16_t packed) {
  return OrderPlace{static_cast<uint8_t>(packed & 0xFF), static_cast<uint8_t>(packed >> 8)};
}

struct OrderContext {
  uint32_t troop = 0xFFFF;  // the selected troop; 0xFFFF none
  uint8_t troopCountry = 6;
  OrderPlace startPlace;    // where the troop stood when it was selected
  OrderPlace currentPlace;  // where it stands now: the origin of its marks
  OrderPlace targetPlace;   // the hex the order aims at
  int32_t orderState = ORDER_IDLE;
  int32_t orderCode = ORDER_MOVE;
  uint32_t targetTroop = 0xFFFF;  // a carrier, an attacked troop, an ambusher
  uint8_t targetCountry = 6;
  OrderPlace attackPlace;  // the hex of the target troop
};

// The multi-attack lists: only entries 0 and 1 are ever filled.
constexpr int kMultiAttackEntries = 6;
struct MultiAttackState {
  uint16_t troops[kMultiAttackEntries];  // 0xFFFF empty
  uint16_t hexes[kMultiAttackEntries];   // x low byte, y high byte; 0xFFFF (255, 255) empty
  int32_t selecting;                     // 1 while at least one target is chosen
  uint8_t pendingSlot;                   // the weapon slot of the multi-attack, 0xFF none
};

// The record itself (the order executor and the map read and write it).
OrderContext* GetOrderContext();
// Empties the record: troop and target troop 0xFFFF, countries 6, places 255, ORDER_IDLE,
// ORDER_MOVE, route length 0, pending-order flag 0.
void ResetOrderContext();
// The order state of the context.
int GetOrderState();
// True while a troop is selected.
bool HasSelectedTroop();

MultiAttackState* GetMultiAttackState();
// All six entries empty, the selection flag 0 and no pending slot.
void EmptyMultiAttack();
// Filled entries among entries 0 and 1.
int CountMultiAttackTargets();

// The saved contents of the start place (taken at the selection) and of the current place
// (taken at every step of a move): what the hexes showed before the moving troop was drawn on
// them. With the re-read flag the record is first read again from the map. Answers `out`.
HexInfo* GetStartHexInfo(int reread, HexInfo* out);
HexInfo* GetCurrentHexInfo(int reread, HexInfo* out);
// The steps of the route being animated; at completion the movement the order spent.
int32_t GetRouteLength();
void SetRouteLength(int32_t length);
// 1 while the range of an enemy troop is shown.
int IsEnemyRangeShown();
void SetEnemyRangeShown(int shown);
// The context, the multi-attack lists, the saved hexes and the enemy-range flag as at start
// (tests between cases; ResetOrderContext leaves the saved hexes until the next selection).
void ResetOrderRecords();

// The entry for every click and every computer order: the place (x low byte, y high byte) and
// the troop taken as clicked. 1 when the click was used.
int ExecuteOrder(uint16_t place, uint16_t troop);
// The stages of ExecuteOrder: the start of a move, the execution of the target.
bool TryStartMove(uint16_t place, uint16_t troop);
bool ExecuteTargetOrder(uint16_t place, uint16_t troop);
// The right click: cancels a pending special skill, confirms or drops a multi-attack, or
// cancels or takes back the order. The result of the action taken.
int CancelOrder();
// Shows the marks of the selected troop again; 0 when no troop is selected.
int ShowSelectedRange();
// Shows the movement range of the enemy troop on the hex while the left button is held; 1 when
// shown.
int ShowEnemyRange(uint16_t place);
// Ends that display.
void EndEnemyRange();
// Adds or removes a multi-attack target of the attacker and asks for confirmation; 1 to attack
// now.
int ConfirmMultiAttack(uint16_t attacker, uint16_t target, uint16_t target_place);
// Writes the record's troop, troop weapon and troop country into the hex of the place and
// repaints it; with follow the view follows the hex.
void PutTroopOnHexAndRedraw(uint16_t place, const HexInfo& record, int follow);
