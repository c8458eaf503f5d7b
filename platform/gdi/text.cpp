// Fonts as drawing objects, and CP932 text: TextOut, DrawText, extents and metrics.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/gdi/color_match.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster.h"

namespace gdi {

using detail::DcState;
using detail::FindDc;
using detail::FindDcState;
using detail::FindObject;
using detail::FontFace;
using detail::GdiObject;
using detail::ObjectKind;

namespace {

// The face of the DC's font, loaded on first use (the stock font is the plain Gothic face).
FontFace* FaceOf(const DcState& dc) {
  GdiObject* font = FindObject(dc.font, ObjectKind::kFont);
  if (font == nullptr) return nullptr;
  // The face is cached on the font object, not on the DC, so DCs that select the same font share
  // it. The pointer returned below is borrowed from that object. If loading fails, the cache stays
  // empty and the next call tries again.
  if (!font->face) font->face = detail::LoadFace(font->log_font);
  return font->face.get();
}

// Sums the advances of the decoded characters, with no kerning between pairs; empty text gives 0.
// DrawLine moves its pen by the same advances, so a width measured here is the width the line
// takes when drawn.
int32_t Advance(FontFace& face, std::string_view text) {
  int32_t width = 0;
  while (!text.empty()) {
    char32_t code = 0;
    size_t n = plat::DecodeCp932Char(text, &code);
    width += face.GetGlyph(code).advance;
    text.remove_prefix(n);
  }
  return width;
}

// The inked pixels of one glyph row (mask bytes not 0) written as `ink` into row y from x on,
// in a loop made for the surface's format: the switch on the format is taken once a row, not
// once a pixel.
template <typename Pixel>
void InkRow(uint8_t* row, int32_t x, const uint8_t* mask, int32_t n, Pixel ink) {
  // x is a pixel index, which the cast turns into a step of the pixel's own size. Nothing is
  // checked against the row's ends here: the caller must pass a span already clipped to the
  // surface.
  Pixel* out = reinterpret_cast<Pixel*>(row) + x;
  for (int32_t i = 0; i < n; ++i)
    if (mask[i] != 0) out[i] = ink;
}

void InkGlyphRow(Surface& target, int32_t y, int32_t x, const uint8_t* mask, int32_t n,
                 uint32_t ink) {
  uint8_t* row = target.Row(y);
  switch (target.format()) {
    case PixelFormat::kIndexed8:
      InkRow<uint8_t>(row, x, mask, n, static_cast<uint8_t>(ink));
      return;
    case PixelFormat::kXrgb32:
      InkRow<uint32_t>(row, x, mask, n, ink & 0xFFFFFF);
      // The mask keeps the unused fourth byte of the pixel at zero.
      return;
    default:
      // The packed formats (bits, 5-6-5 words, 3-byte pixels) keep the pixel writer.
      for (int32_t i = 0; i < n; ++i)
        if (mask[i] != 0) detail::WriteValue(target, x + i, y, ink);
      return;
  }
}

// Draws a line of text with the top left of its cell at logical (x, y); returns its width.
int32_t DrawLine(DcState& dc, FontFace& face, int32_t x, int32_t y, std::string_view text) {
  Surface& target = *dc.target;
  // The width is measured before anything is drawn because the opaque background has to lie under
  // the whole line. Filling it glyph by glyph would paint over parts of a neighbour that reach
  // outside their own cell.
  int32_t width = Advance(face, text);
  if (dc.bk_mode == OPAQUE) {
    detail::FillLogicalRect(dc, Rect{x, y, x + width, y + face.metric.tmHeight},
                            detail::ColorToValue(target, dc.bk_color));
  }
  uint32_t ink = detail::ColorToValue(target, dc.text_color);
  // From here on positions are in target coordinates, as the clip rectangles are. The background
  // fill above was still given logical ones, without the origin added.
  int32_t pen_x = x + dc.origin.x;
  int32_t baseline = y + dc.origin.y + face.metric.tmAscent;
  while (!text.empty()) {
    char32_t code = 0;
    size_t n = plat::DecodeCp932Char(text, &code);
    text.remove_prefix(n);
    const detail::Glyph& g = face.GetGlyph(code);
    // The glyph's top is its distance up from the baseline. With the pen at 100, the baseline at
    // 50, left 1, top 10, width 6 and 10 rows, the box runs from (101, 40) to (107, 50).
    Rect box{pen_x + g.left, baseline - g.top, pen_x + g.left + g.width, baseline - g.top + g.rows};
    pen_x += g.advance;
    for (const Rect& clip : dc.clip) {
      Rect part = Intersect(box, clip);
      if (part.IsEmpty()) continue;
      for (int32_t Y = part.top; Y < part.bottom; ++Y) {
        // The mask holds one byte per pixel in rows of g.width bytes. Rows and columns that the
        // clip cuts off are skipped in the source as well, so a partly hidden glyph shows its
        // correct part and is not shifted.
        const uint8_t* src = g.pixels.data() + static_cast<size_t>((Y - box.top) * g.width);
        InkGlyphRow(target, Y, part.left, src + (part.left - box.left), part.right - part.left,
                    ink);
      }
    }
  }
  return width;
}

// Without DT_NOPREFIX a single '&' marks the next character and is not drawn; "&&" is one '&'.
std::string RemovePrefixes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    size_t n = plat::DecodeCp932Char(text.substr(i), &code);
    // "&File" becomes "File" and "A && B" becomes "A & B". A lone '&' at the very end is dropped
    // too, since there is no next character to mark.
    if (n == 1 && text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        i += 2;
      } else {
        i += 1;
      }
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string ExpandTabs(std::string_view text, FontFace& face) {
  // Tab stops every eight average characters, measured from the line's start.
  int32_t stop = std::max(1, 8 * face.metric.tmAveCharWidth);
  // Both this and the tab stop are at least 1: a stop of 0 would divide by zero below, and a space
  // of 0 would keep the padding loop from ever ending.
  int32_t space = std::max(1, face.GetGlyph(U' ').advance);
  std::string out;
  int32_t width = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    size_t n = plat::DecodeCp932Char(text.substr(i), &code);
    if (code == U'\t') {
      // A tab moves on to the next stop even when the text already stands on one. With stops every
      // 64 pixels and spaces of 8, a width of 24 gets five spaces, and a width of 64 gets eight.
      // If the space width does not divide the gap, the padding runs slightly past the stop.
      int32_t next = (width / stop + 1) * stop;
      while (width < next) {
        out += ' ';
        width += space;
      }
    } else if (code == U'\n') {
      out += '\n';
      width = 0;
    } else {
      out.append(text.substr(i, n));
      width += face.GetGlyph(code).advance;
    }
    i += n;
  }
  return out;
}

// Breaks a paragraph into lines no wider than `limit` where it can: after spaces and on either
// side of a double-byte character, never inside one. A word longer than the line is kept whole.
void WrapParagraph(FontFace& face, std::string_view text, int32_t limit,
                   std::vector<std::string_view>& lines) {
  // Each pass of the outer loop produces one line and remembers the latest place where it could be
  // broken. With a limit of 40 and characters 8 wide, "abc defg" reaches 40 after the 'd'; the 'e'
  // would make 48, so the line ends at the space as "abc" and the next starts at "defg".
  size_t start = 0;
  while (start < text.size()) {
    int32_t width = 0;
    size_t i = start;
    size_t last_break = std::string_view::npos;  // end of the line if broken here
    size_t resume = 0;                           // where the next line starts then
    bool overflow = false;
    size_t end = text.size();
    size_t next = text.size();
    while (i < text.size()) {
      char32_t code = 0;
      size_t n = plat::DecodeCp932Char(text.substr(i), &code);
      bool double_byte = n == 2;
      // A double-byte character allows a break in front of it. This is noted before its width is
      // tested, so a character that does not fit moves to the next line whole.
      if (double_byte && i > start) {
        last_break = i;
        resume = i;
        if (overflow) break;
      }
      int32_t advance = face.GetGlyph(code).advance;
      // A space is never tested against the limit, so it may hang over the edge without forcing a
      // break. The next line would start after the entire run of spaces.
      if (code == U' ') {
        size_t after = i + 1;
        while (after < text.size() && text[after] == ' ') ++after;
        last_break = i;
        resume = after;
        if (overflow) break;
        width += advance;
        i += n;
        continue;
      }
      // The first character of a line is accepted whatever its width; otherwise a very small limit
      // would never make progress. If there is no break place yet, the scan goes on with overflow
      // set and stops at the first one it meets, which keeps a long word in one piece.
      if (width + advance > limit && i > start) {
        overflow = true;
        if (last_break != std::string_view::npos && last_break > start) break;
      }
      width += advance;
      i += n;
      if (double_byte) {
        last_break = i;
        resume = i;
      }
    }
    // Requiring last_break to lie beyond start rules out an empty line when the text begins with a
    // space. If the scan reached the end of the text, all that remains becomes the last line.
    if (overflow && last_break != std::string_view::npos && last_break > start && i < text.size()) {
      end = last_break;
      next = resume;
    } else {
      end = text.size();
      next = text.size();
    }
    // Spaces at the end of a broken line do not count.
    std::string_view line = text.substr(start, end - start);
    lines.push_back(line);
    start = next;
    while (start < text.size() && text[start] == ' ' && next != text.size()) ++start;
  }
  // An empty paragraph still yields one empty line, so blank lines in the text keep their height.
  if (text.empty()) lines.push_back(text);
}

// One of the DC's colours (text or background), and setting it to `color` (red, green and blue
// only) answering the one before; CLR_INVALID for an unknown DC.
ColorRef GetDcColor(Hdc dc, ColorRef DcState::*which) {
  DcState* d = FindDcState(dc);
  return d == nullptr ? CLR_INVALID : d->*which;
}

ColorRef SetDcColor(Hdc dc, ColorRef DcState::*which, ColorRef color) {
  DcState* d = FindDcState(dc);
  if (d == nullptr) return CLR_INVALID;
  ColorRef previous = d->*which;
  // Only the three colour bytes are stored, so 0x02FF8040 is kept as 0x00FF8040 and a later get
  // returns it without the top byte.
  d->*which = color & 0xFFFFFF;
  return previous;
}

}  // namespace

