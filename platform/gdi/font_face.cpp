// Finding the IPA fonts with fontconfig and rendering glyphs with FreeType in monochrome,
// as the game's texts look on a display without font smoothing.
#include "platform/gdi/font_face.h"

#include <fcntl.h>
#include <strings.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

namespace gdi::detail {

struct MappedFontFile {
  MappedFontFile(const void* mapped_bytes, size_t mapped_size)
      : bytes(mapped_bytes), size(mapped_size) {}
  ~MappedFontFile() { munmap(const_cast<void*>(bytes), size); }
  MappedFontFile(const MappedFontFile&) = delete;
  MappedFontFile& operator=(const MappedFontFile&) = delete;

  const void* bytes;
  size_t size;
};

namespace {

// The game's face names in CP932 and the Debian fonts that stand in for them.
struct FaceAlias {
  const char* cp932_name;
  const char* family;
};
constexpr FaceAlias kFaces[] = {
    {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", "IPAGothic"},  // ＭＳ ゴシック
    {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E",
     "IPAPGothic"},                                                  // ＭＳ Ｐゴシック
    {"\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", "IPAMincho"},           // ＭＳ 明朝
    {"\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9", "IPAPMincho"},  // ＭＳ Ｐ明朝
};
constexpr const char* kDefaultFamily = "IPAGothic";

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      std::fprintf(stderr, "gdi: FreeType could not start; no text can be drawn\n");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

const char* FamilyFor(std::string_view cp932_face) {
  for (const FaceAlias& alias : kFaces) {
    if (cp932_face == alias.cp932_name) return alias.family;
  }
  return kDefaultFamily;
}

struct FontFile {
  std::string path;
  int index = 0;
};

// Where Debian's IPA font packages put each family's file.
struct KnownFile {
  const char* family;
  const char* path;
};
constexpr KnownFile kKnownFiles[] = {
    {"IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"},
    {"IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"},
    {"IPAMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"},
    {"IPAPMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf"},
};

// The family's file where the font package put it, when the file there is that family (its
// first face names it); an empty path otherwise. Starting fontconfig reads every configuration
// file and font cache of the system, a fifth of the game's start to its first picture; the
// packages' own paths need none of that, and fontconfig is asked only when they are not there.
FontFile FindKnownFile(const char* family) {
  FontFile result;
  if (Library() == nullptr) return result;
  for (const KnownFile& known : kKnownFiles) {
    if (std::strcmp(known.family, family) != 0) continue;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), known.path, 0, &face) != 0) return result;
    if (face->family_name != nullptr && strcasecmp(face->family_name, family) == 0)
      result.path = known.path;
    FT_Done_Face(face);
    return result;
  }
  return result;
}

// The file of a family, or an empty path when fontconfig only has a substitute for it.
FontFile FindFamily(const char* family) {
  static std::map<std::string, FontFile> found;
  auto it = found.find(family);
  if (it != found.end()) return it->second;
  FontFile result = FindKnownFile(family);
  if (result.path.empty() && FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult match_result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &match_result);
    if (match != nullptr) {
      bool same_family = false;
      FcChar8* name = nullptr;
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0)
          same_family = true;
      }
      FcChar8* file = nullptr;
      int index = 0;
      // A font whose package was removed can stay in fontconfig's caches a while, its file
      // gone: only a file that can be read is the family's.
      if (same_family && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          access(reinterpret_cast<const char*>(file), R_OK) == 0) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        result.path = reinterpret_cast<const char*>(file);
        result.index = index;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (result.path.empty()) {
    std::fprintf(stderr,
                 "gdi: the font \"%s\" is not installed; install the Debian packages "
                 "fonts-ipafont-gothic and fonts-ipafont-mincho\n",
                 family);
  }
  found.emplace(family, result);
  return result;
}

// The bytes of a font file, mapped once for every face that reads it (a file reached by two paths
// too). FreeType's own opening of a file maps the whole file again for each face, and the game
// makes a face for each size, width and style it draws in: the pages its glyphs are read from
// would be resident once for each face. Null when the file cannot be opened or mapped.
std::shared_ptr<const MappedFontFile> MapFontFile(const std::string& path) {
  static auto* mapped =
      new std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const MappedFontFile>>();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size <= 0) {
    close(fd);
    return nullptr;
  }
  const std::pair<dev_t, ino_t> key{st.st_dev, st.st_ino};
  if (std::shared_ptr<const MappedFontFile> file = (*mapped)[key].lock()) {
    close(fd);
    return file;
  }
  const size_t size = static_cast<size_t>(st.st_size);
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (bytes == MAP_FAILED) return nullptr;
  auto file = std::make_shared<const MappedFontFile>(bytes, size);
  (*mapped)[key] = file;
  return file;
}

int32_t RoundDiv(int64_t a, int64_t b) { return static_cast<int32_t>((a * 2 + b) / (b * 2)); }

}  // namespace

std::string FontFileFor(std::string_view cp932_face) {
  return FindFamily(FamilyFor(cp932_face)).path;
}

std::vector<std::string> MissingFamilies() {
  std::vector<std::string> missing;
  for (const FaceAlias& alias : kFaces) {
    if (FindFamily(alias.family).path.empty()) missing.emplace_back(alias.family);
  }
  return missing;
}

FontFace::~FontFace() {
  if (ft_face != nullptr) FT_Done_Face(static_cast<FT_Face>(ft_face));
}

