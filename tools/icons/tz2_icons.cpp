// Draws the program's icon for the desktop's icon theme: the 32 x 32 picture the game's windows
// carry (the hex with the white star on the army's blue), scaled to each size asked for with its
// pixels kept square and sharp, the black round the hex made transparent.
//   tz2_icons FOLDER SIZE...   writes FOLDER/<SIZE>x<SIZE>/apps/tz2.png for each size
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/resources.h"
#include "resources/info_resources.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgba;  // rows top-down, 0xAABBGGRR (bytes R, G, B, A in memory order)
};

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The icon's packed DIB (40-byte header, 8 bits a pixel, its colour table, bottom-up rows padded
// to 4 bytes) as RGBA; black is the background, left transparent.
bool DecodeIcon(const std::vector<uint8_t>& dib, Picture* out) {
  if (dib.size() < 40 || Get32(dib, 0) != 40) return false;
  const int width = static_cast<int>(Get32(dib, 4));
  const int height = static_cast<int>(Get32(dib, 8));
  const int bits = dib[14] | (dib[15] << 8);
  uint32_t colors = Get32(dib, 32);
  if (colors == 0) colors = 256;
  const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
  const size_t pixels_at = 40 + 4 * static_cast<size_t>(colors);
  if (bits != 8 || width <= 0 || height <= 0 || width > 256 || height > 256 || colors > 256 ||
      dib.size() < pixels_at + stride * height)
    return false;
  out->width = width;
  out->height = height;
  out->rgba.assign(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t index = dib[pixels_at + static_cast<size_t>(height - 1 - y) * stride + x];
      if (index >= colors) return false;
      const size_t c = 40 + 4 * static_cast<size_t>(index);
      const uint32_t blue = dib[c], green = dib[c + 1], red = dib[c + 2];
      const uint32_t alpha = (red | green | blue) == 0 ? 0 : 255;
      out->rgba[static_cast<size_t>(y) * width + x] = red | green << 8 | blue << 16 | alpha << 24;
    }
  }
  return true;
}

bool WritePng(const Picture& icon, int size, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    // Each pixel of the size takes the icon's pixel under its centre.
    const int from_y = (2 * y + 1) * icon.height / (2 * size);
    for (int x = 0; x < size; ++x) {
      const int from_x = (2 * x + 1) * icon.width / (2 * size);
      const uint32_t p = icon.rgba[static_cast<size_t>(from_y) * icon.width + from_x];
      for (int k = 0; k < 4; ++k) row[static_cast<size_t>(x) * 4 + k] = (p >> (8 * k)) & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tz2_icons FOLDER SIZE...\n");
    return 2;
  }
  RegisterInfoResources();
  const std::vector<uint8_t>* dib = win::FindResourceData(win::ResourceType::kIcon, IDI_PROGRAM);
  Picture icon;
  if (dib == nullptr || !DecodeIcon(*dib, &icon)) {
    std::fprintf(stderr, "tz2_icons: the program's icon is not a picture this tool reads\n");
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "tz2_icons: %s is no icon size (16 to 1024)\n", argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / "tz2.png").string();
    if (error || !WritePng(icon, size, path)) {
      std::fprintf(stderr, "tz2_icons: %s cannot be written\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
