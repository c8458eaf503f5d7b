/*
 * Keeps one explanation file whole in memory, finds its records by key and hands out or draws
 * their text line by line. A file must be loaded first; FindExplanation then walks the records
 * and, on a match, copies the text with its line ends turned into zero bytes. The line functions
 * read that copy, not the file. The file, cursor and text share g_reader, so a new load drops them
 * together and a new match replaces the text.
 */
#include "info/explanation_file.h"

#include <cstring>
#include <vector>

#include "core/disk_file.h"
#include "core/field.h"
#include "core/state_resets.h"
#include "info/explanation_format.h"
#include "platform/gdi/gdi.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

namespace {

using namespace explanation;

// The file's signature starts at offset 0, so no record can start there and a cursor of 0 can mean
// none. index is the number of the record at the cursor and moves with it.
struct Reader {
  std::vector<uint8_t> file;  // empty: nothing loaded
  std::vector<char> text;     // the current text, each CR LF made two zero bytes; empty: none
  size_t cursor = 0;          // offset of the current record; 0: none
  int index = 0;
};
Reader g_reader;

size_t FileSize() { return g_reader.file.size(); }
const uint8_t* Bytes() { return g_reader.file.data(); }
int RecordCount() { return FileSize() >= kFirstRecord ? model::GetU16(Bytes(), kRecordCount) : 0; }

// The length of the record at `at` when the record lies whole in the file and is long enough for
// its fields, else 0.
size_t FittingLength(size_t at) {
  if (at + kKey > FileSize()) return 0;
  const size_t length = model::GetU16(Bytes(), at + kLength);
  // A length below the fixed fields is refused, so CopyExplanationRecord can take kRecordBytes
  // from a record that passed, and a length of 0 ends a walk instead of holding it in place.
  if (length < kRecordBytes || at + length > FileSize()) return 0;
  return length;
}

// The text at `text_offset` of the text area, and its length up to the zero byte, when it lies
// whole in the file.
bool FindText(uint32_t text_offset, size_t* start, size_t* length) {
  if (FileSize() < kFirstRecord) return false;
  const size_t from = size_t{model::GetU16(Bytes(), kTextAreaOffset)} + text_offset;
  if (from >= FileSize()) return false;
  const void* zero = std::memchr(Bytes() + from, 0, FileSize() - from);
  if (zero == nullptr) return false;
  *start = from;
  *length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - (Bytes() + from));
  return true;
}

void ShowForeignFileBox() {
  win::MessageBox(nullptr, "違う種類のファイルです", "エラー", win::MB_OK);
}

}  // namespace

int LoadExplanationFile(const char* path, bool quiet) {
  // The former file goes first, so after a failed load nothing is loaded.
  FreeExplanationReader();
  if (quiet && !FileExists(path)) return 0;
  DiskFile disk;
  const uint32_t size = disk.SizeOfFile(path);
  if (size == 0) return 0;
  std::vector<uint8_t> bytes;
  // An oversized file is not read: bytes stays empty, and the size test below treats it as a
  // foreign file.
  if (size <= kMaxFileBytes) {
    bytes.resize(size);
    if (!disk.LoadFile(path, bytes.data(), size)) return 0;
  }
  if (bytes.size() < kFirstRecord || std::memcmp(bytes.data(), kSignature, kSignatureBytes) != 0) {
    if (!quiet) ShowForeignFileBox();
    return 0;
  }
  g_reader.file = std::move(bytes);
  return 1;
}

// Records differ in length, so the n-th is found by walking from the first. The cursor moves only
// on success, and the returned pointer holds until the file is replaced or freed.
const uint8_t* ExplanationRecordAt(int n) {
  if (n < 0 || n >= RecordCount()) return nullptr;
  size_t at = kFirstRecord;
  for (int i = 0;; ++i) {
    const size_t length = FittingLength(at);
    if (length == 0) return nullptr;
    if (i == n) break;
    at += length;
  }
  g_reader.cursor = at;
  g_reader.index = n;
  return Bytes() + at;
}

