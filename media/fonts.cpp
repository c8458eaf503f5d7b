/*
 * Builds Shift-JIS logical fonts: each function fills a LogFont, picks a face name and returns
 * what CreateFontIndirect gives. No handle is kept here.
 */
#include "media/fonts.h"

namespace {
const char* FaceName(int face) {
  switch (face) {
    case 1:
      return "ＭＳ Ｐ明朝";
    case 2:
      return "ＭＳ ゴシック";
    case 3:
      return "ＭＳ 明朝";
    default:
      return "ＭＳ Ｐゴシック";
  }
}
}  // namespace

gdi::Hfont CreateUiFont(int, int height, int face, int bold, int italic) {
  gdi::LogFont lf;
  lf.height = height;
  lf.width = 0;
  lf.weight = bold == 1 ? gdi::FW_BOLD : 0;
  lf.italic = static_cast<uint8_t>(italic);
  lf.charset = gdi::SHIFTJIS_CHARSET;
  lf.pitch_and_family = gdi::FIXED_PITCH | gdi::FF_MODERN;
  gdi::SetFaceName(lf, FaceName(face));
  gdi::Hfont font = gdi::CreateFontIndirect(lf);
  // A face such as 9 already has the default name but still gets this retry, now without bold or
  // italic. Height, charset and pitch stay as first set; a second failure returns null.
  if (font == nullptr && face != 0) {
    lf.weight = 0;
    lf.italic = 0;
    gdi::SetFaceName(lf, FaceName(0));
    font = gdi::CreateFontIndirect(lf);
  }
  return font;
}

gdi::Hfont CreateGameFont(int size, int gothic, int bold) {
  gdi::LogFont lf;
  // A negative height asks GDI for character height, without internal leading: size 16 gives -16.
  // CreateUiFont passes its height unchanged, so a positive one there means cell height.
  lf.height = -size;
  lf.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
  lf.charset = gdi::SHIFTJIS_CHARSET;
  lf.out_precision = 0;
  lf.pitch_and_family = gdi::FIXED_PITCH | (gothic ? gdi::FF_MODERN : gdi::FF_ROMAN);
  gdi::SetFaceName(lf, gothic ? "ＭＳ ゴシック" : "ＭＳ 明朝");
  return gdi::CreateFontIndirect(lf);
}

gdi::Hfont CreateFixedFont(int height, const char* face_name) {
  gdi::LogFont lf;
  lf.height = height;
  lf.charset = gdi::SHIFTJIS_CHARSET;
  lf.out_precision = gdi::OUT_TT_PRECIS;
  lf.pitch_and_family = gdi::FIXED_PITCH | gdi::FF_MODERN;
  gdi::SetFaceName(lf, face_name != nullptr ? face_name : "");
  return gdi::CreateFontIndirect(lf);
}
