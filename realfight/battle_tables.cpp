// The tables of models, animations, projectile models, battle sounds and the model view:
// "index.xxt", "anime.xxt", "explo.xxt", "weponnum.xxt", "rfsound.xxt" and "unitcom.xxt".
#include "realfight/battle_tables.h"

#include <cstring>
#include <string>

#include "core/data_paths.h"
#include "core/settings.h"
#include "media/bitmap_file.h"
#include "platform/gdi/gdi.h"
#include "realfight/realfight_report.h"
#include "realfight/table_lines.h"
#include "realfight/viewer_context.h"

namespace {

using table_lines::TableFile;
using table_lines::Tokens;

// The first line of the table whose first number is `number`; false (after the reports of a
// missing table or of the end of the file) when there is none.
bool FindRecord(const char* path, int number, Tokens* tokens) {
  // Each call reads the table again from its start, and of two lines with the same number the
  // first wins. Lines that Split refuses are passed over.
  TableFile file(path);
  if (file.status() == TableFile::Status::kNotFound) {
    ReportRealFightError("File Not Found ", path);
    return false;
  }
  if (file.status() == TableFile::Status::kReadError) {
    ReportRealFightError("ERROR read", path);
    return false;
  }
  std::string line;
  while (file.NextLine(&line)) {
    if (table_lines::Split(line, tokens) && tokens->Number(0) == number) return true;
  }
  ReportRealFightMessage("ERROR index File End");
  return false;
}

// `folder` + `prefix` + `name` into a 260-byte path; the empty text when it does not fit.
void FolderPath(const char* folder, const char* prefix, const char* name, char* out) {
  const std::string path = std::string(folder ? folder : "") + prefix + (name ? name : "");
  // The terminating zero needs a byte too, so the longest text that fits is one less than
  // kPathBytes. A null folder or name counts as empty.
  if (path.size() >= kPathBytes) {
    out[0] = 0;
    return;
  }
  std::memcpy(out, path.c_str(), path.size() + 1);
}

}  // namespace

void BuildReakBackPath(const char* name, char* destination) {
  FolderPath(GetReakBackFolder(), "", name, destination);
}

int ReadIndexRecord(int model, const char* path, ModelIndexRecord* record) {
  *record = ModelIndexRecord{};
  Tokens t;
  // Records are numbered from 1 and models from 0, so model 0 is looked up as record 1.
  if (!FindRecord(path, model + 1, &t)) return 0;
  record->number = t.Number(0);
  FolderPath(GetRealFolder(), "ppp\\", t.Text(1), record->model_path);
  record->spacing = t.NumberIn(2, kMinTablePosition, kMaxTablePosition);
  for (int i = 0; i < 3; ++i) record->base_angles[i] = table_lines::DegreesToAngle(t.Number(3 + i));
  record->sound = t.Number(6);
  // Spins follow as groups of three fields from field 7: entry 2 reads fields 13, 14 and 15. The
  // first group that starts past the end of the line stops the loop, and the entries after it keep
  // their zeros.
  for (int k = 0; k < kMaxSpinEntries; ++k) {
    const int at = 7 + 3 * k;
    if (at >= t.count) break;
    SpinEntry& s = record->spins[k];
    s.part = t.Number(at);
    s.axis = t.Number(at + 1);
    s.reserved1 = -1;
    s.speed = table_lines::DegreesToAngle(t.Number(at + 2));
  }
  return 1;
}

void ClearAnimeRecord(AnimeRecord* record) { *record = AnimeRecord{}; }