int CopyExplanationRecord(uint8_t* destination) {
  if (g_reader.cursor == 0) return 0;
  std::memcpy(destination, Bytes() + g_reader.cursor, kRecordBytes);
  return 1;
}

int NextExplanationRecord() {
  if (g_reader.cursor == 0 || g_reader.index + 1 >= RecordCount()) return 0;
  const size_t next = g_reader.cursor + FittingLength(g_reader.cursor);
  // A next record that does not fit leaves the cursor and index where they were.
  if (FittingLength(next) == 0) return 0;
  g_reader.cursor = next;
  ++g_reader.index;
  return 1;
}

// 0 means the text was not found; an empty text counts as one line, and A CR LF B as two.
int CountExplanationLines(uint32_t text_offset) {
  size_t start = 0, length = 0;
  if (!FindText(text_offset, &start, &length)) return 0;
  int lines = 1;
  for (size_t i = start; i + 1 < start + length; ++i)
    if (Bytes()[i] == '\r' && Bytes()[i + 1] == '\n') ++lines;
  return lines;
}

int CopyExplanationText(uint32_t text_offset) {
  g_reader.text.clear();
  size_t start = 0, length = 0;
  if (!FindText(text_offset, &start, &length)) return 0;
  // The closing zero is copied too. AB CR LF C, five bytes long, becomes A B 0 0 C 0, in which
  // each line is a C string.
  g_reader.text.assign(Bytes() + start, Bytes() + start + length + 1);
  for (size_t i = 0; i + 1 < length; ++i)
    if (g_reader.text[i] == '\r' && g_reader.text[i + 1] == '\n')
      g_reader.text[i] = g_reader.text[i + 1] = 0;
  return 1;
}

// Returns the number of lines of the first record with the key, or 0. When the key is not found,
// the text of an earlier find stays in place, so callers must go by the result.
int FindExplanation(uint16_t key) {
  uint8_t record[kRecordBytes];
  for (const uint8_t* r = ExplanationRecordAt(0); r != nullptr;) {
    if (!CopyExplanationRecord(record) || model::GetU16(record, kKind) == kEndKind) return 0;
    if (model::GetU16(record, kKey) == key) {
      const uint32_t text = model::GetU32(record, kTextOffset);
      const int lines = CountExplanationLines(text);
      if (lines == 0 || !CopyExplanationText(text)) return 0;
      return lines;
    }
    if (!NextExplanationRecord()) return 0;
  }
  return 0;
}

const char* ExplanationTextLine(int n) {
  const std::vector<char>& t = g_reader.text;
  if (t.empty() || n < 0) return nullptr;
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at += std::strlen(t.data() + at);
    // A line ends in the two zero bytes of its CR LF; the last one in the text's own zero byte.
    if (at + 1 >= t.size()) return nullptr;
    at += 2;
  }
  return t.data() + at;
}

void DrawExplanationLines(gdi::Hdc dc, int x, int y, int first, int count, int pitch,
                          gdi::Hfont font, gdi::ColorRef color) {
  if (g_reader.text.empty()) return;
  const gdi::Hgdiobj old_font = gdi::SelectObject(dc, font);
  const gdi::ColorRef old_color = gdi::SetTextColor(dc, color);
  const int old_mode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
  for (int i = 0; i < count; ++i) {
    const char* line = ExplanationTextLine(first + i);
    // Running out of lines ends the loop but not the function, so the device context still gets
    // its old mode, colour and font back.
    if (line == nullptr) break;
    gdi::TextOut(dc, x, y + i * pitch, line, static_cast<int32_t>(std::strlen(line)));
  }
  gdi::SetBkMode(dc, old_mode);
  gdi::SetTextColor(dc, old_color);
  if (old_font != nullptr) gdi::SelectObject(dc, old_font);
}

void FreeExplanationReader() { g_reader = Reader{}; }

bool IsExplanationFileLoaded() { return !g_reader.file.empty(); }

namespace {
const StateReset kInfoExplanationFileReset(ResetStage::kAreas, FreeExplanationReader);
}  // namespace
