/*
 * Writes text into pictures off screen by holding a picture's bitmap in a memory context for as
 * long as a batch lives. The batch prepares the context once, each Draw brings its own font, and
 * the single-text function wraps one batch. Row splitting stands apart and works on bytes alone.
 */
#include "campaign/hq/strengthen_text.h"

#include <cstring>

#include "media/dib_picture.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "ui/text_on_picture.h"

namespace {
constexpr int kGothicFace = 2;

// The two lead byte ranges of Shift-JIS; 0xA1 to 0xDF between them are single-byte half-width
// katakana.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
}  // namespace

namespace {
gdi::Hbitmap BitmapOf(DibPicture* picture) {
  return picture != nullptr ? picture->GetBitmap() : nullptr;
}
}  // namespace

ScreenTextBatch::ScreenTextBatch(DibPicture* picture)
    : memory_(nullptr),
      picked_(memory_.get(), BitmapOf(picture)),
      ready_(memory_ && BitmapOf(picture) != nullptr) {
  if (!ready_) return;
  gdi::SetBkMode(memory_.get(), gdi::TRANSPARENT);
  SelectGamePalette(memory_.get());
}

void ScreenTextBatch::Draw(const char* text, win::Rect rect, int color, int height, int bold,
                           uint32_t format) {
  if (!ready_ || text == nullptr) return;
  gdi::Object font(CreateUiFont(0, height, kGothicFace, bold, 0));
  // Declared after the font, so it is destroyed first, while the font still exists.
  gdi::Selection font_picked(memory_.get(), font.get());
  gdi::SetTextColor(memory_.get(), TextColorOfCode(color));
  gdi::DrawText(memory_.get(), text, -1, &rect, format);
}

void DrawScreenText(DibPicture* picture, const char* text, win::Rect rect, int color, int height,
                    int bold, uint32_t format) {
  ScreenTextBatch batch(picture);
  batch.Draw(text, rect, color, height, bold, format);
}

int RowEnd(const char* text, int start, int row_bytes) {
  const int length = static_cast<int>(std::strlen(text));
  int i = start;
  while (i < length) {
    // Three double-byte characters with a limit of 5 bytes end at 4, as the third would reach 6. A
    // lead byte that is the text's last byte counts as one, which keeps the index inside the
    // string.
    const int width = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
    if (i + width - start > row_bytes) break;
    i += width;
  }
  return i;
}
