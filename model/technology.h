// Modification technologies: the 1024 rows of block 4 (the data file getpart.prt), each with a
// name, a list kind, a level, up to six modification effect codes, a price addition, an icon and
// a group. Modified weapons carry them (see model/weapon.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one technology row; the rows are a file format.
struct TechnologyRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 24;
  static constexpr size_t kListKind = 24;  // 255 = empty row
  static constexpr size_t kLevel = 25;
  static constexpr size_t kEffectCodes = 26;  // 6 bytes, 255 = none
  static constexpr size_t kPriceAddition = 32;
  static constexpr size_t kIcon = 34;
  static constexpr size_t kGroup = 36;
  static constexpr size_t kSize = 40;
  static constexpr size_t kRows = 1024;
  static constexpr int kEffectPlaces = 6;
};
static_assert(TechnologyRecord::kSize * TechnologyRecord::kRows ==
              kGameBlockSize[BLOCK_TECHNOLOGY]);

// A modification effect code and the text the screens show for it.
struct ModificationEffect {
  uint8_t code;
  const char* text;
};
constexpr int kModificationEffectCount = 110;
extern const ModificationEffect ModificationEffectTable[kModificationEffectCount];
// The text of an effect code, or null for a code the table does not know.
const char* FindModificationEffectText(int code);

class Technology {
 public:
  static constexpr int kNoEffect = 255;
  static constexpr int kLongRangeEffect = 70;  // long-range attack becomes possible

  Technology();

  // Ids 0 to 1023 attach (name copied, text buffer emptied) and answer 1; others answer 0 and
  // leave the handle as it was.
  int Attach(int id);
  int GetId() const { return id_; }

  const char* GetName();
  int GetListKind() const;
  int GetLevel() const;
  // The effect code of place 0 to 5; 255 for any other place.
  int GetEffectCode(int place) const;
  int HasEffect(int code) const;
  int GrantsLongRange() const;
  // 1 when one of the effects changes the arms (their strength, range, ammunition or firing).
  int AffectsArms() const;
  // The text of the n-th effect, counted over the places that hold one; empty when there is none.
  // The text lives in the handle's buffer until the next call.
  const char* GetEffectText(int n);
  int GetPriceAddition() const;
  int GetIcon() const;
  int GetGroup() const;

  // Empties every row (the group bytes keep their values). Returns 1.
  static int ClearAll();

 private:
  uint8_t* row_ = nullptr;
  uint16_t id_ = 0;
  char name_[TechnologyRecord::kNameLen + 1] = {};
  char text_[513] = {};
};
