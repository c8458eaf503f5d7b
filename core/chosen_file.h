// The chosen file: the one path that the readers and the writer of game files work on, with
// where its file name starts. The program sets it for map files, base data files, the autosave
// and saved games; the open and save dialogs set it from the user's choice (game_file_dialog.h).
#pragma once

#include <cstdint>

#include "core/data_paths.h"

// Makes the path the chosen file; the file name is taken to start after its last separator. A
// path that does not fit kPathBytes is refused and the chosen file becomes empty (a path cut
// short would name another file).
void SetChosenFile(const char* path);
// The path a file dialog chose, with the file name's offset the dialog reported (kept inside
// the path).
void SetChosenFileFromDialog(const char* path, uint16_t name_offset);
// Empties the chosen file (the name offset stays; it points at nothing but the empty text).
void ClearChosenFile();

// The full path of the chosen file ("" when none).
const char* GetChosenFilePath();
// The path from the file name's offset on.
const char* GetChosenFileName();
// The path cut at the file name's offset: the folder with its trailing separator.
const char* GetChosenFileFolder();

// 0 when the path's extension, lower-cased, equals `extension` (".vkg") exactly; 1 when it
// differs; 2 when the path has no extension.
int CompareFileExtension(const char* path, const char* extension);

// Room of each part SplitFilePath writes, terminator included.
constexpr size_t kPathPartBytes = 256;
// Splits a path into its drive ("E:" with "/" appended when there is one), folder (up to its
// last separator), name and extension (with its dot). Each output may be null; each takes at
// most kPathPartBytes, cut at a character boundary.
void SplitFilePath(const char* path, char* drive, char* folder, char* name, char* extension);
