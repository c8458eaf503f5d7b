#include "campaign/talk_drawing.h"

#include <memory>

#include "campaign/screen_pictures.h"
#include "media/dib_picture.h"

// Stand-in until the talk drawing routines land: the next button as the map-clear report uses it.
void DrawTalkNextButton(win::Hwnd /*window*/, DibPicture* picture, int /*status*/, int pressed) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("Evt2_bt.mbm");
  DrawSprite(picture, 468, 456, sheet.get(), 0, pressed == 0 ? 0 : (pressed == 1 ? 16 : 32), 116, 16, 0);
}
