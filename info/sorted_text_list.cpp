#include "info/sorted_text_list.h"

#include <algorithm>
#include <cstring>

void SortedTextList::Clear() {
  count_ = 0;
  std::memset(text_, 0, sizeof text_);
  for (int i = 0; i < kCapacity; ++i) {
    value_[i] = -1;
    head_[i] = 0;
    long_[i] = false;
    order_[i] = static_cast<uint16_t>(i);
  }
}

int SortedTextList::Add(int32_t value, const char* text) {
  if (count_ >= kCapacity || text == nullptr) return 0;
  const size_t length = std::strlen(text);
  if (length >= kTextBytes) return 0;
  const int at = count_;
  std::memset(text_[at], 0, kTextBytes);
  std::memcpy(text_[at], text, length);
  value_[at] = value;
  uint64_t head = 0;
  for (int b = 0; b < 8; ++b) head = head << 8 | static_cast<uint8_t>(text_[at][b]);
  head_[at] = head;
  long_[at] = length >= 8;
  order_[count_++] = static_cast<uint16_t>(at);
  return 1;
}

// Texts are kept zero-padded to 64 bytes, so comparing whole fields gives the order of the
// bytes up to the first zero, a prefix first.
bool SortedTextList::Greater(uint16_t a, uint16_t b) const {
  if (head_[a] != head_[b]) return head_[a] > head_[b];
  if (!long_[a] || !long_[b]) return false;
  return std::memcmp(text_[a] + 8, text_[b] + 8, kTextBytes - 8) > 0;
}

void SortedTextList::RankTexts() {
  uint16_t by_text[kCapacity];
  for (int i = 0; i < count_; ++i) by_text[i] = static_cast<uint16_t>(i);
  std::sort(by_text, by_text + count_, [this](uint16_t a, uint16_t b) { return Greater(b, a); });
  uint16_t rank = 0;
  for (int i = 0; i < count_; ++i) {
    if (i > 0 && Greater(by_text[i], by_text[i - 1])) ++rank;
    rank_[by_text[i]] = rank;
  }
}

// The exchanges of the sort as described, made on the order of the entries and decided by the
// texts' ranks, which order as the texts do.
template <bool kDescending>
void SortedTextList::Sort() {
  RankTexts();
  for (int i = 0; i < count_; ++i) {
    uint16_t at_i = order_[i];
    for (int j = i + 1; j < count_; ++j) {
      const uint16_t at_j = order_[j];
      if (kDescending ? rank_[at_j] > rank_[at_i] : rank_[at_i] > rank_[at_j]) {
        order_[i] = at_j;
        order_[j] = at_i;
        at_i = at_j;
      }
    }
  }
}

void SortedTextList::SortAscending() { Sort<false>(); }
void SortedTextList::SortDescending() { Sort<true>(); }

bool SortedTextList::GetEntry(int index, char* text, int32_t* value) const {
  if (index < 0 || index >= kCapacity) return false;
  const int at = index < count_ ? order_[index] : index;
  // Past the count the entries are as cleared: every slot there is still empty.
  if (text != nullptr) std::memcpy(text, text_[at], kTextBytes);
  if (value != nullptr) *value = index < count_ ? value_[at] : -1;
  return true;
}
