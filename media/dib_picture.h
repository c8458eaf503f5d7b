// The picture: an 8-bit, 256-colour device-independent bitmap whose pixels are addressable
// directly and which can be selected into a memory DC and copied with BitBlt at the same time.
// Built from a picture file (BMP layout, ".mbm" or ".bmp") or blank with a size and colour
// table. The only class of the game with virtual operations; pictures live on the heap and go
// away through Destroy(1).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/os/file.h"
#include "platform/win/win_types.h"

// Key colour of sprites, overlays and button sheets (BlitKeyed leaves it out).
constexpr int SPRITE_KEY_INDEX = 250;

class DibPicture {
 public:
  // Reads a picture file; a null name gives an empty picture. A file missing under its name is
  // looked for with the other picture extension (".bmp" <-> ".mbm").
  explicit DibPicture(const char* name);
  // A blank picture of width x height pixels with the given 256-entry colour table (null: the
  // display's system colours, none on a true-colour display); the window's DC makes the surface.
  DibPicture(win::Hwnd window, int width, int height, const gdi::RgbQuad* colors);
  virtual ~DibPicture();
  DibPicture(const DibPicture&) = delete;
  DibPicture& operator=(const DibPicture&) = delete;

  // A picture as `source` holds it (its header, colour table, pixels and file name), made
  // without reading its file again; null when `source` has no pixels or the surface cannot be
  // made. Screens that show one file in several working pictures read it once.
  static std::unique_ptr<DibPicture> CopyOf(DibPicture* source);

  // Frees surface and header; deletes the object when bit 0 of `flags` is set.
  virtual DibPicture* Destroy(int flags);
  virtual gdi::BitmapInfo* GetInfo();
  virtual uint8_t* GetBits();
  virtual gdi::Hpalette CreatePalette();
  virtual gdi::Hbitmap GetBitmap();
  // Writes `count` palette-order entries into the header's colour table from `first` on; the
  // surface keeps the colours it was made with.
  virtual void SetColors(int first, int count, const gdi::PaletteEntry* entries);
  // Address of pixel (x, y) from the top left; null outside the picture or without pixels.
  virtual uint8_t* GetPixelAddress(int x, int y);
  // The colour of a pixel as 0x02BBGGRR; 0 outside the picture.
  virtual uint32_t GetPixelColor(int x, int y);
  virtual int GetColors(int first, int count, gdi::RgbQuad* destination);
  virtual int GetWidth();
  virtual int GetHeight();
  virtual int GetStride();
  virtual const char* GetFileName();

  // The loaded flag as callers have always seen it: for a file picture 1 as soon as a name was
  // given, whatever the outcome; for a blank picture 1 when its surface was made.
  int GetLoadedFlag() const { return loaded_; }
  // True only when the picture really has pixels (a file that was found and read).
  bool HasPixels() const { return bits_ != nullptr; }

  // True when the file the picture was read from is still that file, unchanged since (its stamp
  // as read): the pixels then are what reading it again would give, as long as the holder only
  // copies out of them. False for a picture not read from a file.
  bool IsFileUnchanged();
  // The same, and the colour table, which the palette animation writes into, set back to the
  // file's in the header and the surface. False, the picture left as it is, when the picture was
  // not read from a file, or the file changed, went or cannot be read.
  bool RestoreIfFileUnchanged();

  // OpenDIB's helpers reach the fields.
  friend void OpenDIB(DibPicture* picture, const char* name);

 private:
  DibPicture() = default;
  void Clear();
  // `written_whole`: the caller writes every pixel before anything reads them, so they are not
  // zeroed first.
  bool MakeSurface(gdi::Hdc dc, bool written_whole = false);

  int32_t loaded_ = 0;
  std::unique_ptr<gdi::BitmapInfo> header_;
  uint8_t* bits_ = nullptr;
  gdi::Hbitmap surface_ = nullptr;
  char file_name_[260] = {};
  // The picture's file, open, when it is still the file the pixels were read from, unchanged
  // (the caller closes it); kInvalidFile otherwise.
  int OpenUnchangedFile();

  // The file the pixels were read from as it was when opened; none for other pictures.
  bool read_from_file_ = false;
  os::FileStamp stamp_;
};

// Reads a picture file into a picture (the file constructor's work).
void OpenDIB(DibPicture* picture, const char* name);

// The header block of a BMP file: the 40-byte info header (a 12-byte core header widened) and
// its colour table, or null when the file is not a BMP file this game reads. The file is left
// at the pixel data. Colour counts above 256 are taken as 256.
std::unique_ptr<gdi::BitmapInfo> ReadDibHeader(int file);
gdi::Hpalette CreateDibPalette(const gdi::BitmapInfo* header);
// Colour-table entries of a header: biClrUsed when non-zero (at most 256), else by bit count.
int DibColorCount(const gdi::BitmapInfoHeader* header);

// Copies the rectangle (sx, sy, w, h) of `src` to (dx, dy) of `dst`, leaving out source pixels
// equal to `key` (its low byte). Clipped to both pictures; 1 when something was copied.
int BlitKeyed(DibPicture* dst, int dx, int dy, int w, int h, DibPicture* src, int sx, int sy,
              int key);
// A copy of (sx, sy, w, h) of one picture to (dx, dy) of another, clipped to both: what lies
// left of or above either picture is cut off on both sides, and so is what reaches past either's
// right or bottom edge. False when nothing is left to copy.
struct PictureCopy {
  int dx, dy, w, h, sx, sy;
};
bool ClipToBothPictures(PictureCopy& c, DibPicture* dst, DibPicture* src);
// The rectangle (sx, sy, w, h) of `src` copied to (dx, dy) of `dst` pixel for pixel, clipped to
// both pictures; nothing when either has no pixels.
void CopyPictureRect(DibPicture* dst, int dx, int dy, int w, int h, DibPicture* src, int sx,
                     int sy);
// The row copier: h rows of w bytes, skipping bytes equal to key, stepping by the given strides.
// Rows that share bytes with the source (a copy within one picture) go byte by byte in order.
void CopyBytesKeyed(uint8_t* d, const uint8_t* s, int w, int h, int dstep, int sstep, int key);
