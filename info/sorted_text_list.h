// The rows of a list window: up to 520 pairs of a value (a troop index, a weapon id) and the
// text it is sorted by (at most 63 bytes), ordered by an exchange sort on the texts' bytes.
#pragma once

#include <cstdint>

class SortedTextList {
 public:
  static constexpr int kCapacity = 520;
  static constexpr int kTextBytes = 64;  // the terminator included

  SortedTextList() { Clear(); }
  // No entry in use; every text empty, every value -1.
  void Clear();
  // Appends the pair: 1, or 0 and no change when 520 entries are in use or the text is longer
  // than 63 bytes.
  int Add(int32_t value, const char* text);
  // Reorder the entries in use by their texts (bytes compared as unsigned values up to the first
  // zero, a prefix first). For each position from the first, the entry there is compared with
  // each later one in turn and the two exchanged when out of order; equal texts stay. The
  // entries themselves stay where they were added: only their order is exchanged.
  void SortAscending();
  void SortDescending();
  // Entry i's text and value (each output optional): true for i in 0 to 519, where an entry past
  // the count reads as (empty text, -1); false for any other index.
  bool GetEntry(int index, char* text, int32_t* value) const;
  int GetCount() const { return count_; }

 private:
  template <bool kDescending>
  void Sort();
  bool Greater(uint16_t a, uint16_t b) const;
  // Each entry in use gets the rank of its text among the texts in use (equal texts, equal
  // ranks), so that the exchanges compare two numbers instead of two texts.
  void RankTexts();

  int count_ = 0;
  char text_[kCapacity][kTextBytes];
  int32_t value_[kCapacity];
  uint64_t
      head_[kCapacity];   // the first 8 bytes of each text, big-endian: most comparisons end here
  bool long_[kCapacity];  // the text is 8 bytes or longer, so equal heads say nothing yet
  uint16_t order_[kCapacity];  // position -> entry
  uint16_t rank_[kCapacity];
};
