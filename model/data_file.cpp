/*
 * Moves game data between tagged files and the live blocks. ReadDataFile and WriteDataFile choose
 * the route by kind: maps and saves go to the game image functions, while other kinds are matched
 * to one block by DataFileBlockOfKind. The "current" variants take kind and path from the
 * chosen-file state, and the base-set loaders run a fixed list through the same reader. The tag
 * functions also serve the headers of game images.
 */
#include "model/data_file.h"

#include <cstring>
#include <vector>

#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/disk_file.h"
#include "core/game_blocks.h"
#include "model/data_file_io.h"
#include "model/game_image.h"

namespace {

// The index is the type byte stored in files, so the order must follow SectionType. Each text must
// have exactly 8 characters, since that many bytes are copied and compared.
constexpr const char* kSectionTags[SECTION_TYPE_COUNT] = {
    "MAP_FILE", "GAMEFILE", "FORCFILE", "PARTFILE", "CAMPFILE", "UNITFILE", "FCPTFILE", "SPCIFILE",
};

// Kinds whose header is not looked at: the weapon table carries any 16 bytes in front.
bool HeaderIsChecked(int kind) { return kind != DATA_KIND_WEAPONS; }

bool IsWritableTaggedKind(int kind) {
  return kind == DATA_KIND_FORCES || kind == DATA_KIND_TECHNOLOGIES ||
         kind == DATA_KIND_CAMPAIGN_EVENTS;
}

// Reads a tagged data file into its block. The file is read whole into a staging copy first, so
// that a refused or failed file leaves the block as it was.
int ReadTaggedFile(win::Hwnd owner, int kind, const char* path) {
  int block = DataFileBlockOfKind(kind);
  uint8_t* target = GetGameBlock(static_cast<GameBlockId>(block));
  if (!target) return 0;
  size_t size = GetGameBlockSize(static_cast<GameBlockId>(block));
  std::vector<uint8_t> staging(kDataFileHeaderSize + size);
  // The staging size is header plus block, so a file made for a block of another size fails here.
  if (!ReadExactFile(owner, path, staging.data(), staging.size())) return 0;
  if (HeaderIsChecked(kind) && !CheckSectionTag(staging.data(), staging.data() + kFileTagSize)) {
    ReportBadDataFile(owner, path);
    return 0;
  }
  // Reached only after the size and, where it applies, the header have passed; the header itself
  // is not kept.
  std::memcpy(target, staging.data() + kDataFileHeaderSize, size);
  return 1;
}

int WriteTaggedFile(win::Hwnd owner, int kind, const char* path) {
  int block = DataFileBlockOfKind(kind);
  const uint8_t* source = GetGameBlock(static_cast<GameBlockId>(block));
  if (!source) return 0;
  // Zeroed first because WriteSectionTag sets only two of the eight type-record bytes; the other
  // six go to disk as 0.
  uint8_t header[kDataFileHeaderSize] = {};
  // The kind can stand in for the section type because the writable kinds 2, 3 and 4 have the same
  // numbers as their sections. A new writable kind must keep this match or be translated.
  WriteSectionTag(header, header + kFileTagSize, kind);
  FilePiece pieces[2] = {{header, sizeof(header)},
                         {source, GetGameBlockSize(static_cast<GameBlockId>(block))}};
  return WriteFileReplacing(owner, path, pieces, 2);
}

int ReadProgramFile(win::Hwnd owner, int kind, const char* name) {
  char path[260];
  MakeProgramPath(name, path);
  return ReadDataFile(kind, path, owner);
}

}  // namespace

const char* SectionTagText(int type) {
  return (type >= 0 && type < SECTION_TYPE_COUNT) ? kSectionTags[type] : nullptr;
}

int WriteSectionTag(uint8_t* tag, uint8_t* type_record, int type) {
  type_record[0] = static_cast<uint8_t>(type);
  type_record[1] = kDataFileVersion;
  const char* text = SectionTagText(type);
  if (!text) return 0;
  std::memcpy(tag, text, kFileTagSize);
  return 1;
}

// The type byte picks the text to compare: type 2 passes with "FORCFILE" and fails with
// "PARTFILE". A type byte of 8 or more has no text and fails.
bool CheckSectionTag(const uint8_t* tag, const uint8_t* type_record) {
  if (type_record[1] != kDataFileVersion) return false;
  const char* text = SectionTagText(type_record[0]);
  return text && std::memcmp(tag, text, kFileTagSize) == 0;
}

// GAME_BLOCK_COUNT is a marker, not a block, so callers must sort it out before they ask for block
// memory or a size.
int DataFileBlockOfKind(int kind) {
  switch (kind) {
    case DATA_KIND_FORCES:
      return BLOCK_COMMANDER;
    case DATA_KIND_TECHNOLOGIES:
      return BLOCK_TECHNOLOGY;
    case DATA_KIND_CAMPAIGN_EVENTS:
      return BLOCK_CAMPAIGN_EVENT;
    case DATA_KIND_WEAPONS:
      return BLOCK_WEAPON;
    case DATA_KIND_SKILLS:
      return BLOCK_SKILL;
    case DATA_KIND_SITUATION_TALK:
      return BLOCK_SITUATION_TALK;
    default:
      return GAME_BLOCK_COUNT;
  }
}