// Clearing drops the bitmap handle without deleting it, so a record that holds a bitmap must go
// through FreeAnimeRecord before it is read into again.
int ReadAnimeRecord(int number, AnimeRecord* record, const char* table_name) {
  ClearAnimeRecord(record);
  char path[kPathBytes];
  BuildReakBackPath(table_name, path);
  Tokens t;
  if (!FindRecord(path, number, &t)) return 0;
  record->number = t.Number(0);
  FolderPath(GetRealFolder(), "", t.Text(1), record->bitmap_path);
  // The limits keep the viewer's later products of cells, sizes and scale within 32 bits, whatever
  // the text table holds.
  record->cells = t.NumberIn(2, 0, kMaxAnimeCells);
  record->cell_width = t.NumberIn(3, 0, kMaxAnimeCellSide);
  record->cell_height = t.NumberIn(4, 0, kMaxAnimeCellSide);
  record->columns = t.NumberIn(5, 0, kMaxAnimeCellSide);
  record->bottom_origin = t.Number(6);
  record->scale = t.NumberIn(7, 0, kMaxAnimeScale);
  record->a = t.Number(8);
  record->b = t.Number(9);
  record->sound = t.Number(10);
  return 1;
}

namespace {

int LoadRecordBitmap(int number, AnimeRecord* record, const char* table) {
  if (!ReadAnimeRecord(number, record, table)) return 0;
  // A record without cells is a valid one with nothing to draw: it succeeds and its bitmap stays
  // null.
  if (record->cells <= 0) return 1;
  record->bitmap = LoadBitmapFile(GetViewerContext().viewer_window, record->bitmap_path);
  return record->bitmap != nullptr ? 1 : 0;
}

}  // namespace

int LoadAnimeRecord(int number, AnimeRecord* record) {
  // A side without a weapon carries -1 as its projectile type and so gets record 0.
  if (number < 0 || number == 0xFFFF) number = 0;
  return LoadRecordBitmap(number, record, "anime.xxt");
}

int LoadExploRecords(int number, AnimeRecord* records) {
  if (number < 0) number = 0;
  const int first = LoadRecordBitmap(number, &records[0], "explo.xxt");
  // Each explosion has a second record five numbers further on: number 2 loads records 2 and 7.
  // Both loads run before either result is tested, so a failure of the first still leaves the
  // second filled.
  const int second = LoadRecordBitmap(number + 5, &records[1], "explo.xxt");
  return first && second ? 1 : 0;
}

// Clearing also nulls the handle, so a second call finds no bitmap to delete.
void FreeAnimeRecord(AnimeRecord* record) {
  if (record->bitmap != nullptr) gdi::DeleteObject(record->bitmap);
  ClearAnimeRecord(record);
}

int ReadWeaponModelNumber(int type, int* out) {
  char path[kPathBytes];
  BuildReakBackPath("weponnum.xxt", path);
  Tokens t;
  // When the type has no record, out is not written, so the caller must test the result before
  // using it.
  if (!FindRecord(path, type, &t)) return 0;
  *out = t.NumberIn(1, kMinTableRecord, kMaxTableRecord);
  return 1;
}

int GetSoundFName(int number, char* destination) {
  // Emptied first, so every failure leaves an empty text: no record, a record without a file name,
  // or a path too long for the buffer.
  destination[0] = 0;
  char path[kPathBytes];
  BuildReakBackPath("rfsound.xxt", path);
  Tokens t;
  if (!FindRecord(path, number, &t) || t.count < 2) return 0;
  FolderPath(GetRealFolder(), "", t.Text(1), destination);
  return destination[0] != 0 ? 1 : 0;
}

int ReadUnitComRecord(int model, int32_t* block1, int32_t* block2) {
  // Zeroed before the lookup, so a model without a record gets a zero pose and no spin.
  for (int i = 0; i < 6; ++i) block1[i] = block2[i] = 0;
  char path[kPathBytes];
  BuildReakBackPath("unitcom.xxt", path);
  Tokens t;
  if (!FindRecord(path, model + 1, &t)) return 0;
  // Fields 1 to 3 are the position, 4 to 6 the angles and 7 to 9 the speeds. For i = 1, field 5
  // goes to block1[4] and field 8 to block2[4]; the first three values of block 2 stay 0.
  for (int i = 0; i < 3; ++i) {
    block1[i] = t.NumberIn(1 + i, kMinTablePosition, kMaxTablePosition);
    block1[3 + i] = table_lines::DegreesToAngle(t.Number(4 + i));
    block2[3 + i] = table_lines::DegreesToAngle(t.Number(7 + i));
  }
  return 1;
}
