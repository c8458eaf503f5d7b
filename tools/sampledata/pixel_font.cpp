/*
 * Draws short labels into an indexed picture from two built-in glyph tables, 5 x 7 patterns for
 * single-byte characters and rows of bits for CP932 double-byte ones. Measuring, checking and
 * drawing all walk the text through ForEachCharacter, so they agree on where each character
 * starts. DrawLabel checks the glyphs, settles the scale with LabelWidth and LabelHeight, then
 * fills one square per ink pixel. A missing glyph does not stop the drawing but sets a flag shared
 * by all labels, so LabelMissedAGlyph tells the whole story only after the last label is drawn.
 */
#include "tools/sampledata/pixel_font.h"

#include <cstdio>

#include "resources/indexed_art.h"
#include "tools/sampledata/pixel_font_wide.h"

namespace {

struct Glyph {
  char c;
  // Each row needs its full five characters, blanks included: DrawLabel reads columns 0 to 4
  // without looking for the string's end.
  const char* rows[7];
};

// '#' is ink.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'o', {"     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'$', {"  #  ", " ####", "# #  ", " ### ", "  # #", "#### ", "  #  "}},
};

// Matches the exact byte, with no folding of case: 'o' has its own entry, 'a' gives null. The
// blank has no entry either, so callers must tell it from a missing glyph themselves.
const Glyph* Find(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

// The first byte of a CP932 double-byte character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Reads p[1], so p must stand at a character that ForEachCharacter reported as wide.
const WideGlyph* FindWide(const char* p) {
  for (const WideGlyph& g : kWideGlyphs)
    if (g.c[0] == p[0] && g.c[1] == p[1]) return &g;
  return nullptr;
}

// Calls visit(p, wide) for each character: a double-byte character once, at its first byte.
template <class Visit>
void ForEachCharacter(const char* text, Visit visit) {
  for (const char* p = text; *p; ++p) {
    // A lead byte with nothing after it counts as narrow; taken as wide, the extra step below
    // would land on the terminator and the loop would run past the end of the text.
    const bool wide = IsLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0';
    visit(p, wide);
    if (wide) ++p;
  }
}

// Nothing in this file clears it, so one bad label marks the whole run.
bool g_missed_glyph = false;

bool HasWide(const char* text) {
  bool any = false;
  ForEachCharacter(text, [&](const char*, bool wide) { any = any || wide; });
  return any;
}

}  // namespace

// A narrow character advances five columns and a gap of one, and the gap after the last one is
// taken off: "AB" at scale 2 is 2 x 12 - 2 = 22. Wide characters carry no gap, and an empty text
// is 0 wide.
int LabelWidth(const char* text, int scale) {
  int width = 0;
  bool last_narrow = false;
  ForEachCharacter(text, [&](const char*, bool wide) {
    width += (wide ? kWideGlyphSize : 6) * scale;
    last_narrow = !wide;
  });
  return last_narrow ? width - scale : width;
}

int LabelHeight(int scale) { return 7 * scale; }

// A single wide character raises the whole line to the wide height.
int LabelHeight(const char* text, int scale) {
  return (HasWide(text) ? kWideGlyphSize : 7) * scale;
}

bool FontHasGlyphs(const char* text) {
  bool all = true;
  ForEachCharacter(text, [&](const char* p, bool wide) {
    if (wide ? FindWide(p) == nullptr : (*p != ' ' && Find(*p) == nullptr)) all = false;
  });
  return all;
}

bool LabelMissedAGlyph() { return g_missed_glyph; }

void DrawLabel(IndexedArt& art, int x, int y, int w, int h, const char* text, uint8_t ink,
               int max_scale) {
  if (!FontHasGlyphs(text)) {
    std::fprintf(stderr,
                 "sampledata: the pixel font cannot draw every character of the label \"%s\"\n",
                 text);
    g_missed_glyph = true;
  }
  int scale = max_scale < 1 ? 1 : max_scale;
  // Full-width characters keep four pixels clear of the box's sides before they grow.
  const int margin = HasWide(text) ? 8 : 0;
  // Eight capitals at scale 2 take 8 x 12 - 2 = 94, too much for a box 84 wide, so they drop to
  // scale 1 and 47. The loop stops at 1 even if the text still does not fit; a longer text then
  // sticks out on both sides.
  while (scale > 1 &&
         (LabelWidth(text, scale) > w - margin || LabelHeight(text, scale) > h - margin))
    --scale;
  int left = x + (w - LabelWidth(text, scale)) / 2;
  const int line = LabelHeight(text, scale);
  const int top = y + (h - line) / 2;
  ForEachCharacter(text, [&](const char* p, bool wide) {
    if (wide) {
      if (const WideGlyph* g = FindWide(p)) {
        // The highest of a row's 16 bits is the leftmost column.
        for (int row = 0; row < kWideGlyphSize; ++row)
          for (int col = 0; col < kWideGlyphSize; ++col)
            if (g->rows[row] & (0x8000 >> col))
              art.Fill(left + col * scale, top + row * scale, scale, scale, ink);
      }
      // Advances even without a glyph, so the blank keeps the width that LabelWidth counted and
      // the rest stays centred.
      left += kWideGlyphSize * scale;
      return;
    }
    // A narrow character stands in the middle of a line that holds wide ones.
    const int narrow_top = top + (line - 7 * scale) / 2;
    if (const Glyph* g = Find(*p)) {
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row][col] == '#')
            art.Fill(left + col * scale, narrow_top + row * scale, scale, scale, ink);
    }
    left += 6 * scale;
  });
}