void SetFaceName(LogFont& font, std::string_view cp932_name) {
  // The limit leaves one byte for the terminator. Clearing the whole field before the copy
  // supplies that terminator and removes the rest of a longer earlier name.
  size_t n = plat::Cp932CutLength(cp932_name, sizeof(font.face_name) - 1);
  std::memset(font.face_name, 0, sizeof(font.face_name));
  std::memcpy(font.face_name, cp932_name.data(), n);
}

std::string FontFileForFace(std::string_view cp932_face) { return detail::FontFileFor(cp932_face); }

std::vector<std::string> MissingGameFonts() { return detail::MissingFamilies(); }

std::string MissingGameFontsMessage(const std::vector<std::string>& families) {
  std::string names;
  for (const std::string& family : families) names += (names.empty() ? "" : ", ") + family;
  const std::string paragraphs[] = {
      "The Japanese fonts this game draws its texts with are not installed (" + names +
          "): every text of the game stays blank without them.",
      "Install the Debian packages fonts-ipafont-gothic and fonts-ipafont-mincho (as root: apt "
      "install fonts-ipafont-gothic fonts-ipafont-mincho), then start the game again."};
  // Lines of at most 64 characters, broken between words: the desktop's box does not wrap them.
  constexpr size_t kColumns = 64;
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    if (!text.empty()) text += "\n\n";
    size_t line = 0;
    size_t at = 0;
    while (at < paragraph.size()) {
      size_t end = paragraph.find(' ', at);
      if (end == std::string::npos) end = paragraph.size();
      const size_t word = end - at;
      // The 1 is the space that would join the word to the line. After 60 characters a word of 3
      // still fits, making 64, while a word of 4 starts a new line. A word longer than 64 stands
      // uncut on a line of its own.
      if (line > 0 && line + 1 + word > kColumns) {
        text += '\n';
        line = 0;
      } else if (line > 0) {
        text += ' ';
        ++line;
      }
      text.append(paragraph, at, word);
      line += word;
      at = end + 1;
    }
  }
  return text;
}

