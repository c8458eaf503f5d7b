// The settings file "VKTZ2.INI" in the settings folder (GetSettingsFolder: the program folder,
// or the player's own when the program folder cannot be written) and the settings block AppSettings
// (game-data block 19): the version, the program and CD paths, the data folders, the remembered
// window placements, the 30 option bytes and a few map-view values.
//
// The block is packed and little-endian; its fields stand at the offsets below. Texts are
// zero-terminated CP932 (this code always leaves the last byte of a text field zero).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"
#include "platform/win/win_types.h"

// ---- Layout of AppSettings ------------------------------------------------------------------
constexpr size_t kSettingsVersionBytes = 20;  // holds "Version 1.01 R0.1" with its terminator
constexpr size_t kSettingsTextBytes = 260;
constexpr size_t kSettingsVersion = 0;
constexpr size_t kSettingsExepath = kSettingsVersion + kSettingsVersionBytes;  // 20
constexpr size_t kSettingsCdDrive = kSettingsExepath + kSettingsTextBytes;     // 280
constexpr size_t kSettingsFolders = kSettingsCdDrive + kSettingsTextBytes;     // 540

// The 15 data folders, in block order (keys 3 to 17).
enum SettingsFolder : int {
  FOLDER_BDATA = 0,
  FOLDER_MIDI,
  FOLDER_REAL,
  FOLDER_REAKBACK,
  FOLDER_TERRAIN,
  FOLDER_UNIT,
  FOLDER_WEAPON,
  FOLDER_WAVE,
  FOLDER_CAMP,
  FOLDER_SOLO,
  FOLDER_MAP,
  FOLDER_GAME,
  FOLDER_CGAME,
  FOLDER_WALL,
  FOLDER_AVI,
  SETTINGS_FOLDER_COUNT,
};
constexpr size_t SettingsFolderOffset(int folder) {
  return kSettingsFolders + folder * kSettingsTextBytes;
}

// Window placements 18 to 31, numbered like their keys: flag, x, y, width, height (32-bit signed,
// x and y in MDI-client coordinates) and the show state (16-bit: 0 hidden, 1 zoomed, 2 iconic,
// 3 normal).
constexpr int kFirstPlacement = 18;
constexpr int kLastPlacement = 31;
constexpr int kPlacementCount = kLastPlacement - kFirstPlacement + 1;
constexpr size_t kPlacementBytes = 22;
constexpr size_t kPlacementFlag = 0, kPlacementX = 4, kPlacementY = 8, kPlacementWidth = 12,
                 kPlacementHeight = 16, kPlacementState = 20;
constexpr size_t kSettingsPlacements = SettingsFolderOffset(SETTINGS_FOLDER_COUNT);  // 4440
constexpr size_t PlacementOffset(int n) {
  return kSettingsPlacements + (n - kFirstPlacement) * kPlacementBytes;
}

constexpr size_t kSettingsOptionBytes = 30;
constexpr size_t kSettingsOptions = PlacementOffset(kLastPlacement + 1);      // 4748
constexpr size_t kSettingsTroopIn = kSettingsOptions + kSettingsOptionBytes;  // 16-bit, 4778
constexpr size_t kSettingsUnitIn = kSettingsTroopIn + 2;                      // 32-bit
constexpr size_t kSettingsHqDisp = kSettingsUnitIn + 4;                       // 32-bit
constexpr size_t kSettingsHqRow = kSettingsHqDisp + 4;                        // 16-bit
constexpr size_t kSettingsRunningCamp = kSettingsHqRow + 2;                   // 16-bit
constexpr size_t kSettingsRunningMap = kSettingsRunningCamp + 2;              // 16-bit
constexpr size_t kSettingsDispHex = kSettingsRunningMap + 2;                  // 16-bit
constexpr size_t kSettingsDispSimpleHex = kSettingsDispHex + 2;               // 16-bit
constexpr size_t kSettingsBigSize = kSettingsDispSimpleHex + 2;               // 32-bit
constexpr size_t kSettingsSmallSize = kSettingsBigSize + 4;                   // 32-bit
constexpr size_t kSettingsHexSize = kSettingsSmallSize + 4;                   // 16-bit
constexpr size_t kSettingsEnd = kSettingsHexSize + 2;

