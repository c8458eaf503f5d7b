#include "campaign/commander_sites.h"

#include "info/game_message.h"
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

// The first corps of country 1's sortie not placed yet, 255 when every one is.
int NextUnplacedCorps() {
  Country country;
  country.Attach(1);
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    const int corps = country.GetCorpsSlot(s);
    if (corps != 255 && !IsPlacedAtHq(corps)) return corps;
  }
  return 255;
}
}  // namespace

// Stand-in until the commander placement lands: the next corps of country 1's sortie goes into
// the clicked HQ without the commander dialog.
int PlaceCommanderAtSite(win::Hwnd frame, HexInfo hex) {
  if (hex.owner != 1) return 255;
  Building b;
  if (hex.building_index == 255 || !b.Attach(hex.building_index)) {
    ShowGameMessage(frame, -1, "指定された場所は建物として登録されていません。");
    return 255;
  }
  if (b.GetCommanderSlot(0) != 255) {
    ShowGameMessage(frame, -1, "指定された場所は既に軍団長が配置されています。");
    return 255;
  }
  const int corps = NextUnplacedCorps();
  if (corps == 255) return 2;
  b.SetCommanderSlot(0, corps);
  return NextUnplacedCorps() == 255 ? 2 : 1;
}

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
