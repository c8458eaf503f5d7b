#include "ui/tile_pictures.h"

#include <cstdio>

#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "model/commander.h"
#include "model/corps.h"

int DrawFacePicture(win::Hwnd /*window*/, DibPicture* canvas, int corps, int x, int y) {
  Corps c;
  Commander commander;
  if (!c.Attach(corps) || !commander.Attach(c.GetCommander())) return 0;
  const int face = commander.GetFace();
  if (face <= 0 || face > 99) return 0;
  char name[24];
  std::snprintf(name, sizeof name, "Face%02d.bmp", face);
  char path[kPathBytes];
  MakeDataPath(name, path);
  DibPicture picture(path);
  BlitKeyed(canvas, x, y, kFaceTileWidth, kFaceTileHeight, &picture, 0, 0, 0);
  return 1;
}
