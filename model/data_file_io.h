// Whole-file reading and replacing writes shared by the data files and the game images. Files
// are outside input: a read takes a file only when it holds exactly the bytes expected, and a
// write goes to a temporary file that is renamed over the target only once it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/win_types.h"

// How the user is told that a file could not be read or written. The model opens no window: the
// layers above install the function that shows `message` (the file's trouble, a line break and
// its path) over `owner`; until one is installed the user is told nothing, and the calls below
// still fail as they say.
using FileMessageShow = void (*)(win::Hwnd owner, const char* message);
// Installs the function (null: tell nothing).
void SetFileMessageShow(FileMessageShow show);

// Reads the file at `path` into `buffer`, which must come to exactly `size` bytes. 1 on success;
// 0 after a disk failure (the disk-error box was shown) or when the file is shorter or longer
// (the installed message names the file unless `quiet`). `buffer` may then hold part of the file.
int ReadExactFile(win::Hwnd owner, const char* path, uint8_t* buffer, size_t size,
                  bool quiet = false);

// Tells the user that `path` is not a file of the kind asked for; the game goes on as it was.
void ReportBadDataFile(win::Hwnd owner, const char* path);

// One piece of a file to be written.
struct FilePiece {
  const uint8_t* data;
  size_t size;
};
// Writes the pieces in order to a temporary file beside `path` (TemporaryNameOf), puts it on the
// disk itself, checks that it holds every byte, then renames it over `path`. 1 when the file was
// written whole; 0 after a failure, with the previous file at `path` (if any) unchanged and the
// temporary file removed. A Retry in the disk-error box writes the failed piece again from its
// start.
int WriteFileReplacing(win::Hwnd owner, const char* path, const FilePiece* pieces, int count);
// The game closes while a write's disk-error box is still unanswered: the temporary file it holds
// open is closed and removed now, so that the close finds the disk as it was before the write (a
// full disk has the room back), and the write then fails whatever the box is answered, the
// previous file at its path unchanged. Nothing happens when no write is under way.
void ReleasePendingWrite();
// The temporary file a write of `path` goes to first: "<path>.tmp".
std::string TemporaryNameOf(const char* path);
// Removes the temporary files of saves ("*.vkg.tmp") that a write killed part-way left in
// `folder` (a game path ending in its separator); the number removed.
int RemoveStaleTemporaryFiles(const char* folder);
