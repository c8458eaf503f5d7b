// The settings dialog's positions and the option bytes behind them: positions 0 to 15 are the
// sixteen switches, 16 the display of enemy troops, 25 the wallpaper switch and 26 the
// wallpaper's number; positions 17 to 24 and above 26 hold no option.
#pragma once

#include <cstdint>

constexpr int kSettingPositions = 27;
constexpr uint16_t kNoSetting = 0xFFFF;

// The option byte of position n (0 to 255) as a 16-bit value; 0xFFFF for a position without one.
uint16_t GetSettingByPosition(int n);
// Writes the low byte of the value into the option byte of position n: 1, or 0 (nothing written)
// for a position without one.
int SetSettingByPosition(int n, int value);
