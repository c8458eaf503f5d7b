// The remembered hex size of the map view (settings key HexSize: 1 for small hexes, else 0).
#pragma once

int GetHexSizeSetting();
void SetHexSizeSetting(int value);
