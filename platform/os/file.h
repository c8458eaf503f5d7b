// Files in the shape the game's file code is written against: a handle with open, read, write,
// seek, size, last-write time and close. Paths are Windows-style game paths (see path.h).
// Opens do not lock the file against other openers ("no sharing" is not enforced).
#pragma once

#include <cstdint>
#include <string_view>

namespace os {

using FileHandle = int;
constexpr FileHandle kInvalidFile = -1;

enum class FileOpen {
  kReadExisting,       // an existing file, for reading
  kReadWriteExisting,  // an existing file, for reading and writing
  kCreateTruncate,     // a new file or an existing one cut to 0 bytes, for writing
};

// kInvalidFile when the file cannot be opened: missing, a folder, a FIFO or a device (refused at
// once, never waited on), on an unmapped drive, or not allowed. A created file gets the case given
// unless a file of that name exists in another case. kCreateTruncate refuses an existing file the
// player marked read-only (IsWriteProtected), whoever runs the game.
FileHandle CreateFile(std::string_view path, FileOpen how);

// Reads up to n bytes; *done gets the count (fewer than n only at the end of the file).
bool ReadFile(FileHandle h, void* buffer, uint32_t n, uint32_t* done);
// Writes n bytes; false unless all were written.
bool WriteFile(FileHandle h, const void* buffer, uint32_t n, uint32_t* done);

constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;
constexpr uint32_t kInvalidSetFilePointer = 0xFFFFFFFFu;
// Moves the file position; answers the new position, or kInvalidSetFilePointer on failure
// (a bad handle, a position before the start or past 4 GB).
uint32_t SetFilePointer(FileHandle h, int32_t distance, int origin);

constexpr uint32_t kInvalidFileSize = 0xFFFFFFFFu;
uint32_t GetFileSize(FileHandle h);

// 100-nanosecond intervals since 1601-01-01, split in two 32-bit halves like the system's.
struct FileTime {
  uint32_t low = 0;
  uint32_t high = 0;
};
struct SystemTime {
  uint16_t year = 0;
  uint16_t month = 0;
  uint16_t day_of_week = 0;
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};
bool GetFileTime(FileHandle h, FileTime* last_write);
// Shifts a UTC file time by the local time zone's offset at that moment.
bool FileTimeToLocalFileTime(const FileTime& utc, FileTime* local);
// Splits a file time into calendar fields (no zone conversion).
bool FileTimeToSystemTime(const FileTime& t, SystemTime* out);

bool CloseHandle(FileHandle h);

// Why the last CreateFile, ReadFile, WriteFile, SetFilePointer or FlushFile failed, for telling
// the player; kNone after one that succeeded.
enum class FileFailure {
  kNone,
  kNoDrive,         // the path names a drive that is not there
  kFolderMissing,   // a folder of the path is not there (gone, or never made)
  kFileMissing,     // the folder is there, the file to read is not
  kReadOnlyFile,    // the file is marked read-only, or the player may not write it
  kReadOnlyFolder,  // the folder may not be written into (a file cannot be made there)
  kReadOnlyDisk,    // the disk (its file system) is read-only
  kDiskFull,        // no room left on the disk (or in the player's share of it)
  kFileTooLarge,    // the file may not grow any larger
  kNotAFile,        // a folder, a FIFO or a device stands in the file's place
  kNotAllowed,      // the player may not open the file
  kNameTooLong,     // the path or one of its names is too long for the disk
  kBadPosition,     // a position before the start of the file or past 4 GB
  kOther,           // the disk failed otherwise (an input or output error)
};
FileFailure LastFileFailure();

// What tells one state of a file from another: the file itself (its device and number), its
// size, and the times it was last written and last changed (the second cannot be set back by
// hand). Two stamps of the file at one path are equal only while it is the same, unchanged.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t written_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of an open file; false for a bad handle.
bool GetFileStamp(FileHandle h, FileStamp* stamp);

// Every byte written to the file so far on the disk itself (fsync): false when the disk refused.
bool FlushFile(FileHandle h);
// The folder holding `path` on the disk itself, its entries (a rename into it) included.
bool FlushFolderOf(std::string_view path);

// True when an existing file may not be written over: it has no write bit at all (how a file
// marked read-only looks, which even the administrator's run honours) or the user may not write
// it. False for a file that does not exist.
bool IsWriteProtected(std::string_view path);

// Replaces `to` by `from` in one step (a save written to a temporary file is renamed into place);
// false, with both files left as they are, when `to` is write-protected.
bool MoveFileReplacing(std::string_view from, std::string_view to);
// Deletes a file; false when there was none or it could not be deleted.
bool DeleteFile(std::string_view path);

}  // namespace os
