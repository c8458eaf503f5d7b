// Scenario event triggers: the rules announce what happens on the map as numbered triggers; the
// first scenario event that matches fires with its chain of follow-up events, and their messages
// are shown together in the talk dialog. Also the queue of commanders' situation talk.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

enum EventTrigger : int {
  TRIGGER_NONE = 0,
  TRIGGER_ANTI_AIR_ATTACK = 1,
  TRIGGER_ANTI_HELI_ATTACK = 2,
  TRIGGER_GROUND_ATTACK = 3,
  TRIGGER_NAVAL_ATTACK = 4,
  TRIGGER_HQ_CAPTURED = 5,
  TRIGGER_CITY_CAPTURED = 6,
  TRIGGER_RADAR_CAPTURED = 7,
  TRIGGER_AIRPORT_CAPTURED = 8,
  TRIGGER_PORT_CAPTURED = 9,
  TRIGGER_COMMAND_ANNIHILATED = 10,
  TRIGGER_COUNTRY_ELIMINATED = 11,
  TRIGGER_COMMANDER_ON_MAP = 12,
  TRIGGER_COMMANDER_WITH_USER = 13,
  TRIGGER_TURN_START = 14,
  TRIGGER_TURN_END = 15,
  TRIGGER_MAP_WON = 17,
};

// The messages one event run or one situation talk may queue before the terminating entry.
constexpr int kMaxRunMessages = 59;

// Runs the triggers with the frame as owner and the scenario's current turn; 1 when an event
// fired (or a run was cut short by an absent commander), else 0.
int FireEventTrigger(int country, int corps, int other_country, int other_corps, uint16_t hex,
                     int trigger);
int RunEventTriggers(win::Hwnd owner, int turn, int trigger, int country, int corps,
                     int other_country, int other_corps, uint16_t hex);

// Whether the corps counts as present for an event (kind 12 on the map, 13 with the player).
bool EventCommanderCondition(int country, int corps, int kind);
// The effects of an event (corps and weapons are passed + 1, 0 meaning none).
void EventDismissCommander(int country, int corps_plus_one);
void EventScheduleWeapons(int country, int w1, int w2, int w3, int w4);
void EventAssignCommander(int country, int corps_plus_one, int join_kind);

// The situation-talk queue (in the event message table).
void ResetSituationTalk();
// Queues the first unshown talk row of the speaker for the situation; the new queue length, or
// the unchanged one when there is none (or the queue is full).
int QueueSituationTalk(int speaker_corps, int situation);
// Appends the terminating entry and shows the talk dialog.
void ShowSituationTalk();
