#include "info/unit_icon.h"

#include <cstring>
#include <memory>

#include "core/data_paths.h"
#include "media/dib_picture.h"

namespace {

// The sheet as read last, with the path it was read from: a list draws a machine for each of
// its rows at every redraw, and decoding the sheet for each was most of the redraw's time.
struct KeptSheet {
  char path[kPathBytes] = {};
  std::unique_ptr<DibPicture> picture;
};
// No reset (cache): the picture is used only while its file is the same, unchanged.
KeptSheet g_sheet;

DibPicture* UnitIconSheet() {
  char path[kPathBytes];
  MakeDataPath("M_unit.mbm", path);
  if (g_sheet.picture != nullptr && std::strcmp(g_sheet.path, path) == 0 &&
      g_sheet.picture->IsFileUnchanged())
    return g_sheet.picture.get();
  auto sheet = std::make_unique<DibPicture>(path);
  if (!sheet->HasPixels()) {
    g_sheet.picture.reset();
    return nullptr;
  }
  std::memcpy(g_sheet.path, path, sizeof path);
  g_sheet.picture = std::move(sheet);
  return g_sheet.picture.get();
}

}  // namespace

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
  DibPicture* sheet = UnitIconSheet();
  if (sheet == nullptr) return 0;
  // Whole pictures key out black around the little machines.
  return BlitKeyed(destination, x, y, kUnitIconSize, kUnitIconSize, sheet,
                   unit_class * kUnitIconSize, row, 0);
}