std::shared_ptr<FontFace> LoadFace(const LogFont& font) {
  std::string face_name(font.face_name, strnlen(font.face_name, sizeof(font.face_name)));
  const char* family = FamilyFor(face_name);
  FontFile file = FindFamily(family);
  if (file.path.empty() || Library() == nullptr) return nullptr;
  bool bold = font.weight >= 600;
  bool italic = font.italic != 0;
  int32_t asked = font.height == 0 ? -16 : font.height;
  if (asked > 4096 || asked < -4096) return nullptr;
  using Key = std::tuple<std::string, int32_t, int32_t, bool, bool>;
  // Faces stay loaded with their glyphs: the game creates and deletes fonts on every call.
  static auto* faces = new std::map<Key, std::shared_ptr<FontFace>>();
  Key key{file.path, asked, font.width, bold, italic};
  auto it = faces->find(key);
  if (it != faces->end()) return it->second;
  std::shared_ptr<const MappedFontFile> bytes = MapFontFile(file.path);
  FT_Face ft = nullptr;
  if (bytes == nullptr ||
      FT_New_Memory_Face(Library(), static_cast<const FT_Byte*>(bytes->bytes),
                         static_cast<FT_Long>(bytes->size), file.index, &ft) != 0) {
    std::fprintf(stderr, "gdi: the font file %s cannot be read\n", file.path.c_str());
    return nullptr;
  }
  auto face = std::make_shared<FontFace>();
  face->file = std::move(bytes);
  face->ft_face = ft;
  face->bold = bold;
  face->italic = italic;
  int64_t upem = ft->units_per_EM > 0 ? ft->units_per_EM : 1000;
  int64_t ascender = ft->ascender > 0 ? ft->ascender : upem * 88 / 100;
  int64_t descender = ft->descender < 0 ? -int64_t{ft->descender} : upem - ascender;
  int64_t cell_units = ascender + descender;
  // A negative height is the em size; a positive one the cell, ascent plus descent.
  int32_t em = asked < 0 ? -asked : std::max(1, RoundDiv(int64_t{asked} * upem, cell_units));
  int32_t cell = asked < 0 ? std::max(1, RoundDiv(int64_t{em} * cell_units, upem)) : asked;
  face->pixel_size = em;
  // The fonts' narrow characters are half an em, so a given average width sets half the em.
  face->x_pixel_size = font.width > 0 ? std::min(font.width * 2, 8192) : em;
  FT_Set_Pixel_Sizes(ft, static_cast<FT_UInt>(face->x_pixel_size), static_cast<FT_UInt>(em));
  if (italic) {
    FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // about 11 degrees
    FT_Set_Transform(ft, &shear, nullptr);
  }
  TextMetric& m = face->metric;
  m.tmHeight = cell;
  m.tmAscent = std::min(cell, RoundDiv(int64_t{cell} * ascender, cell_units));
  m.tmDescent = cell - m.tmAscent;
  m.tmInternalLeading = std::max(0, cell - em);
  m.tmExternalLeading = 0;
  m.tmWeight = bold ? FW_BOLD : FW_NORMAL;
  m.tmItalic = italic ? 1 : 0;
  m.tmCharSet = SHIFTJIS_CHARSET;
  bool proportional = std::strncmp(family, "IPAP", 4) == 0;
  m.tmPitchAndFamily = static_cast<uint8_t>((proportional ? 0x01 : 0x00) | 0x06 |
                                            (std::strstr(family, "Mincho") ? FF_ROMAN : FF_MODERN));
  m.tmAveCharWidth = face->GetGlyph(U'x').advance;
  m.tmMaxCharWidth = std::max(face->GetGlyph(U'\u3042').advance, face->GetGlyph(U'W').advance);
  (*faces)[key] = face;
  return face;
}

const Glyph& FontFace::GetGlyph(char32_t code) {
  auto it = glyphs.find(code);
  if (it != glyphs.end()) return it->second;
  Glyph g;
  auto* ft = static_cast<FT_Face>(ft_face);
  FT_UInt index = FT_Get_Char_Index(ft, code);
  FT_Int32 flags = FT_LOAD_TARGET_MONO | FT_LOAD_RENDER | FT_LOAD_MONOCHROME;
  if (italic) flags |= FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(ft, index, flags) == 0) {
    FT_GlyphSlot slot = ft->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int32_t>(bm.width);
    g.rows = static_cast<int32_t>(bm.rows);
    g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    g.pixels.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 0);
    for (int32_t y = 0; y < g.rows; ++y) {
      const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      for (int32_t x = 0; x < g.width; ++x) {
        bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0
                                                      : row[x] >= 128;
        g.pixels[static_cast<size_t>(y * g.width + x)] = on ? 1 : 0;
      }
    }
  }
  if (bold && g.width > 0) {
    // Bold is the glyph struck twice, one pixel apart, one pixel wider.
    std::vector<uint8_t> wide(static_cast<size_t>(g.width + 1) * static_cast<size_t>(g.rows), 0);
    for (int32_t y = 0; y < g.rows; ++y) {
      for (int32_t x = 0; x < g.width; ++x) {
        if (g.pixels[static_cast<size_t>(y * g.width + x)] == 0) continue;
        wide[static_cast<size_t>(y * (g.width + 1) + x)] = 1;
        wide[static_cast<size_t>(y * (g.width + 1) + x + 1)] = 1;
      }
    }
    g.pixels = std::move(wide);
    g.width += 1;
  }
  if (bold) g.advance += 1;
  return glyphs.emplace(code, std::move(g)).first->second;
}

}  // namespace gdi::detail