Hfont CreateFontIndirect(const LogFont& font) {
  LogFont copy = font;
  // The caller may have filled the whole array, so the copy is terminated before the name is used.
  copy.face_name[sizeof(copy.face_name) - 1] = '\0';
  std::shared_ptr<FontFace> face = detail::LoadFace(copy);
  // The face is loaded before any object is registered, so a failed load returns null and leaves
  // no half-made font behind.
  if (!face) return nullptr;
  auto object = std::make_unique<GdiObject>();
  object->kind = ObjectKind::kFont;
  object->log_font = copy;
  object->face = std::move(face);
  return detail::RegisterObject(std::move(object));
}

Hfont CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                 int32_t weight, uint8_t italic, uint8_t underline, uint8_t strike_out,
                 uint8_t charset, uint8_t out_precision, uint8_t clip_precision, uint8_t quality,
                 uint8_t pitch_and_family, const char* face_name) {
  LogFont f;
  f.height = height;
  f.width = width;
  f.escapement = escapement;
  f.orientation = orientation;
  f.weight = weight;
  f.italic = italic;
  f.underline = underline;
  f.strike_out = strike_out;
  f.charset = charset;
  f.out_precision = out_precision;
  f.clip_precision = clip_precision;
  f.quality = quality;
  f.pitch_and_family = pitch_and_family;
  // The scan for the terminator stops after 64 bytes, and SetFaceName then cuts the name to the
  // size of the field.
  if (face_name != nullptr) SetFaceName(f, std::string_view(face_name, strnlen(face_name, 64)));
  return CreateFontIndirect(f);
}

