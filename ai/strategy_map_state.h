// The strategy-map viewer's own tables, shared by its window and its texts.
#pragma once

constexpr int kStrategyLayerCount = 32;   // commands 680 to 711
constexpr int kStrategyColourModes = 10;  // commands 650 to 659

const char* StrategyLayerLabel(int index);
const char* StrategyColourModeLabel(int mode);