int ReadDataFile(int kind, const char* path, win::Hwnd owner) {
  if (!path) return 0;
  if (kind == DATA_KIND_MAP || kind == DATA_KIND_SAVE) return ReadGameImageFile(path, owner);
  if (DataFileBlockOfKind(kind) == GAME_BLOCK_COUNT) return 0;
  return ReadTaggedFile(owner, kind, path);
}

int ReadCurrentDataFile(win::Hwnd owner) {
  int kind = GetDataFileKind();
  // The refusal sits here and not in ReadDataFile, because the base-set loader reads the weapon
  // table through that function.
  if (kind == DATA_KIND_WEAPONS) return 0;
  return ReadDataFile(kind, GetChosenFilePath(), owner);
}

int WriteDataFile(int kind, const char* path, win::Hwnd owner) {
  if (!path || !path[0]) return 0;
  // Image kinds differ from their section numbers, so they are translated: kind 1 writes section
  // 0, kind 6 writes section 1.
  if (kind == DATA_KIND_MAP) return WriteGameImageFile(path, SECTION_MAP, owner);
  if (kind == DATA_KIND_SAVE) return WriteGameImageFile(path, SECTION_GAME, owner);
  if (!IsWritableTaggedKind(kind)) return 0;
  return WriteTaggedFile(owner, kind, path);
}

int WriteCurrentDataFile(win::Hwnd owner) {
  return WriteDataFile(GetDataFileKind(), GetChosenFilePath(), owner);
}

namespace {

struct BaseFile {
  const char* name;
  int kind;
};
// The base data set, in the order it is read.
constexpr BaseFile kBaseFiles[] = {
    {"forces.frc", DATA_KIND_FORCES},   {"getpart.prt", DATA_KIND_TECHNOLOGIES},
    {"unit.prm", DATA_KIND_WEAPONS},    {"camp.civ", DATA_KIND_CAMPAIGN_EVENTS},
    {"FSPCLSKL.PRM", DATA_KIND_SKILLS}, {"SPCIVT.PRM", DATA_KIND_SITUATION_TALK},
};

// Asks the image's own table, so packing another block into the image also makes its base file be
// reloaded.
bool IsInImage(const BaseFile& file) {
  return IsPackedInGameImage(static_cast<GameBlockId>(DataFileBlockOfKind(file.kind)));
}

}  // namespace

int LoadScenarioDataFiles(win::Hwnd owner) {
  int all_read = 1;
  for (const BaseFile& file : kBaseFiles) {
    if (!ReadProgramFile(owner, file.kind, file.name)) all_read = 0;
  }
  return all_read;
}

int ReloadScenarioDataFilesOfImage(win::Hwnd owner) {
  int all_read = 1;
  for (const BaseFile& file : kBaseFiles) {
    // The image test comes first, so a file outside the image is neither read nor counted as a
    // failure.
    if (IsInImage(file) && !ReadProgramFile(owner, file.kind, file.name)) all_read = 0;
  }
  return all_read;
}

// Replaces the events of "camp.civ", which share the block; ReloadScenarioDataFilesOfImage brings
// those back.
int LoadEndingEvents(win::Hwnd owner) {
  return ReadProgramFile(owner, DATA_KIND_CAMPAIGN_EVENTS, "end.civ");
}

char* SwapMediaExtension(int sound, char* path, size_t capacity) {
  if (!path || capacity == 0) return nullptr;
  // Finding the terminator within the capacity first keeps strrchr and strncmp inside the buffer.
  const void* end = std::memchr(path, '\0', capacity);
  if (!end) return nullptr;
  size_t length = static_cast<size_t>(static_cast<const char*>(end) - path);
  if (length == 0) return nullptr;
  const char* dot = std::strrchr(path, '.');
  if (!dot || dot == path) return nullptr;
  // strncmp stops at the terminator, so a short extension is never read past its end.
  bool is_first_name = std::strncmp(dot, ".BMP", 4) == 0 || std::strncmp(dot, ".bmp", 4) == 0 ||
                       std::strncmp(dot, ".WAV", 4) == 0 || std::strncmp(dot, ".wav", 4) == 0;
  // The flag, not the old extension, decides between picture and sound. With sound 0, "a.BMP"
  // becomes "a.mbm", and a second call turns that into "a.bmp".
  const char* ext = is_first_name ? (sound ? ".mwv" : ".mbm") : (sound ? ".wav" : ".bmp");
  size_t at = static_cast<size_t>(dot - path);
  if (at + 5 > capacity) return nullptr;  // the new extension and its terminator must fit
  // Five bytes include the terminator, so a longer extension is cut off: "a.jpeg" becomes "a.bmp".
  std::memcpy(path + at, ext, 5);
  return path;
}
