#include "info/unit_icon.h"

#include "core/data_paths.h"
#include "media/dib_picture.h"

int UnitIconRow(int country) {
  switch (country) {
    case 1:
    case 7:
      return 0;
    case 2:
      return 20;
    case 4:
      return 40;
    case 3:
      return 60;
    case 5:
      return 80;
    default:
      return -1;
  }
}

int DrawUnitIcon(DibPicture* destination, int x, int y, int unit_class, int country) {
  const int row = UnitIconRow(country);
  if (row < 0 || destination == nullptr) return 0;
  char path[kPathBytes];
  MakeDataPath("M_unit.mbm", path);
  DibPicture sheet(path);
  // Whole pictures key out black around the little machines.
  return BlitKeyed(destination, x, y, kUnitIconSize, kUnitIconSize, &sheet,
                   unit_class * kUnitIconSize, row, 0);
}
