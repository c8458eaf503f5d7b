// The data-file kind: which kind of file the chosen file is (0 none, 1 a map file, 2 to 4, 7 and
// 8 the base data files, 5 the weapon data, 6 a saved game). A non-zero kind also means that a
// game or an operation is loaded.
#pragma once

#include <cstdint>

void SetDataFileKind(uint8_t kind);
uint8_t GetDataFileKind();
