/*
 * Loads pictures from the data folder, makes blank ones on the game's colour table and copies them
 * to windows under the game palette. LoadScreenPicture joins the first two: a picture without
 * pixels or bitmap is reported and replaced by a blank one of full-screen size. The names already
 * reported are kept until ResetScreenPictures, so a missing file brings up one message box.
 */
#include "campaign/screen_pictures.h"

#include <cstdio>
#include <set>
#include <string>

#include "core/data_paths.h"
#include "media/canvas.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "ui/message_box_dialog.h"

namespace {

// Lower-case names, so that "CLEAR.MBM" after "clear.mbm" counts as the same file.
std::set<std::string> g_reported;

std::string LowerCase(const char* name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// The pointer itself is never null; callers have to ask HasPixels() to learn whether the load
// worked.
std::unique_ptr<DibPicture> LoadDataPicture(const char* name) {
  char path[kPathBytes];
  return std::make_unique<DibPicture>(MakeDataPath(name, path));
}

std::unique_ptr<DibPicture> MakeBlankPicture(win::Hwnd window, int width, int height) {
  auto picture = std::make_unique<DibPicture>(window, width, height, GetGameColorTable());
  if (picture->GetBitmap() == nullptr) return nullptr;
  return picture;
}

// Still null when even the blank picture gets no bitmap.
std::unique_ptr<DibPicture> LoadScreenPicture(win::Hwnd owner, const char* name) {
  std::unique_ptr<DibPicture> picture = LoadDataPicture(name);
  if (picture->HasPixels() && picture->GetBitmap() != nullptr) return picture;
  ReportMissingPicture(owner, name);
  return MakeBlankPicture(owner, kFullScreenWidth, kFullScreenHeight);
}

void ReportMissingPicture(win::Hwnd owner, const char* name) {
  // insert() answers false in .second for a name already in the set, which ends the call before
  // the message box.
  if (name == nullptr || !g_reported.insert(LowerCase(name)).second) return;
  char text[160];
  std::snprintf(text, sizeof text, "画像ファイル %s が見つかりません。", name);
  ShowMessageBox(owner, text);
}

// Picture and window share coordinates, so only the update rectangle is copied. The inner block
// destroys the selection and the memory DC before EndPalettePaint.
void PaintFromPicture(win::Hwnd window, DibPicture* picture) {
  win::PaintStruct ps;
  gdi::Hdc dc = BeginPalettePaint(window, &ps);
  if (dc != nullptr && picture != nullptr && picture->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(dc);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    SelectGamePalette(memory.get());
    const win::Rect& r = ps.rcPaint;
    gdi::BitBlt(dc, r.left, r.top, r.Width(), r.Height(), memory.get(), r.left, r.top, gdi::SRCCOPY);
  }
  EndPalettePaint(window, &ps);
}

// Copies the whole picture straight through a window DC, so it works outside WM_PAINT.
void CopyPictureToWindowAt(win::Hwnd window, DibPicture* picture, int x, int y) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  win::WindowDc dc(window);
  if (!dc) return;
  gdi::MemoryDc memory(dc.get());
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(dc.get());
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc.get(), x, y, picture->GetWidth(), picture->GetHeight(), memory.get(), 0, 0, gdi::SRCCOPY);
}

void ResetScreenPictures() { g_reported.clear(); }
