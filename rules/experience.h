// Experience and levels: troops and corps rise through levels 1 to 10 by one threshold table.
// Troops gain experience by attacking and by capturing; corps after an operation.
#pragma once

#include <cstdint>

constexpr int kLevelCount = 10;
// The experience needed for levels 1 to 10.
extern const uint16_t LEVEL_THRESHOLDS[kLevelCount];

constexpr int ACTION_CAPTURE = 13;

// The highest level (1 to 10) whose threshold the experience has reached.
int LevelForExperience(uint32_t experience);
// The threshold of the next level for levels 1 to 9; 0 for level 10 (and any other number).
int GetNextLevelThreshold(int level);

// Credits troop T for an action against opponent O: for an attack (kinds 4 to 6), the result's
// low byte is the machines O lost and a non-zero high byte says O was wiped out; a capture (13)
// is worth 50 points. Other actions credit nothing.
void GrantExperience(uint16_t troop, int action, uint16_t opponent, int result);
// Adds the points to the troop and to its country's statistics of the turn; raises its level.
void AddTroopExperience(uint16_t troop, int points);
// Adds the points to the corps; 1 when its level rose.
int AddCorpsExperience(int corps, int points);
