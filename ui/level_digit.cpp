#include "ui/level_digit.h"

#include <cstdint>

const char* GetLevelDigitText(int level) {
  static const char* const kDigits[11] = {"０", "１", "２", "３", "４", "５",
                                          "６", "７", "８", "９", "Ａ"};
  const uint8_t index = static_cast<uint8_t>(level);
  // The table has 11 texts; a byte beyond it would read outside the table.
  return index < 11 ? kDigits[index] : "";
}
