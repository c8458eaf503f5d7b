// The tagged data files: every file of game data begins with the same 16-byte header, an
// eight-character section tag and an eight-byte type record, followed by the bytes of exactly one
// game-data block. The base data set (commanders, technologies, weapon types, campaign events,
// special skills, situation talk) is read from the program folder; maps and saved games are whole
// game images (model/game_image.h), which the readers here hand over.
//
// Messages about refused files are owned by the window the callers pass (the frame), or by the
// desktop. Every file is outside input: a file whose header is wrong, or whose size is not exactly
// that of its header and block, is refused with a message and leaves the blocks as they were.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/win_types.h"

enum DataFileKind : uint8_t {
  DATA_KIND_NONE = 0,
  DATA_KIND_MAP = 1,              // "map%03d.map", a whole game image
  DATA_KIND_FORCES = 2,           // "forces.frc", the commanders
  DATA_KIND_TECHNOLOGIES = 3,     // "getpart.prt", the modification technologies
  DATA_KIND_CAMPAIGN_EVENTS = 4,  // "camp.civ" and "end.civ"
  DATA_KIND_WEAPONS = 5,          // "unit.prm", the weapon types
  DATA_KIND_SAVE = 6,             // a saved game (".vkg"), a whole game image
  DATA_KIND_SKILLS = 7,           // "FSPCLSKL.PRM"
  DATA_KIND_SITUATION_TALK = 8,   // "SPCIVT.PRM"
};

// Section types of the tag table.
enum SectionType : uint8_t {
  SECTION_MAP = 0,       // "MAP_FILE"
  SECTION_GAME = 1,      // "GAMEFILE"
  SECTION_FORCES = 2,    // "FORCFILE"
  SECTION_PARTS = 3,     // "PARTFILE"
  SECTION_CAMPAIGN = 4,  // "CAMPFILE"
  SECTION_UNITS = 5,     // "UNITFILE"
  SECTION_FCPT = 6,      // "FCPTFILE"
  SECTION_SPECIAL = 7,   // "SPCIFILE"
  SECTION_TYPE_COUNT = 8,
};

constexpr size_t kFileTagSize = 8;
constexpr size_t kFileTypeRecordSize = 8;
constexpr size_t kDataFileHeaderSize = kFileTagSize + kFileTypeRecordSize;
constexpr uint8_t kDataFileVersion = 1;

// The tag of a section type, 8 characters without a terminator; null above 7.
const char* SectionTagText(int type);

// Sets the type record's type byte to `type` and its version byte to 1, then writes the 8 tag
// characters of that type into `tag`; 1. A type above 7 leaves the tag untouched and answers 0
// (the type and version bytes are still set). The reserved bytes are not touched.
int WriteSectionTag(uint8_t* tag, uint8_t* type_record, int type);
// True when the version byte is 1, the type byte is at most 7 and the 8 tag bytes are the tag of
// that type. It does not ask which type the caller expects: stored files rely on a header of
// another kind being accepted.
bool CheckSectionTag(const uint8_t* tag, const uint8_t* type_record);

// The block a tagged kind reads or writes, or GAME_BLOCK_COUNT for a kind without one.
int DataFileBlockOfKind(int kind);

// Reads the file at `path` as `kind`: kinds 2, 3, 4, 5, 7, 8 into their block, kinds 1 and 6 as a
// whole game image. 1 on success; 0 on a refused file, an unknown kind or a disk failure, with
// every block as it was.
int ReadDataFile(int kind, const char* path, win::Hwnd owner = nullptr);
// The same for the chosen file and the current data-file kind; kind 5 is refused (0).
int ReadCurrentDataFile(win::Hwnd owner = nullptr);
// Writes the chosen file as the current kind: 1 and 6 as a game image, 2, 3 and 4 as a tagged
// data file of their block; any other kind answers 0 without touching the file. The file is
// written under a temporary name and renamed into place, so a failed write leaves the previous
// file as it was. 1 when the file was written whole.
int WriteCurrentDataFile(win::Hwnd owner = nullptr);
// Writes `kind` to `path` the same way, without changing the chosen file or the kind.
int WriteDataFile(int kind, const char* path, win::Hwnd owner = nullptr);

// Reads the base data set from the program folder, every file in turn; 1 when every file was
// read, 0 when any failed (the remaining files are still read).
int LoadScenarioDataFiles(win::Hwnd owner = nullptr);
// Reads again the base files whose blocks a game image carries (the campaign events of
// "camp.civ"), in the same order: after a map or a save was read whole over a base data set read
// in full, only those blocks hold something else than their files; the others are no part of an
// image and still hold their files' bytes. 1 when every file it read was read.
int ReloadScenarioDataFilesOfImage(win::Hwnd owner = nullptr);
// Reads "end.civ" from the program folder into the campaign event block (the campaign's end).
int LoadEndingEvents(win::Hwnd owner = nullptr);

// Gives the other name under which a picture or sound may be stored: ".BMP"/".bmp"/".WAV"/".wav"
// become ".mbm" (pictures) or ".mwv" (sounds); any other extension becomes ".bmp" or ".wav".
// Changes `path` (a buffer of `capacity` bytes) in place and answers it; answers null and leaves
// the path unchanged when it has no extension to change or the new name would not fit.
char* SwapMediaExtension(int sound, char* path, size_t capacity);
template <size_t N>
char* SwapMediaExtension(int sound, char (&path)[N]) {
  return SwapMediaExtension(sound, path, N);
}
