#include "campaign/commander_sites.h"

#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"

namespace {
bool IsPlacedAtHq(int corps) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == 1 && b.GetCommanderSlot(0) == corps)
      return true;
  }
  return false;
}
}  // namespace

// Stand-in until the commander placement lands: the sortie is country 1's corps slots, and a
// commander counts as placed when an HQ of country 1 holds his corps.
int ConvertUnmannedHQs() {
  Country country;
  country.Attach(1);
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    const int corps = country.GetCorpsSlot(s);
    if (corps != 255 && !IsPlacedAtHq(corps)) return 0;
  }
  Building b;
  MapHex hex;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != 1 || b.GetCommanderSlot(0) != 255)
      continue;
    b.SetKind(BUILDING_CITY);
    if (hex.AttachPos(b.GetPosition())) hex.SetBuildingKind(BUILDING_CITY);
  }
  return 1;
}
