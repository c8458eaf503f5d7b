// Situation talk: the 300 rows of block 22 (the data file SPCIVT.PRM), what a commander says when
// a special skill is ordered, a combat is won or lost, or a building is captured.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one row; the rows are a file format.
struct SituationTalkRecord {
  static constexpr size_t kSpeaker = 0;  // corps + 1; 0 = unused row
  static constexpr size_t kSituation = 2;
  static constexpr size_t kText = 4;
  static constexpr size_t kTextLen = 256;
  static constexpr size_t kPicture = 260;
  static constexpr size_t kSize = 262;
  static constexpr size_t kRows = 300;
};
static_assert(SituationTalkRecord::kSize * SituationTalkRecord::kRows ==
              kGameBlockSize[BLOCK_SITUATION_TALK]);

// Situation codes beyond the skill ids 0 to 199.
constexpr int SITUATION_COMBAT_WON = 250;
constexpr int SITUATION_COMBAT_LOST = 251;
constexpr int SITUATION_CAPTURE = 252;

class SituationTalk {
 public:
  SituationTalk();

  // Rows below 300 attach and answer 1; others answer 0 and leave the handle as it was.
  int Attach(int row);
  int GetCommander() const;
  int GetSituation() const;
  // The text without its trailing blanks, terminated, in the handle's buffer.
  const char* GetText();
  int GetPicture() const;

 private:
  uint8_t* row_ = nullptr;
  char text_[SituationTalkRecord::kTextLen + 1] = {};
};
