/*
 * Draws text into a picture's bitmap through a memory DC and finds where a long text has to break
 * into rows. RowEnd counts bytes rather than pixels, so its callers pass the end of one row as the
 * start of the next.
 */
#include "campaign/strengthen_text.h"

#include <cstring>

#include "media/dib_picture.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/window_dc.h"
#include "ui/text_on_picture.h"

namespace {
constexpr int kGothicFace = 2;

// The Shift-JIS lead byte ranges.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
}  // namespace

void DrawScreenText(DibPicture* picture, const char* text, win::Rect rect, int color, int height, int bold,
                    uint32_t format) {
  if (picture == nullptr || picture->GetBitmap() == nullptr || text == nullptr) return;
  // A null window gives the screen's DC, which the memory DC is made to match.
  win::WindowDc screen(nullptr);
  gdi::MemoryDc memory(screen.get());
  if (!memory) return;
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  gdi::SetBkMode(memory.get(), gdi::TRANSPARENT);
  gdi::Object font(CreateUiFont(0, height, kGothicFace, bold, 0));
  gdi::Selection font_picked(memory.get(), font.get());
  SelectGamePalette(memory.get());
  gdi::SetTextColor(memory.get(), TextColorOfCode(color));
  gdi::DrawText(memory.get(), text, -1, &rect, format);
}

// With row_bytes 3, a row of two double-byte characters ends at 2, since the second would need
// bytes 2 and 3. A lead byte at the very end of the text counts as one byte. Use a row_bytes of at
// least 2, or a double-byte character returns start and the row makes no progress.
int RowEnd(const char* text, int start, int row_bytes) {
  const int length = static_cast<int>(std::strlen(text));
  int i = start;
  while (i < length) {
    const int width = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
    if (i + width - start > row_bytes) break;
    i += width;
  }
  return i;
}
