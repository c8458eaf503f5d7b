// Fonts and text: the game's Japanese faces rendered without anti-aliasing, CP932 texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace gdi {

// Pitch and family values of a LogFont (low two bits pitch, high four bits family).
constexpr uint8_t FIXED_PITCH = 1;
constexpr uint8_t FF_ROMAN = 0x10;
constexpr uint8_t FF_MODERN = 0x30;
constexpr uint8_t OUT_DEFAULT_PRECIS = 0;
constexpr uint8_t OUT_TT_PRECIS = 4;

// What a font is asked for. A negative height is the character height in pixels (the em
// size), a positive one the cell height (ascent plus descent); 0 means a default of 16.
struct LogFont {
  int32_t height = 0;
  int32_t width = 0;  // average character width; 0 keeps the face's proportions
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;  // 0 or below 600: regular; 600 and above: bold
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strike_out = 0;
  uint8_t charset = SHIFTJIS_CHARSET;
  uint8_t out_precision = OUT_DEFAULT_PRECIS;
  uint8_t clip_precision = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0;
  char face_name[32] = {};  // CP932 bytes, zero-terminated
};

// Sets a LogFont's face name from CP932 bytes, cut at a character boundary to fit.
void SetFaceName(LogFont& font, std::string_view cp932_name);

struct TextMetric {
  int32_t tmHeight = 0;
  int32_t tmAscent = 0;
  int32_t tmDescent = 0;
  int32_t tmInternalLeading = 0;
  int32_t tmExternalLeading = 0;
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
  int32_t tmWeight = 0;
  uint8_t tmItalic = 0;
  uint8_t tmPitchAndFamily = 0;
  uint8_t tmCharSet = SHIFTJIS_CHARSET;
};

// A new font, or null when the face cannot be loaded (a message on stderr names what is
// missing). The game's four faces map to the IPA fonts: "ＭＳ ゴシック" to IPAGothic,
// "ＭＳ Ｐゴシック" to IPAPGothic, "ＭＳ 明朝" to IPAMincho, "ＭＳ Ｐ明朝" to IPAPMincho; any
// other name to IPAGothic.
Hfont CreateFontIndirect(const LogFont& font);
Hfont CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                 int32_t weight, uint8_t italic, uint8_t underline, uint8_t strike_out,
                 uint8_t charset, uint8_t out_precision, uint8_t clip_precision, uint8_t quality,
                 uint8_t pitch_and_family, const char* face_name);

// Draws `count` CP932 bytes with the top left of the text cell at (x, y). 1 on success.
int TextOut(Hdc dc, int32_t x, int32_t y, const char* text, int32_t count);
// Draws text in a rectangle; `count` -1 means zero-terminated. Returns the height of the text
// drawn (0 on failure). DT_CALCRECT measures only and widens or narrows `rect` to the text.
int DrawText(Hdc dc, const char* text, int32_t count, Rect* rect, uint32_t format);
int GetTextExtentPoint32(Hdc dc, const char* text, int32_t count, Size* size);
int GetTextMetrics(Hdc dc, TextMetric* metric);

ColorRef SetTextColor(Hdc dc, ColorRef color);
ColorRef GetTextColor(Hdc dc);
ColorRef SetBkColor(Hdc dc, ColorRef color);
ColorRef GetBkColor(Hdc dc);
int SetBkMode(Hdc dc, int mode);
int GetBkMode(Hdc dc);

// The font file a face name resolves to (for messages and tests); empty when not found.
std::string FontFileForFace(std::string_view cp932_face);
// The families of the fonts the game's faces are drawn with (the IPA fonts) that are not
// installed, in the order of the faces; empty when every one is there. A text in a missing
// family is drawn blank.
std::vector<std::string> MissingGameFonts();
// What the player is told when fonts are missing (plain text, no game font needed to read it, in
// lines of at most 64 characters): the families, that the game's texts stay blank, and the
// packages to install.
std::string MissingGameFontsMessage(const std::vector<std::string>& families);

}  // namespace gdi
