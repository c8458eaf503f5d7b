// The reader of the weapon explanation files (explanation_format.h): one file loaded at a time,
// its records walked by their lengths, and the text of the current record copied with its lines
// split. The short messages of the detail dialogs and the explanation dialog use it in turn,
// never at once.
//
// The files are outside input: every record and every text is checked against the file before
// it is read, and a record that does not fit (too short, past the end, its text outside the file
// or without its zero byte) counts as missing. A record longer than the readers need is read
// through its first 42 bytes.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"

// Loads the file at `path` (a full path) whole, freeing a file loaded before: 1, or 0 when the
// file is empty, unreadable (DiskFile's own boxes) or not an explanation file ("違う種類のファイル
// です" in a box titled "エラー"). With `quiet` nothing is shown: a missing file answers 0 without
// DiskFile's box and a foreign one without the box of its own.
int LoadExplanationFile(const char* path, bool quiet = false);
// The n-th record, walking the lengths from byte 20 (the cursor moves there); null when n is not
// below the record count or a record on the way does not fit the file.
const uint8_t* ExplanationRecordAt(int n);
// Copies the first 42 bytes of the current record: 1, or 0 without a cursor.
int CopyExplanationRecord(uint8_t* destination);
// Moves the cursor to the next record when one follows and fits: 1, else 0 and it stays.
int NextExplanationRecord();
// 1 + the number of CR LF pairs of the text at `text_offset` of the text area; 0 when that text
// lies outside the file or has no zero byte inside it.
int CountExplanationLines(uint32_t text_offset);
// Replaces the text copy by the text at `text_offset` with every CR LF made two zero bytes: 1, or
// 0 (and no text copy) when the text does not lie whole in the file.
int CopyExplanationText(uint32_t text_offset);
// Finds the first record whose key is `key`, stopping at the end record or the last record that
// fits; counts its lines and copies its text. The line count, or 0 when there is none (a damaged
// record counts as missing).
int FindExplanation(uint16_t key);
// Line `n` of the text copy (without its line break), or null past the last line or without a
// copy.
const char* ExplanationTextLine(int n);
// Draws `count` lines from line `first` of the text copy at (x, y + i * pitch), transparent, in
// the font and colour; the device context is left as it was. Nothing without a text copy.
void DrawExplanationLines(gdi::Hdc dc, int x, int y, int first, int count, int pitch,
                          gdi::Hfont font, gdi::ColorRef color);
// Frees the loaded file and the text copy; safe when nothing is loaded.
void FreeExplanationReader();
