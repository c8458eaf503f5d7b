// Styled text on arbitrary CP932 bytes: the first bytes give the size, the piece length, the
// face, the style and the place; the rest is the text, drawn into a small picture. Drawing never
// reads or writes outside the picture or the text, and changes no block.
#include <string>

#include "fuzz/fuzz_env.h"
#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"

namespace {
constexpr const char* kTarget = "styled_text";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  if (size < 6) return 0;
  const int text_size = 4 + data[0] % 60;
  const int piece = data[1] % 40;
  const int gothic = data[2] & 1;
  const int style =
      data[2] >> 1;  // 16 styles; the others must be refused or mapped, never read past
  const int x = static_cast<int8_t>(data[3]);
  const int y = static_cast<int8_t>(data[4]) / 2;
  const std::string text(reinterpret_cast<const char*>(data + 5), size - 5);

  static DibPicture* picture = new DibPicture(fuzz::HostWindow(), 160, 64, nullptr);
  fuzz::BlockSnapshot before;
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  gdi::Hgdiobj old = gdi::SelectObject(dc, picture->GetBitmap());
  DrawStyledText(dc, x, y, text.c_str(), text_size, piece, gothic, style);
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "drawing text");
  return 0;
}
