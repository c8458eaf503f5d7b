#include "shell/hex_size_setting.h"

// Stand-in until the settings file lands: keeps the value in memory only.
namespace {
int g_hex_size_setting = 0;
}

int GetHexSizeSetting() { return g_hex_size_setting; }
void SetHexSizeSetting(int value) { g_hex_size_setting = value; }
