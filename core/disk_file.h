// Game files read and written through DiskFile: every failure asks the user, in a box captioned
// "デイスクエラー", whether to abort, retry or ignore, and the step is repeated while Retry is
// chosen; below the box's text a line of its own says why the step failed. After an Abort or an
// Ignore every further Read, Write and Seek of that object answers 0 without a box; callers test
// HasFailed after their last step.
#pragma once

#include <cstdint>

#include "core/data_paths.h"
#include "platform/os/file.h"

// True when the file exists and can be opened for reading; the handle is closed at once.
bool FileExists(const char* name);

class DiskFile {
 public:
  enum Status : uint8_t { kOk = 0, kAbort = 1, kRetry = 2, kIgnore = 3 };

  DiskFile() = default;
  // Closes a handle still open.
  ~DiskFile();
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  int OpenRead(const char* name);  // an existing file, for reading; keeps its last-write time
  // A new or truncated file, for writing. A file written first under another name and renamed
  // into place (a save's temporary twin) gives the name the player saves as `shown_as`: the box
  // of a failed creation names that file, and a `shown_as` the player marked read-only fails the
  // creation as a file that cannot be created does.
  int Create(const char* name, const char* shown_as = nullptr);
  // The bytes read: fewer than n at the end of the file, 0 after a failure.
  uint32_t Read(void* buffer, uint32_t n);
  // The n bytes at the current position; a Retry after a failure writes them all again from
  // the same place.
  int Write(const void* buffer, uint32_t n);
  // What was written so far on the disk itself (a failure asks as a write does).
  int Flush();
  // Origin 0 from the start, 1 from the current position, any other value from the end.
  int Seek(int32_t distance, int origin);
  bool Close();  // true when an open handle was closed
  // Reads exactly n bytes of the file into the buffer; false when the file could not be opened
  // or read, or holds fewer than n bytes. The file is closed in every case.
  bool LoadFile(const char* name, void* buffer, uint32_t n);
  // The file's size, 0 on any failure; the file is closed again.
  uint32_t SizeOfFile(const char* name);
  bool HasFailed() const { return status_ != kOk; }
  // The game is closing under this file's box: the handle is closed now, and whatever the box
  // is answered, every further step fails without a box.
  void Abandon();
  // The error box with `detail` as its text; sets the status from the answer and, unless the
  // answer is Retry, closes the handle.
  void ReportError(const char* detail);

 private:
  // The error box of a failed step: `detail`, then on its own line why the step failed (a
  // read-only file or folder, a full disk, a folder that is gone, ...).
  void ReportFailure(const char* detail, os::FileFailure why);
  int OpenWith(const char* name, const char* shown_as, os::FileOpen how, bool keep_time);
  // One step on the open handle (`step` answers true when done), repeated while the user answers
  // Retry to the box with `error`; false after an earlier failure, without a handle, or on Abort
  // or Ignore.
  template <class Step>
  bool Repeat(const char* error, Step step);

  os::FileHandle handle_ = os::kInvalidFile;
  uint8_t close_on_failure_ = 1;
  uint8_t status_ = kOk;
  bool abandoned_ = false;
  os::FileTime write_time_{};
  os::FileTime local_write_time_{};
  os::SystemTime write_date_{};
};
