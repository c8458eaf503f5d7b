/*
 * Brings pictures from the data folder to the screen by way of a working picture in memory.
 * LoadFullScreenPictures gets a background through LoadScreenPicture, with a blank 640 x 480
 * picture as the substitute, and a blank working picture of the same size. Sprites, restored areas
 * and text are then drawn into the working picture, which changes nothing on screen until
 * PaintFromPicture, ShowPictureRect or CopyPictureToWindowAt copies it to the window. The one
 * state kept between calls is g_reported, which stops ReportMissingPicture from naming the same
 * file twice until ResetScreenPictures empties it.
 */
#include "ui/screen_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "ui/message_box_dialog.h"

namespace {

std::set<std::string> g_reported;  // the missing pictures named so far, in lower case

// Only the ASCII letters A to Z change, whatever the locale. The name must not be null, so
// ReportMissingPicture tests for that first.
std::string LowerCase(const char* name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Uses the same coordinates in the picture and the window, so one rectangle serves as source and
// target. The rectangle is cut to the picture first: (600, 400, 700, 500) on a 640 x 480 picture
// becomes (600, 400, 640, 480), a copy of 40 x 80. One that lies wholly outside ends with its
// right at or before its left, or its bottom at or above its top, and is dropped as empty.
void CopyArea(gdi::Hdc dc, DibPicture* picture, win::Rect r) {
  if (dc == nullptr || picture == nullptr || picture->GetBitmap() == nullptr) return;
  if (r.right > picture->GetWidth()) r.right = picture->GetWidth();
  if (r.bottom > picture->GetHeight()) r.bottom = picture->GetHeight();
  if (r.left < 0) r.left = 0;
  if (r.top < 0) r.top = 0;
  if (r.IsEmpty()) return;
  gdi::MemoryDc memory(dc);
  if (!memory) return;
  // Declared after the memory context, so it is destroyed before it.
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(dc);
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory.get(), r.left, r.top,
              gdi::SRCCOPY);
}

}  // namespace

// The result is never null, even for a file that cannot be read; callers test HasPixels instead.
std::unique_ptr<DibPicture> LoadDataPicture(const char* name) {
  char path[kPathBytes];
  MakeDataPath(name, path);
  return std::make_unique<DibPicture>(path);
}

// Does not look at g_reported, unlike ReportMissingPicture, and returns the empty picture for
// ScreenSizeOf to handle.
std::unique_ptr<DibPicture> LoadScreenBackground(win::Hwnd screen, const char* name) {
  std::unique_ptr<DibPicture> picture = LoadDataPicture(name);
  if (!picture->HasPixels()) {
    char text[kMessageBoxTextBytes + 1];
    std::snprintf(text, sizeof text, "%s が読めません。", name);
    ShowMessageBox(screen, text);
  }
  return picture;
}

win::Size ScreenSizeOf(DibPicture* background, win::Size fallback) {
  if (background == nullptr || !background->HasPixels()) return fallback;
  return {background->GetWidth(), background->GetHeight()};
}

std::unique_ptr<DibPicture> MakeScreenPicture(win::Hwnd window, int width, int height) {
  return MakePictureLike(window, width, height, nullptr);
}

std::unique_ptr<DibPicture> MakePictureLike(win::Hwnd window, int width, int height,
                                            DibPicture* colors_from) {
  gdi::RgbQuad colors[256];
  const gdi::RgbQuad* table = GetGameColorTable();
  // A full set of 256 colours is required; with fewer, the game colours are used rather than a
  // partly filled table.
  if (colors_from != nullptr && colors_from->HasPixels() &&
      colors_from->GetColors(0, 256, colors) == 256)
    table = colors;
  auto picture = std::make_unique<DibPicture>(window, width, height, table);
  if (picture->GetBitmap() == nullptr || picture->GetBits() == nullptr) return nullptr;
  // Clears row by row through GetPixelAddress, one byte a pixel, so nothing is assumed here about
  // how the rows follow each other in memory.
  for (int y = 0; y < height; ++y)
    std::memset(picture->GetPixelAddress(0, y), 0, static_cast<size_t>(width));
  return picture;
}

void PaintFromPicture(win::Hwnd window, DibPicture* picture) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(window, &ps);
  CopyArea(dc, picture, ps.rcPaint);
  win::EndPaint(window, &ps);
}

