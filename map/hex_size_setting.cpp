#include "map/hex_size_setting.h"

#include "core/settings.h"

// The value lives in the settings block (key HexSize), written back with the settings file.
int GetHexSizeSetting() { return ReadHexSizeField(); }
void SetHexSizeSetting(int value) { WriteHexSizeField(value); }
