// What the tests read of info/explanation_format that the game itself never asks for.
#pragma once

#include "info/explanation_format.h"

namespace explanation {
// The bytes of a whole file: the records in the order given, then the end record, then the texts.
std::vector<uint8_t> BuildFile(const std::vector<Entry>& entries);
}  // namespace explanation