int TextOut(Hdc dc, int32_t x, int32_t y, const char* text, int32_t count) {
  DcState* d = FindDc(dc);
  // Null text is accepted when the count is 0: nothing is drawn and the call succeeds. A negative
  // count is refused here, whereas DrawText takes it to mean terminated text.
  if (d == nullptr || d->target == nullptr || count < 0 || (text == nullptr && count > 0)) return 0;
  FontFace* face = FaceOf(*d);
  if (face == nullptr) return 0;
  DrawLine(*d, *face, x, y,
           std::string_view(text == nullptr ? "" : text, static_cast<size_t>(count)));
  return 1;
}

int GetTextExtentPoint32(Hdc dc, const char* text, int32_t count, Size* size) {
  // Measuring looks the DC up with FindDcState rather than FindDc, in keeping with the rule that
  // text measures do not run a surface DC's pixels hook.
  DcState* d = FindDcState(dc);
  if (d == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return 0;
  FontFace* face = FaceOf(*d);
  if (face == nullptr) return 0;
  size->cx =
      Advance(*face, std::string_view(text == nullptr ? "" : text, static_cast<size_t>(count)));
  size->cy = face->metric.tmHeight;
  return 1;
}

int GetTextMetrics(Hdc dc, TextMetric* metric) {
  DcState* d = FindDcState(dc);
  if (d == nullptr || metric == nullptr) return 0;
  FontFace* face = FaceOf(*d);
  if (face == nullptr) return 0;
  *metric = face->metric;
  return 1;
}

int DrawText(Hdc dc, const char* text, int32_t count, Rect* rect, uint32_t format) {
  DcState* d = FindDc(dc);
  if (d == nullptr || rect == nullptr || (text == nullptr && count != 0)) return 0;
  FontFace* face = FaceOf(*d);
  if (face == nullptr) return 0;
  std::string_view given =
      count < 0 ? std::string_view(text)
                : std::string_view(text == nullptr ? "" : text, static_cast<size_t>(count));
  // The lines below are views into this string, so it must not change once the first of them is
  // taken. Prefixes go before tabs are expanded, so an undrawn '&' does not count towards the tab
  // stops.
  std::string content((format & DT_NOPREFIX) != 0 ? std::string(given) : RemovePrefixes(given));
  if ((format & DT_EXPANDTABS) != 0) content = ExpandTabs(content, *face);
  bool single = (format & DT_SINGLELINE) != 0;

  // Lines: explicit breaks (CR LF, CR or LF) unless single-line, then word breaks.
  std::vector<std::string_view> lines;
  std::string_view rest(content);
  if (single) {
    std::string flat;
    for (char c : content) {
      // Line breaks are dropped without a space in their place, so "ab\ncd" becomes "abcd".
      if (c != '\r' && c != '\n') flat += c;
    }
    content = std::move(flat);
    lines.emplace_back(content);
  } else {
    while (true) {
      // A byte search is enough: trail bytes in CP932 start at 0x40, so neither CR nor LF can be
      // the second half of a character.
      size_t pos = rest.find_first_of("\r\n");
      std::string_view paragraph = rest.substr(0, pos);
      if ((format & DT_WORDBREAK) != 0) {
        WrapParagraph(*face, paragraph, rect->Width(), lines);
      } else {
        lines.push_back(paragraph);
      }
      if (pos == std::string_view::npos) break;
      size_t skip = (rest[pos] == '\r' && pos + 1 < rest.size() && rest[pos + 1] == '\n') ? 2 : 1;
      rest.remove_prefix(pos + skip);
    }
  }
  int32_t line_height = face->metric.tmHeight;
  int32_t total_height = line_height * static_cast<int32_t>(lines.size());
  int32_t widest = 0;
  for (std::string_view line : lines) widest = std::max(widest, Advance(*face, line));

  // Only right and bottom are changed, and nothing is drawn. With word breaks the incoming width
  // has already set the wrapping, so the caller must fill it in first.
  if ((format & DT_CALCRECT) != 0) {
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total_height;
    return total_height;
  }

  int32_t y = rect->top;
  if (single && (format & DT_VCENTER) != 0) {
    y = rect->top + (rect->Height() - line_height) / 2;
  } else if (single && (format & DT_BOTTOM) != 0) {
    y = rect->bottom - line_height;
  }
  std::vector<Rect> saved_clip;
  bool clipped = (format & DT_NOCLIP) == 0;
  if (clipped) {
    // DrawLine clips by the DC's own list, so that list is narrowed to the rectangle for the
    // drawing and put back afterwards. A return added in between would leave the DC clipped.
    saved_clip = d->clip;
    std::vector<Rect> inside;
    Rect box = rect->Offset(d->origin.x, d->origin.y);
    for (const Rect& c : saved_clip) {
      Rect part = Intersect(c, box);
      if (!part.IsEmpty()) inside.push_back(part);
    }
    d->clip = std::move(inside);
  }
  for (std::string_view line : lines) {
    int32_t width = Advance(*face, line);
    int32_t x = rect->left;
    if ((format & DT_CENTER) != 0) {
      // A line wider than the rectangle gets a negative offset and sticks out equally on both
      // sides: 120 in a width of 100 starts 10 to the left.
      x = rect->left + (rect->Width() - width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
      x = rect->right - width;
    }
    DrawLine(*d, *face, x, y, line);
    y += line_height;
  }
  if (clipped) d->clip = std::move(saved_clip);
  // y already stands below the line drawn, so this is the distance from the rectangle's top to the
  // text's bottom: 7 + 16 = 23 in the centred example above.
  if (single && (format & (DT_VCENTER | DT_BOTTOM)) != 0) return y - rect->top;
  return total_height;
}

ColorRef SetTextColor(Hdc dc, ColorRef color) {
  return SetDcColor(dc, &DcState::text_color, color);
}

ColorRef GetTextColor(Hdc dc) { return GetDcColor(dc, &DcState::text_color); }

ColorRef SetBkColor(Hdc dc, ColorRef color) { return SetDcColor(dc, &DcState::bk_color, color); }

ColorRef GetBkColor(Hdc dc) { return GetDcColor(dc, &DcState::bk_color); }

int SetBkMode(Hdc dc, int mode) {
  DcState* d = FindDcState(dc);
  // An unknown mode leaves the DC as it was and answers 0, the same answer as for an unknown DC.
  if (d == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = d->bk_mode;
  d->bk_mode = mode;
  return previous;
}

int GetBkMode(Hdc dc) {
  DcState* d = FindDcState(dc);
  return d == nullptr ? 0 : d->bk_mode;
}

}  // namespace gdi
