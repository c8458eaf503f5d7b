/*
 * Passes the portrait request on to DrawFacePicture, argument for argument.
 */
#include "campaign/commander_portrait.h"

#include "ui/tile_pictures.h"

void DrawCommanderPortrait(win::Hwnd window, DibPicture* picture, int corps, int x, int y) {
  DrawFacePicture(window, picture, corps, x, y);
}
