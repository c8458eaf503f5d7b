/*
 * Composes one frame of the start screen in the picture and then shows it. The background goes
 * over the picture first; the thumbnail frame, the mark, the plate and finally the connecting line
 * are laid on top of it. Which half of the screen holds the mark decides the frame's place, the
 * row of the mark's sprite and both ends of the line.
 */
#include "campaign/operations/start_screen.h"

#include <memory>

#include "map/hq_thumbnail.h"
#include "media/dib_picture.h"
#include "model/scenario.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kFrameSize = 128;
constexpr int kMarkSize = 40;
constexpr int kPlateWidth = 280;
constexpr int kPlateHeight = 71;
constexpr gdi::ColorRef kLineColor = gdi::Rgb(128, 255, 0);

void DrawLine(DibPicture* picture, win::Point from, win::Point to) {
  if (picture->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(nullptr);
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  gdi::Object pen(gdi::CreatePen(gdi::PS_SOLID, 1, kLineColor));
  gdi::Selection with_pen(memory.get(), pen.get());
  gdi::MoveToEx(memory.get(), from.x, from.y, nullptr);
  gdi::LineTo(memory.get(), to.x, to.y);
}

}  // namespace

void DrawStartScreen(win::Hwnd window, DibPicture* picture, int x0, int y0, int frame) {
  if (picture == nullptr) return;
  std::unique_ptr<DibPicture> background = LoadDataPicture("kaishi1.mbm");
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("kaisi_bt.mbm");
  CopyImageOverClient(window, picture, background.get());
  const MapMark mark = Scenario().GetMapMark();
  // A mark at x = 302 still counts as left (318 < 319) and puts the frame at 400; from 303 on the
  // frame goes to 132.
  const bool left_half = mark.x + 16 < 319;
  const win::Point frame_at = left_half ? win::Point{400, 212} : win::Point{132, 212};
  BlitKeyed(picture, frame_at.x, frame_at.y, kFrameSize, kFrameSize, sheet.get(), 0, 0, 0);
  DrawHqThumbnail(window, frame_at.x + 4, frame_at.y + 4, picture);
  const win::Point line_end = left_half ? win::Point{399, 280} : win::Point{264, 280};
  const int mark_x = frame < 2 ? 132 : 172;
  const int mark_y = left_half ? 40 : 0;
  BlitKeyed(picture, mark.x + 6, mark.y + 70, kMarkSize, kMarkSize, sheet.get(), mark_x, mark_y, 0);
  // The line stops just outside the mark's sprite, which spans mark.x + 6 to mark.x + 45: one
  // column past it on the left half, one before it on the right.
  const win::Point line_start =
      left_half ? win::Point{mark.x + 46, mark.y + 86} : win::Point{mark.x + 5, mark.y + 86};
  if (frame != -1) BlitKeyed(picture, 345, 393, kPlateWidth, kPlateHeight, sheet.get(), 0, 132, 0);
  background.reset();
  sheet.reset();
  DrawLine(picture, line_end, line_start);
  CopyPictureToWindowAt(window, picture, x0, y0);
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}
