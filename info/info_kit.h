// What every information window, detail dialog and picture notice shares: its pictures (the
// background as loaded and a back buffer of the same size that every drawing goes to first),
// copying the back buffer to the window, texts drawn into it, and dragging by the body.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "media/dib_picture.h"
#include "platform/win/win_types.h"
#include "ui/screen_pictures.h"

using Picture = std::unique_ptr<DibPicture>;

// Text faces and alignments of DrawTextOnPicture.
constexpr int kGothic = 2;  // "ＭＳ ゴシック"
constexpr int kMincho = 3;  // "ＭＳ 明朝"
constexpr uint32_t kLeft = 0;
constexpr uint32_t kCentre = 1;
constexpr uint32_t kRight = 2;

// Pictures of the data folder come from LoadDataPicture and windows paint their invalid area
// from a picture with PaintFromPicture, as the campaign's screens do (ui/screen_pictures.h):
// a missing file gives a picture without pixels, from which copies draw nothing.
// A blank picture of `like`'s size (or of width x height) with the game colour table.
Picture MakeBackBuffer(win::Hwnd window, DibPicture* like);
Picture MakeBlankPicture(win::Hwnd window, int width, int height);
// The background and back buffer of a window: the background loaded, the back buffer made of
// its size with the background copied in (key 0). False, with both left null, when the
// background has no pixels: the window refuses its creation.
bool LoadScreenPictures(win::Hwnd window, const char* name, Picture* background, Picture* back);
// WM_CREATE of a window drawn from one background: LoadScreenPictures, then the window sized to
// the picture without moving. 0, or -1 (the creation refused) without the background.
win::LResult CreateWithPictures(win::Hwnd window, const char* name, Picture* background,
                                Picture* back);

// Copies every pixel of `src` that `dst` has room for to the same place (no key).
void CopyWholePicture(DibPicture* dst, DibPicture* src);
// Copies the w x h area at (sx, sy) of `src` to (dx, dy) of `dst` (no key), where both have it.
void CopyPictureArea(DibPicture* dst, int dx, int dy, int w, int h, DibPicture* src, int sx,
                     int sy);

// Copies the whole picture to the window's client area at (0, 0) at once.
void CopyPictureToClient(win::Hwnd window, DibPicture* picture);
// Invalidates the rectangle (right and bottom exclusive) without erasing and updates at once.
void RedrawArea(win::Hwnd window, int left, int top, int right, int bottom);
void RedrawWhole(win::Hwnd window);

// A text drawn transparently into the picture (DrawTextOnPicture) in `rect`.
void PictureText(win::Hwnd window, DibPicture* picture, const char* text, win::Rect rect, int color,
                 int height, int face, int bold, uint32_t format);
// The same with a number in decimal.
void PictureNumber(win::Hwnd window, DibPicture* picture, long long value, win::Rect rect,
                   int color, int height, int face, int bold, uint32_t format);

// The signed client point of a mouse message, and of a desktop point packed as in WM_NCHITTEST.
win::Point MousePoint(win::LParam lp);
win::Point ClientPointOf(win::Hwnd window, win::LParam screen_lp);
bool Inside(const win::Rect& r, win::Point p);
// WM_NCHITTEST of a window dragged by its body: HTCLIENT inside one of the rectangles (client
// coordinates), HTCAPTION everywhere else.
win::LResult BodyHitTest(win::Hwnd window, win::LParam lp, std::initializer_list<win::Rect> active);

// `text` cut to at most `max_bytes` bytes between whole characters, in `out` (max_bytes + 1).
void CutWholeCharacters(char* out, const char* text, int max_bytes);
// The text without its trailing blanks (ASCII spaces and ideographic spaces), in `out`.
void TrimTrailingBlanks(char* out, size_t out_size, const char* text);
