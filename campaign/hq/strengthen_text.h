// Texts of the strengthening screens drawn into a picture without repainting the window: a page
// of the weapon list writes some thirty texts and repaints once. A picture taken into a drawing
// context is copied in and out whole, so a screen first puts all its pixels and then writes all
// its texts through one batch.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_owned.h"
#include "platform/win/win_types.h"

class DibPicture;

// The texts written into one picture while the batch lives; no pixel of the picture may be
// written directly meanwhile.
class ScreenTextBatch {
 public:
  explicit ScreenTextBatch(DibPicture* picture);
  ScreenTextBatch(const ScreenTextBatch&) = delete;
  ScreenTextBatch& operator=(const ScreenTextBatch&) = delete;
  // `text` in `rect`, MS Gothic of `height` pixels, transparent, in text colour code `color`
  // (TextColorOfCode) with the DrawText `format`.
  void Draw(const char* text, win::Rect rect, int color, int height, int bold, uint32_t format);
  // The context the picture is selected into (null when it could not be made).
  gdi::Hdc dc() const { return ready_ ? memory_.get() : nullptr; }

 private:
  gdi::MemoryDc memory_;
  gdi::Selection picked_;
  bool ready_ = false;
};

// One text in a batch of its own.
void DrawScreenText(DibPicture* picture, const char* text, win::Rect rect, int color, int height,
                    int bold, uint32_t format);
// Where the next row of at most `row_bytes` bytes of `text` ends when it starts at `start`: never
// inside a double-byte character (a lead byte whose second byte would not fit goes to the next
// row). The text's end when it is nearer.
int RowEnd(const char* text, int start, int row_bytes);
