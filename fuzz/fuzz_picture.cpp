// Pictures: the input as a picture file read by the picture class (every pixel is then looked
// at and the picture is copied keyed onto a blank one), as a BMP file made into a bitmap, and
// its bytes as a packed DIB. A picture read from a file has pixels only when the whole of them
// lay in the file; no read changes a block or a file.
#include <cstdio>

#include "fuzz/fuzz_env.h"
#include "media/bitmap_file.h"
#include "media/dib_picture.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr const char* kTarget = "picture";
constexpr size_t kFileHeaderBytes = 14;

void LookAtPicture(DibPicture& picture, size_t size) {
  const int w = picture.GetWidth(), h = picture.GetHeight();
  fuzz::Check(w > 0 && h > 0, kTarget, "a picture with pixels has no size");
  fuzz::Check(static_cast<size_t>(picture.GetStride()) * static_cast<size_t>(h) <= size, kTarget,
              "a picture has more pixels than its file held");
  uint32_t sum = 0;
  for (int y = 0; y < h; ++y)
    sum += *picture.GetPixelAddress(0, y) + *picture.GetPixelAddress(w - 1, y);
  for (int x = 0; x < w; ++x)
    sum += *picture.GetPixelAddress(x, 0) + *picture.GetPixelAddress(x, h - 1);
  sum += picture.GetPixelColor(w / 2, h / 2);
  fuzz::Check(picture.GetPixelAddress(w, 0) == nullptr && picture.GetPixelAddress(0, h) == nullptr,
              kTarget, "a pixel outside the picture has an address");
  DibPicture blank(fuzz::HostWindow(), 64, 48, nullptr);
  BlitKeyed(&blank, -3, -2, w, h, &picture, 0, 0, static_cast<int>(sum & 0xFF));
  gdi::RgbQuad colors[256];
  picture.GetColors(0, 256, colors);
  if (gdi::Hpalette palette = picture.CreatePalette()) gdi::DeleteObject(palette);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string path = fuzz::PutInput("Data4/Unit_001.mbm", data, size);
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  {
    DibPicture picture(path.c_str());
    if (picture.HasPixels()) LookAtPicture(picture, size);
  }
  char name[260];
  std::snprintf(name, sizeof name, "%s", path.c_str());
  if (gdi::Hbitmap bitmap = LoadBitmapFile(fuzz::HostWindow(), name)) gdi::DeleteObject(bitmap);
  if (size > kFileHeaderBytes) {
    if (gdi::Hbitmap bitmap =
            DibToBitmap(fuzz::HostWindow(), data + kFileHeaderBytes, size - kFileHeaderBytes))
      gdi::DeleteObject(bitmap);
  }
  fuzz::CheckOnlyBlocks(kTarget, before, 0, "reading a picture");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
