#include "map/hex_marks.h"

#include "model/map_hex.h"

void ClearHexMarks(int keep) {
  MapHex hex;
  const int size = GetMapSize();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      hex.Attach(y * kMapGridSize + x);
      if (keep == 0) {
        hex.ClearHighlightMark();
        hex.ClearReachMark();
        hex.ClearBoardMark();
      }
      hex.ClearHoverMark();
      hex.ClearCaptureMark();
      hex.ClearSupplyMark();
      hex.ClearAttackMark();
      hex.ClearTargetCode();
      hex.ClearSkillTargetMark();
      hex.ClearBlockedMark();
      hex.ClearMultiTargetMark();
    }
  }
}

// Stand-in until the deployment marks land: no hex is highlighted.
void MarkDeployableHexes() {}
