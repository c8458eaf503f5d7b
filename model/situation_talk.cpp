/*
 * Gives access to one situation-talk row at a time, starting at row 0, with the getters reading
 * whichever row Attach last accepted.
 */
#include "model/situation_talk.h"

#include <cstring>

#include "core/field.h"

using namespace model;

namespace {

uint8_t* TalkRow(int n) {
  uint8_t* block = GetSituationTalkBlock();
  return block ? block + static_cast<size_t>(n) * SituationTalkRecord::kSize : nullptr;
}

}  // namespace

SituationTalk::SituationTalk() { row_ = TalkRow(0); }

int SituationTalk::Attach(int row) {
  if (row < 0 || row >= static_cast<int>(SituationTalkRecord::kRows)) return 0;
  uint8_t* r = TalkRow(row);
  if (r == nullptr) return 0;
  row_ = r;
  return 1;
}

// Returned as stored, corps + 1; 0 means an unused row or no block.
int SituationTalk::GetCommander() const {
  return row_ ? GetU16(row_, SituationTalkRecord::kSpeaker) : 0;
}
int SituationTalk::GetSituation() const {
  return row_ ? GetU16(row_, SituationTalkRecord::kSituation) : 0;
}
int SituationTalk::GetPicture() const {
  return row_ ? GetU16(row_, SituationTalkRecord::kPicture) : 0;
}

const char* SituationTalk::GetText() {
  text_[0] = '\0';
  if (row_ == nullptr) return text_;
  CopyText(row_, SituationTalkRecord::kText, SituationTalkRecord::kTextLen, text_);
  // Cuts blanks from the end only: "A B  " becomes "A B", and a text of blanks becomes empty.
  for (size_t n = std::strlen(text_); n > 0 && text_[n - 1] == ' '; --n) text_[n - 1] = '\0';
  return text_;
}