void ShowPictureRect(win::Hwnd window, DibPicture* picture, const win::Rect& rect) {
  win::WindowDc dc(window);
  CopyArea(dc.get(), picture, rect);
}

// UpdateWindow makes the window paint before this returns, so the picture must already hold its
// new contents. The background is not erased first.
void RepaintArea(win::Hwnd window, int x, int y, int width, int height) {
  const win::Rect r{x, y, x + width, y + height};
  win::InvalidateRect(window, &r, false);
  win::UpdateWindow(window);
}

void DrawTextIntoPicture(DibPicture* picture, int x, int y, const char* text, int size, int gothic,
                         int style) {
  if (picture == nullptr || picture->GetBitmap() == nullptr || text == nullptr || *text == '\0')
    return;
  gdi::MemoryDc memory(nullptr);
  if (!memory) return;
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  DrawStyledText(memory.get(), x, y, text, size, 0, gothic, style);
}

void DrawSprite(DibPicture* picture, int x, int y, DibPicture* sheet, int sx, int sy, int w, int h,
                int key) {
  if (picture == nullptr || sheet == nullptr || !sheet->HasPixels()) return;
  BlitKeyed(picture, x, y, w, h, sheet, sx, sy, key);
}

// Pixels of colour `key` in `from` are skipped, so whatever was drawn over them in `to` stays.
void RestoreFrom(DibPicture* to, DibPicture* from, int x, int y, int w, int h, int key) {
  DrawSprite(to, x, y, from, x, y, w, h, key);
}

std::unique_ptr<DibPicture> LoadScreenPicture(win::Hwnd owner, const char* name) {
  std::unique_ptr<DibPicture> picture = LoadDataPicture(name);
  // The bitmap is tested as well as the pixels, because the copies to a window give up without
  // one.
  if (picture->HasPixels() && picture->GetBitmap() != nullptr) return picture;
  ReportMissingPicture(owner, name);
  return MakeScreenPicture(owner, kFullScreenWidth, kFullScreenHeight);
}

bool LoadFullScreenPictures(win::Hwnd screen, const char* name,
                            std::unique_ptr<DibPicture>* background,
                            std::unique_ptr<DibPicture>* working) {
  *background = LoadScreenPicture(screen, name);
  // On this return `working` is left as the caller had it. If the second picture fails instead,
  // `background` already holds the new one.
  if (!*background) return false;
  *working = MakeScreenPicture(screen, (*background)->GetWidth(), (*background)->GetHeight());
  return *working != nullptr;
}

void CentreOnDesktop(win::Hwnd window, win::Size size) {
  const win::Size desktop = win::GetDesktopSize();
  // A 640 x 480 window on a 1024 x 768 desktop goes to (192, 144). A window wider than the desktop
  // would get a negative left, which becomes 0.
  win::MoveWindow(window, std::max(0, (desktop.cx - size.cx) / 2),
                  std::max(0, (desktop.cy - size.cy) / 2), size.cx, size.cy, false);
}

void ReportMissingPicture(win::Hwnd owner, const char* name) {
  // The set refuses a name it already holds, and "A.bmp" and "a.bmp" count as one. The name goes
  // in before the box opens, so a call made while the box is up returns at once.
  if (name == nullptr || !g_reported.insert(LowerCase(name)).second) return;
  char text[kMessageBoxTextBytes + 1];
  std::snprintf(text, sizeof text, "%s が読めません。", name);
  ShowMessageBox(owner, text);
}

// Here x and y are the place in the window; the copy starts at the picture's own corner, unlike in
// CopyArea.
void CopyPictureToWindowAt(win::Hwnd window, DibPicture* picture, int x, int y) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  win::WindowDc dc(window);
  if (!dc) return;
  gdi::MemoryDc memory(dc.get());
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(dc.get());
  SelectGamePalette(memory.get());
  gdi::BitBlt(dc.get(), x, y, picture->GetWidth(), picture->GetHeight(), memory.get(), 0, 0,
              gdi::SRCCOPY);
}

void ResetScreenPictures() { g_reported.clear(); }

namespace {
const StateReset kUiScreenPicturesReset(ResetStage::kAreas, ResetScreenPictures);
}  // namespace