static_assert(kSettingsExepath == 20 && kSettingsFolders == 540 && kSettingsPlacements == 4440);
static_assert(kSettingsOptions == 4748 && kSettingsTroopIn == 4778 && kSettingsHexSize == 4806);
static_assert(kSettingsEnd == kGameBlockSize[BLOCK_SETTINGS], "AppSettings fills block 19 exactly");

// The 72 keys of the settings file, in file order.
constexpr int kSettingsKeyCount = 72;
// The key name of an index (0..71), or null.
const char* GetSettingsKeyName(int index);
// "ヴァルコン Terzane2"
const char* GetSettingsSection();

// ---- Reading and writing the file -------------------------------------------------------------
// Fills AppSettings from the file (defaults for what is missing or cannot be read) and copies
// the option bytes into the options record. Placements saved on a screen of another size
// (key WndScreen) give way to this screen's defaults. 1; 0 when the blocks do not exist.
int LoadSettings();
// Copies the options record into AppSettings and writes all 72 keys in index order, then the
// size of the screen the placements belong to (key WndScreen), in one replacement of the file.
// 1 when they were written; 0, with the file as it was, when the blocks do not exist or a key
// could not be written (a read-only file, no regular file, a value the file cannot hold).
// Nothing is shown: the caller tells the player.
int SaveSettings();
// Removes the temporary twins of the settings file ("VKTZ2.INI.XXXXXX") that a write killed
// before its end left in the settings folder; the number removed.
int RemoveStaleSettingsTwins();
void WriteSettingInt(int index, int32_t value);
// Read one key as an integer into a packed field of 8, 16 or 32 bits. 1; 0 for a bad index.
int ReadSettingByte(int index, uint8_t* field, int32_t def);
int ReadSettingShort(int index, uint8_t* field, int32_t def);
int ReadSettingDword(int index, uint8_t* field, int32_t def);
// Splits `text` at `separator` into n decimal integers (optional sign; no digits or no piece
// left gives 0). 1.
int ParseIntList(int n, char separator, int32_t* values, const char* text);
// True when base + name + "\" + name + ".dir" exists.
bool DataFolderHasMarker(const char* base, const char* name);
int32_t DefaultUnitIn();
int32_t DefaultTroopIn();

// ---- The block --------------------------------------------------------------------------------
uint8_t* GetAppSettings();
const char* GetVersionText();  // "Version 1.01 R0.1"

// Folder texts of the block ("" while the block does not exist). The two with a buffer copy the
// text into it (kSettingsTextBytes bytes) when one is given and return it.
const char* GetBDataFolder(char* out = nullptr);
const char* GetMidiFolder();
const char* GetRealFolder();
const char* GetReakBackFolder();
const char* GetUnitFolder();
const char* GetWeaponFolder();
const char* GetWaveFolder(char* out = nullptr);
const char* GetMapFolder();
const char* GetCGameFolder();
const char* GetWallFolder();
const char* GetAviFolder();
void SetCGameFolder(const char* text);

uint32_t GetBigSize();
void SetBigSize(int width, int height);
bool IsCampaignNotRunning();
void SetRunningCamp(int value);
int GetDispHex();
void SetDispHex(int value);
int GetDispSimpleHex();
void SetDispSimpleHex(int value);
// The remembered hex size of the map view, key HexSize (what GetHexSizeSetting answers).
int ReadHexSizeField();
void WriteHexSizeField(int value);

// ---- Window placements ------------------------------------------------------------------------
struct WindowPlacement {
  int32_t flag = 1;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t state = 0;
};
// Entry n (18..31) of the block; a zero placement for another n or without the block.
WindowPlacement GetWindowPlacementEntry(int n);
void SetWindowPlacementEntry(int n, const WindowPlacement& p);

// Stores the window's position (MDI-client coordinates), size and state in entry n. 0 for a
// null window, else 1.
int SaveWindowPlacement(win::Hwnd hwnd, int n);
// Moves the window to entry n within bounds (and sizes it unless keep_size is set or a stored
// size is 0); shows it normally when the stored state is not 0. 1.
int RestoreWindowPlacement(win::Hwnd hwnd, int n, int keep_size);

// The client area of a maximised window on the display, for the placement defaults.
int FullScreenWidth();
int FullScreenHeight();
int ScreenWidth();
