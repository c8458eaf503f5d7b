// The list windows' own picture reader: BMP files made into device-dependent bitmaps, read
// through a small file wrapper whose failures stick.
//
// Picture files are outside input: a header that is not one of the two BMP kinds the lists use
// (12 or 40 bytes; 1 to 8192 pixels each way; 1, 4, 8 or 24 bits uncompressed; at most 1 << bits
// colours), a colour table or pixel rows that do not lie in the file, or a read that comes back
// short leave the bitmap not ready. No message is shown: the window leaves out the pieces of a
// picture it cannot read and works on.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/gdi_types.h"
#include "platform/os/file.h"
#include "platform/win/win_types.h"

class TableFile {
 public:
  TableFile() = default;
  ~TableFile();  // closes a handle still open
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  // An existing file, for reading: 1, or 0 with the ok flag cleared (no file is created).
  int Open(const char* path);
  // Reads exactly n bytes: n, or 0 with the ok flag cleared when the read fails or the file
  // ends first. Nothing once the flag is clear.
  uint32_t Read(void* buffer, uint32_t n);
  // Moves the file pointer from the start (method 0) or from the current position (1); the new
  // position, 0 when the flag is clear (a failed move clears it).
  uint32_t Seek(int32_t distance, int method);
  // The file's size; 0 when the flag is clear.
  uint32_t Size();
  int Close();
  bool IsOk() const { return ok_ != 0; }

 private:
  os::FileHandle handle_ = os::kInvalidFile;
  int ok_ = 1;
};

class TableBitmap {
 public:
  // Loads a BMP file; a name ending in ".bmp" that does not exist is read as ".mbm".
  explicit TableBitmap(const char* path);
  // A blank 8-bit bitmap compatible with the window's device context, its content zero.
  TableBitmap(win::Hwnd window, int width, int height);
  // The same two, made on the heap as the windows keep them.
  static std::unique_ptr<TableBitmap> Load(const char* path) {
    return std::make_unique<TableBitmap>(path);
  }
  static std::unique_ptr<TableBitmap> CreateBlank(win::Hwnd window, int width, int height) {
    return std::make_unique<TableBitmap>(window, width, height);
  }
  ~TableBitmap();
  TableBitmap(const TableBitmap&) = delete;
  TableBitmap& operator=(const TableBitmap&) = delete;

  void Free();
  bool IsOk() const { return ok_ != 0; }
  gdi::Hbitmap GetHandle() const { return ok_ ? bitmap_ : nullptr; }
  // Copies (source x, source y, width, height) of the bitmap to (x, y) of the device context:
  // 1 when copied, 0 when the bitmap is not ready or the copy failed.
  int Blit(gdi::Hdc dc, int x, int y, int width, int height, int source_x, int source_y) const;
  // The bitmap's size: 1, or 0 with the outputs unchanged when it is not ready.
  int GetSize(int* width, int* height) const;

 private:
  int ReadDib(const char* path);
  void CreateBlankDdb(gdi::Hdc dc, int width, int height);

  int ok_ = 0;
  gdi::Hbitmap bitmap_ = nullptr;
};
