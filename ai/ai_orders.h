// The computer player's order queue, its current order and the state its planners share while
// one country's turn is played.
#pragma once

#include <cstdint>

#include "map/order_context.h"
#include "rules/combat_resolution.h"

// A move onto a transport; the order executor completes it like a move.
constexpr int ORDER_JOIN = 1;
// The current order's command when none is current.
constexpr uint8_t AI_COMMAND_NONE = 255;
constexpr int AI_ORDER_QUEUE_SIZE = 40;
// The turn-over marker once the last phase has run.
constexpr uint8_t AI_TURN_OVER = 255;

struct AiOrder {
  int16_t troop = -1;  // -1 marks a free entry
  uint8_t command = 0;
  uint8_t sub = 0;  // weapon slot of an attack
  uint8_t destination_x = 0;
  uint8_t destination_y = 0;
  int16_t target_troop = -1;  // troop attacked, or the carrier to board
  uint8_t target_x = 0;
  uint8_t target_y = 0;
  uint32_t flag = 0;  // carried along, never read
};

// The order last taken out of the queue and the turn-over marker the driver reads.
struct AiCurrentOrder {
  AiOrder order;
  uint8_t turn_over = 0;
};

// What the planners of one country's turn share.
struct AiPlannerState {
  uint8_t analysed_country = 0;
  int phase = 0;
  bool evaluated = false;
  uint8_t attempts[1200] = {};
  int tried_count = 0;
  uint8_t fuel_check_kind = 0;  // 0 none, else the troop category + 1
  bool requeue_request = false;
  uint16_t spotted[1200] = {};
  // The map's state (MapStateGeneration) and the analysed country of the last count of newly
  // spotted enemies while the computer thought; 0 when there was none since the masks were set.
  uint32_t spotted_map_state = 0;
  uint8_t spotted_analysed = 0;
};

AiPlannerState& GetAiPlannerState();
AiCurrentOrder& GetAiCurrentOrder();
// The queue's entries (packed: the used ones first).
int CountAiOrders();

// Appends an order; 0 when the troop is not the current country's or the queue is full.
int QueueAiOrder(int troop, int command, int sub, int target_troop, int destination_x,
                 int destination_y, int target_x, int target_y, uint32_t flag);
// 0 queue empty, 1 an order is current and ready, 2 the order taken was dropped.
int DequeueAiOrder();
// The hex where the troop should stop on its way to (x, y), written back; bits: 1 another hex,
// 2 in a zone of control, 4 and 8 none found.
int EvaluateMoveTarget(int troop, int* x, int* y, int points);
// With country 0: refreshes every troop's spotted mask and answers 0. Otherwise counts the
// other countries' troops the country's alliance sees now and did not see at the last refresh.
int CountNewlySpottedEnemies(int country);
// One step of the turn's phases; 1 when an order is ready or the turn has just ended.
int RunComputerTurnStep(int country);
// Empties the current order: no troop, no command, places 0.
void ClearAiCurrentOrder();
