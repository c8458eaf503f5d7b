/*
 * Draws a Shift-JIS string through GDI with a font made for the one call, in a colour looked up by
 * style. A piece length of 0 takes the one-line path, where shadow and emphasis come from drawing
 * the text again at small offsets; a positive one cuts the text into lines limited in bytes,
 * without such extra passes. The context's font, background mode and text colour are put back
 * before it returns.
 */
#include "media/styled_text.h"

#include <cstring>

#include "platform/cp932.h"

namespace {

struct Style {
  gdi::ColorRef main;
  bool doubled;
};

Style StyleOf(int style) {
  switch (style) {
    case 0:
      return {gdi::Rgb(0, 255, 128), false};
    case 1:
      return {gdi::Rgb(0, 255, 128), true};
    case 2:
      return {gdi::Rgb(255, 255, 255), true};
    case 3:
      return {gdi::Rgb(0, 128, 0), true};
    case 4:
      return {gdi::Rgb(255, 255, 255), false};
    case 5:
      return {gdi::Rgb(255, 0, 0), true};
    case 6:
      return {gdi::Rgb(164, 200, 240), true};
    case 7:
      return {gdi::Rgb(255, 255, 255), true};
    case 8:
      return {gdi::Rgb(192, 220, 192), true};
    case 9:
      return {gdi::Rgb(0, 255, 0), true};
    case 10:
      return {gdi::Rgb(0, 0, 0), true};
    case 11:
      return {gdi::Rgb(255, 0, 0), false};
    case 12:
      return {gdi::Rgb(192, 220, 192), false};
    case 13:
      return {gdi::Rgb(255, 255, 0), true};
    case 14:
      return {gdi::Rgb(255, 255, 0), true};
    case 15:
      return {gdi::Rgb(192, 204, 245), false};
    default:
      return {gdi::Rgb(0, 255, 128), true};
  }
}

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The number of bytes of at most `n` that end on a character boundary (at least one character).
int CutAtCharacter(const char* text, int remaining, int n) {
  int pos = 0;
  while (pos < remaining) {
    // A lead byte that is the last byte counts as one, so the cut never runs past the text. With n
    // = 3 and two double-byte characters, pos reaches 2, the next step would give 4, and 2 is
    // returned.
    int len = IsLeadByte(static_cast<uint8_t>(text[pos])) && pos + 1 < remaining ? 2 : 1;
    if (pos + len > n) break;
    pos += len;
  }
  // With n = 1 and a double-byte character in front nothing fits; taking that character whole
  // keeps the caller's loop advancing.
  if (pos == 0) pos = IsLeadByte(static_cast<uint8_t>(text[0])) && remaining > 1 ? 2 : 1;
  return pos;
}

}  // namespace

void DrawStyledText(gdi::Hdc dc, int x, int y, const char* text, int size, int piece_length,
                    int gothic, int style) {
  if (dc == nullptr || text == nullptr) return;
  int old_mode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::ColorRef old_color = gdi::GetTextColor(dc);
  const Style st = StyleOf(style);
  if (style != 2 && style != 15) gdi::SetTextColor(dc, st.main);
  const int length = static_cast<int>(std::strlen(text));
  int weight = piece_length == 0 || style == 0 ? gdi::FW_NORMAL : gdi::FW_BOLD;
  // A negative height asks GDI for the character height, without internal leading.
  gdi::Hfont font = gdi::CreateFont(-size, 0, 0, 0, weight, 0, 0, 0, gdi::SHIFTJIS_CHARSET, 0, 0, 0,
                                    gdi::FIXED_PITCH | (gothic ? gdi::FF_MODERN : gdi::FF_ROMAN),
                                    gothic ? "ＭＳ ゴシック" : "ＭＳ 明朝");
  if (font != nullptr) {
    gdi::Hgdiobj old_font = gdi::SelectObject(dc, font);
    gdi::TextMetric tm;
    gdi::GetTextMetrics(dc, &tm);
    if (piece_length == 0) {
      if (style == 2 || style == 14) {
        gdi::SetTextColor(dc, gdi::Rgb(1, 1, 1));
        gdi::TextOut(dc, x + 3, y, text, length);
        gdi::SetTextColor(dc, style == 2 ? gdi::Rgb(255, 255, 255) : gdi::Rgb(255, 255, 0));
      } else if (style == 15) {
        gdi::SetTextColor(dc, gdi::Rgb(10, 10, 10));
        gdi::TextOut(dc, x + 1, y + 1, text, length);
        gdi::SetTextColor(dc, gdi::Rgb(192, 204, 245));
      }
      gdi::TextOut(dc, x, y, text, length);
      // The weight is normal on this path, so a second pass one pixel to the right is what
      // thickens the strokes.
      if (style != 0 && style != 4 && style != 11 && style != 12 && style != 15)
        gdi::TextOut(dc, x + 1, y, text, length);
    } else if (piece_length > 0) {
      // Lines of at most the piece length in bytes; a double-byte character that would be cut
      // in two moves whole to the next line.
      int pos = 0;
      while (pos < length) {
        int n = CutAtCharacter(text + pos, length - pos, piece_length);
        gdi::TextOut(dc, x, y, text + pos, n);
        pos += n;
        y += tm.tmHeight;
      }
    }
    // GDI must not delete a font that is still selected, so the old one goes back first.
    gdi::SelectObject(dc, old_font);
    gdi::DeleteObject(font);
  }
  gdi::SetBkMode(dc, old_mode);
  gdi::SetTextColor(dc, old_color);
}
