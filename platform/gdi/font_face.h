// Loaded faces at one pixel size with their glyph caches. Only the layer's sources include it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/font.h"

namespace gdi::detail {

// One rendered character: 1 byte per pixel, 0 or 1, rows top-down.
struct Glyph {
  int32_t left = 0;  // from the pen position to the first column
  int32_t top = 0;   // from the baseline up to the first row
  int32_t width = 0;
  int32_t rows = 0;
  int32_t advance = 0;
  std::vector<uint8_t> pixels;
};

// A font file mapped into memory, read-only, once for every face made from it.
struct MappedFontFile;

struct FontFace {
  ~FontFace();
  FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const Glyph& GetGlyph(char32_t code);

  std::shared_ptr<const MappedFontFile> file;  // the bytes the face reads, outliving it
  void* ft_face = nullptr;                     // FT_Face
  int32_t pixel_size = 0;                      // em size in pixels
  int32_t x_pixel_size = 0;
  bool bold = false;
  bool italic = false;
  TextMetric metric;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// The face a LogFont asks for, shared by every font of the same face and size. Null with a
// message on stderr when the font file cannot be found or read.
std::shared_ptr<FontFace> LoadFace(const LogFont& font);
// The font file a face name resolves to; empty when it is not installed.
std::string FontFileFor(std::string_view cp932_face);
// The families of the game's faces whose files are not installed.
std::vector<std::string> MissingFamilies();

}  // namespace gdi::detail
