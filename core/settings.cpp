#include "core/settings.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/field.h"
#include "platform/cp932.h"
#include "platform/os/folder_list.h"
#include "platform/os/path.h"
#include "platform/os/profile.h"

namespace {

constexpr const char* kVersionText = "Version 1.01 R0.1";
static_assert(sizeof("Version 1.01 R0.1") <= kSettingsVersionBytes);
constexpr const char* kSection = "ヴァルコン Terzane2";
constexpr const char* kFileName = "VKTZ2.INI";
// A placement value is read as a text of at most 31 characters.
constexpr uint32_t kPlacementTextBytes = 32;

enum class KeyKind { kVersion, kText, kPlacement, kOption, kU16, kU32 };

struct KeySpec {
  const char* name;
  KeyKind kind;
  size_t arg;  // text offset, placement number, option byte, or field offset
};

// Index order is file order. Keys 23 and 24 are one key: both entries come from its line.
constexpr KeySpec kKeys[kSettingsKeyCount] = {
    {"Version", KeyKind::kVersion, kSettingsVersion},
    {"Exepath", KeyKind::kText, kSettingsExepath},
    {"CDdrive", KeyKind::kText, kSettingsCdDrive},
    {"BData", KeyKind::kText, SettingsFolderOffset(FOLDER_BDATA)},
    {"Midi", KeyKind::kText, SettingsFolderOffset(FOLDER_MIDI)},
    {"Real", KeyKind::kText, SettingsFolderOffset(FOLDER_REAL)},
    {"ReakBack", KeyKind::kText, SettingsFolderOffset(FOLDER_REAKBACK)},
    {"Terrain", KeyKind::kText, SettingsFolderOffset(FOLDER_TERRAIN)},
    {"Unit", KeyKind::kText, SettingsFolderOffset(FOLDER_UNIT)},
    {"Weapon", KeyKind::kText, SettingsFolderOffset(FOLDER_WEAPON)},
    {"Wave", KeyKind::kText, SettingsFolderOffset(FOLDER_WAVE)},
    {"Camp", KeyKind::kText, SettingsFolderOffset(FOLDER_CAMP)},
    {"Solo", KeyKind::kText, SettingsFolderOffset(FOLDER_SOLO)},
    {"Map", KeyKind::kText, SettingsFolderOffset(FOLDER_MAP)},
    {"Game", KeyKind::kText, SettingsFolderOffset(FOLDER_GAME)},
    {"CGame", KeyKind::kText, SettingsFolderOffset(FOLDER_CGAME)},
    {"Wall", KeyKind::kText, SettingsFolderOffset(FOLDER_WALL)},
    {"Avi", KeyKind::kText, SettingsFolderOffset(FOLDER_AVI)},
    {"Advice", KeyKind::kPlacement, 18},
    {"BasiceL", KeyKind::kPlacement, 19},
    {"BasicT", KeyKind::kPlacement, 20},
    {"Land", KeyKind::kPlacement, 21},
    {"Status", KeyKind::kPlacement, 22},
    {"SiteWnd", KeyKind::kPlacement, 23},
    {"SiteWnd", KeyKind::kPlacement, 24},
    {"ToolBar", KeyKind::kPlacement, 25},
    {"TroopWnd", KeyKind::kPlacement, 26},
    {"UnitWnd", KeyKind::kPlacement, 27},
    {"HQWnd", KeyKind::kPlacement, 28},
    {"FrameWnd", KeyKind::kPlacement, 29},
    {"PartWnd", KeyKind::kPlacement, 30},
    {"ViewWnd", KeyKind::kPlacement, 31},
    {"Bgm", KeyKind::kOption, 0},
    {"Sw", KeyKind::kOption, 1},
    {"Voice", KeyKind::kOption, 2},
    {"TurnStart", KeyKind::kOption, 3},
    {"OpenDlg", KeyKind::kOption, 4},
    {"SelWeapon", KeyKind::kOption, 5},
    {"BattleEf", KeyKind::kOption, 6},
    {"MoveEf", KeyKind::kOption, 7},
    {"UnitAnime", KeyKind::kOption, 8},
    {"BlinkEf", KeyKind::kOption, 9},
    {"CanNotMove", KeyKind::kOption, 10},
    {"Enemy", KeyKind::kOption, 12},
    {"WallPaper", KeyKind::kOption, 25},
    {"PaperNum", KeyKind::kOption, 26},
    {"AutoSave", KeyKind::kOption, 11},
    {"OccupatMovie", KeyKind::kOption, 13},
    {"DockIngWnd", KeyKind::kOption, 14},
    {"HQ1", KeyKind::kOption, 15},
    {"HQ2", KeyKind::kOption, 16},
    {"LandForm1", KeyKind::kOption, 17},
    {"LandFOrm2", KeyKind::kOption, 18},
    {"Site1", KeyKind::kOption, 19},
    {"Site2", KeyKind::kOption, 20},
    {"Troop1", KeyKind::kOption, 21},
    {"Troop2", KeyKind::kOption, 22},
    {"Condition1", KeyKind::kOption, 23},
    {"Condition2", KeyKind::kOption, 24},
    {"TroopIn", KeyKind::kU16, kSettingsTroopIn},
    {"UnitIn", KeyKind::kU32, kSettingsUnitIn},
    {"HQDisp", KeyKind::kU32, kSettingsHqDisp},
    {"HQRow", KeyKind::kU16, kSettingsHqRow},
    {"RunningCamp", KeyKind::kU16, kSettingsRunningCamp},
    {"RunningMap", KeyKind::kU16, kSettingsRunningMap},
    {"DispHex", KeyKind::kU16, kSettingsDispHex},
    {"DispSimpleHex", KeyKind::kU16, kSettingsDispSimpleHex},
    {"SysAnm", KeyKind::kOption, 28},
    {"Think", KeyKind::kOption, 29},
    {"BigSize", KeyKind::kU32, kSettingsBigSize},
    {"SmallSize", KeyKind::kU32, kSettingsSmallSize},
    {"HexSize", KeyKind::kU16, kSettingsHexSize},
};

// Defaults of the 30 option bytes (byte 27 has no key and stays 0).
constexpr uint8_t kOptionDefaults[kSettingsOptionBytes] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};

void SettingsPath(char* out) { MakeSettingsPath(kFileName, out); }

// Stores a text of at most 259 bytes (cut at a character boundary) so the field stays terminated.
void StoreText(uint8_t* block, size_t off, size_t len, std::string_view text) {
  model::SetText(block, off, len - 1, text);
  block[off + len - 1] = 0;
}

const char* TextAt(size_t off) {
  uint8_t* b = GetSettingsBlock();
  return b ? reinterpret_cast<const char*>(b + off) : "";
}

// Reads a text key: the value in the file, or `def` when the key is missing, empty, or too long
// for its field (a longer folder text cut short would name another folder).
std::string ReadTextKey(const char* ini, int index, const std::string& def, size_t field_bytes) {
  char buf[1024];
  uint32_t n = os::GetPrivateProfileString(kSection, kKeys[index].name, "", buf, sizeof buf, ini);
  if (n == 0 || n >= field_bytes) return def;
  return std::string(buf, n);
}

// A folder text the block can hold: not empty (an empty folder would mean the current folder)
// and short enough for its field (cut short it would name another folder).
bool FolderFits(const std::string& folder) {
  return !folder.empty() && folder.size() < kSettingsTextBytes;
}

bool FolderExists(const std::string& folder) {
  return !folder.empty() && os::GetPathKind(folder) == os::PathKind::kFolder;
}

// A folder text taken apart: its root ("/" or a drive "X:", empty for a relative text) and its
// folder names, with "." dropped and ".." taking the name before it away (never the root), as
// the file layer walks it. Both separators count; a '\\' that is the second byte of a
// double-byte character belongs to it.
struct FolderParts {
  std::string root;
  std::vector<std::string> names;
  bool ends_in_separator = false;
};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

FolderParts SplitFolder(const std::string& text) {
  FolderParts parts;
  size_t i = 0;
  if (text.size() >= 2 && text[1] == ':') {
    parts.root = text.substr(0, 2);
    i = 2;
  }
  if (i < text.size() && IsSeparator(text[i])) parts.root += '/';
  std::string name;
  auto end_name = [&] {
    if (name == "..") {
      if (!parts.names.empty()) parts.names.pop_back();
    } else if (!name.empty() && name != ".") {
      parts.names.push_back(name);
    }
    name.clear();
  };
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (plat::IsCp932LeadByte(static_cast<uint8_t>(c)) && i + 1 < text.size()) {
      name += c;
      name += text[++i];
    } else if (IsSeparator(c)) {
      end_name();
    } else {
      name += c;
    }
  }
  end_name();
  parts.ends_in_separator = !text.empty() && IsSeparator(text.back());
  return parts;
}

// The program folder the settings file names (key Exepath) and the one the game runs from. When
// the named one is gone, the game was moved since the file was written: every folder the file
// names inside the old place and that is gone too is looked for at the same place of the new
// one, and is its default there when it is not found. A folder that still exists, or one that
// never lay in the program folder (another disk, the CD), is kept as the file names it. Whether
// a folder lies in the old place is decided on the folders the texts lead to, so that a text
// climbing out of it with ".." is not taken for one of its folders.
class ProgramFolderMove {
 public:
  ProgramFolderMove(std::string named, std::string now)
      : named_(std::move(named)),
        now_(std::move(now)),
        moved_(!FolderExists(named_)),
        named_parts_(SplitFolder(named_)) {}
  // The program path to keep: the folder the game runs from once the named one is gone.
  const std::string& ProgramPath() const { return moved_ ? now_ : named_; }
  std::string FoundAgain(const std::string& folder, const std::string& def) const {
    if (!moved_ || named_.empty() || FolderExists(folder)) return folder;
    const FolderParts parts = SplitFolder(folder);
    if (!LiesIn(parts, named_parts_)) return folder;
    std::string moved = now_;
    for (size_t i = named_parts_.names.size(); i < parts.names.size(); ++i) {
      moved += parts.names[i];
      if (i + 1 < parts.names.size() || parts.ends_in_separator) moved += '\\';
    }
    return FolderFits(moved) && FolderExists(moved) ? moved : def;
  }

 private:
  // True when `path` lies in `folder`, the letter case taken alike, as the file layer takes it.
  static bool LiesIn(const FolderParts& path, const FolderParts& folder) {
    if (!os::NamesEqualIgnoreCase(path.root, folder.root) ||
        path.names.size() < folder.names.size())
      return false;
    for (size_t i = 0; i < folder.names.size(); ++i)
      if (!os::NamesEqualIgnoreCase(path.names[i], folder.names[i])) return false;
    return true;
  }

  std::string named_, now_;
  bool moved_;
  FolderParts named_parts_;
};

// Stores the folder, or `def` when the folder cannot be used.
void StoreFolder(uint8_t* block, int index, const std::string& v, const std::string& def) {
  StoreText(block, kKeys[index].arg, kSettingsTextBytes, FolderFits(v) ? v : def);
}

void ReadFolder(const char* ini, uint8_t* block, int index, const std::string& def,
                const ProgramFolderMove& move) {
  StoreFolder(block, index, move.FoundAgain(ReadTextKey(ini, index, def, kSettingsTextBytes), def),
              def);
}

// A data folder that holds its marker file (for "...\DATA1\" the file "...\DATA1\Data1.dir").
bool FolderHoldsMarker(const std::string& folder, const char* name) {
  const std::string marker = folder + name + ".dir";
  return marker.size() < kPathBytes && FileExists(marker.c_str());
}

// A data folder key: the folder the file names, unless that folder lacks its marker file (the
// program folder was moved, or the CD's drive changed) and the folder is found again, by its
// marker, under the program folder or else under the CD root, or, gone with a moved program
// folder, at its place in the new one. Without the key the default is taken, as before:
// base(name) + sub-folder; under a CD root too long for it, the program folder's sub-folder.
void ReadDataFolder(const char* ini, uint8_t* block, int index, const char* name, const char* sub,
                    const std::string& program, const std::string& cd,
                    const ProgramFolderMove& move) {
  std::string def = (DataFolderHasMarker(program.c_str(), name) ? program : cd) + sub;
  if (!FolderFits(def)) def = program + sub;
  std::string v = ReadTextKey(ini, index, def, kSettingsTextBytes);
  if (v != def && !FolderHoldsMarker(v, name)) {
    if (DataFolderHasMarker(program.c_str(), name))
      v = program + sub;
    else if (DataFolderHasMarker(cd.c_str(), name))
      v = cd + sub;
  }
  StoreFolder(block, index, move.FoundAgain(v, def), def);
}

// The CD root: "v:\TZ2\" for the first drive from B to Z holding the set-up program.
std::string ProbeCdRoot() {
  for (char letter = 'B'; letter <= 'Z'; ++letter) {
    char probe[] = "v:\\SETUP\\VKTZ2.EXE";
    probe[0] = letter;
    if (FileExists(probe)) return std::string(1, letter) + ":\\TZ2\\";
  }
  return {};
}

WindowPlacement DefaultPlacement(int n) {
  const int fw = FullScreenWidth(), fh = FullScreenHeight();
  const uint16_t narrow_state = fw <= 640 ? 0 : 1;
  switch (n) {
    case 18:
      return {1, 0, 0, 0, 0, 1};
    case 19:
      return {1, 156, 436, 0, 0, narrow_state};
    case 20:
      return {1, 0, 124, 0, 0, 1};
    case 28:
      return {1, 0, 436, 0, 0, narrow_state};
    case 29:
      return {1, 0, 0, fw, fh, 1};
    case 31:
      return {1, 256, 0, fw - 256, fh - 50, 1};
    default:
      return {1, 0, 0, 100, 100, 1};
  }
}

// The key beside the 72 that names the screen the placements were saved on: its full-screen
// width and height ("%d,%d"). A file without it (written before the key was kept) has its
// placements taken as they are.
constexpr const char* kPlacementScreenKey = "WndScreen";

std::string ScreenText(int width, int height) {
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d", width, height);
  return text;
}

bool PlacementsFitThisScreen(const char* ini) {
  char text[kPlacementTextBytes];
  if (os::GetPrivateProfileString(kSection, kPlacementScreenKey, "", text, sizeof text, ini) == 0)
    return true;
  int32_t size[2];
  ParseIntList(2, ',', size, text);
  return size[0] == FullScreenWidth() && size[1] == FullScreenHeight();
}

int32_t NumberDefault(int index) {
  const KeySpec& k = kKeys[index];
  if (k.kind == KeyKind::kOption) return kOptionDefaults[k.arg];
  switch (k.arg) {
    case kSettingsTroopIn:
      return DefaultTroopIn();
    case kSettingsUnitIn:
      return DefaultUnitIn();
    case kSettingsHqDisp:
      return 1;
    case kSettingsHqRow:
      return 1;
    default:
      return 0;
  }
}

bool ValidIndex(int index) { return index >= 0 && index < kSettingsKeyCount; }

int32_t ReadKeyInt(int index, int32_t def) {
  char ini[kPathBytes];
  SettingsPath(ini);
  return os::GetPrivateProfileInt(kSection, kKeys[index].name, def, ini);
}

bool WriteKeyText(const char* ini, int index, const char* text) {
  return os::WritePrivateProfileString(kSection, kKeys[index].name, text, ini);
}

uint16_t GetU16Field(size_t off) {
  uint8_t* b = GetSettingsBlock();
  return b ? model::GetU16(b, off) : 0;
}
void SetU16Field(size_t off, int value) {
  if (uint8_t* b = GetSettingsBlock()) model::SetU16(b, off, static_cast<uint16_t>(value));
}

}  // namespace

const char* GetSettingsKeyName(int index) {
  return ValidIndex(index) ? kKeys[index].name : nullptr;
}
const char* GetSettingsSection() { return kSection; }

uint8_t* GetAppSettings() { return GetSettingsBlock(); }
const char* GetVersionText() { return kVersionText; }

int ReadSettingByte(int index, uint8_t* field, int32_t def) {
  if (!ValidIndex(index) || !field) return 0;
  model::SetU8(field, 0, static_cast<uint8_t>(ReadKeyInt(index, def)));
  return 1;
}
int ReadSettingShort(int index, uint8_t* field, int32_t def) {
  if (!ValidIndex(index) || !field) return 0;
  model::SetU16(field, 0, static_cast<uint16_t>(ReadKeyInt(index, def)));
  return 1;
}
int ReadSettingDword(int index, uint8_t* field, int32_t def) {
  if (!ValidIndex(index) || !field) return 0;
  model::SetU32(field, 0, static_cast<uint32_t>(ReadKeyInt(index, def)));
  return 1;
}

void WriteSettingInt(int index, int32_t value) {
  if (!ValidIndex(index)) return;
  char ini[kPathBytes];
  SettingsPath(ini);
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WriteKeyText(ini, index, text);
}

int ParseIntList(int n, char separator, int32_t* values, const char* text) {
  if (!values) return 1;
  std::string_view rest = text ? text : "";
  bool pieces_left = text != nullptr;
  for (int i = 0; i < n; ++i) {
    values[i] = 0;
    if (!pieces_left) continue;
    size_t end = rest.find(separator);
    std::string_view piece = rest.substr(0, end);
    if (end == std::string_view::npos)
      pieces_left = false;
    else
      rest.remove_prefix(end + 1);
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
      piece.remove_prefix(1);
    bool negative = false;
    if (!piece.empty() && (piece.front() == '-' || piece.front() == '+')) {
      negative = piece.front() == '-';
      piece.remove_prefix(1);
    }
    uint32_t v = 0;
    while (!piece.empty() && piece.front() >= '0' && piece.front() <= '9') {
      v = v * 10u + static_cast<uint32_t>(piece.front() - '0');
      piece.remove_prefix(1);
    }
    values[i] = static_cast<int32_t>(negative ? 0u - v : v);
  }
  return 1;
}

bool DataFolderHasMarker(const char* base, const char* name) {
  std::string marker =
      std::string(base ? base : "") + (name ? name : "") + "\\" + (name ? name : "") + ".dir";
  return marker.size() < kPathBytes && FileExists(marker.c_str());
}

int32_t DefaultUnitIn() { return ScreenWidth() < 1024 ? 3968 : 0; }
int32_t DefaultTroopIn() { return ScreenWidth() < 1024 ? 8 : 0; }

int LoadSettings() {
  uint8_t* b = GetSettingsBlock();
  uint8_t* options = GetOptionsBlock();
  if (!b || !options) return 0;
  char ini[kPathBytes];
  SettingsPath(ini);
  const std::string program = GetProgramFolder();

  // The version is always this program's, whatever the file says.
  StoreText(b, kSettingsVersion, kSettingsVersionBytes, kVersionText);
  const ProgramFolderMove move(ReadTextKey(ini, 1, program, kSettingsTextBytes), program);
  StoreText(b, kSettingsExepath, kSettingsTextBytes, move.ProgramPath());

  // A CD root the file names in a program folder that is gone (the program folder is the CD's
  // when no CD was found) is looked for again.
  std::string cd = move.FoundAgain(ReadTextKey(ini, 2, "", kSettingsTextBytes), "");
  if (cd.empty()) {
    cd = ProbeCdRoot();
    if (cd.empty()) cd = program;
  }
  StoreText(b, kSettingsCdDrive, kSettingsTextBytes, cd);
  cd = TextAt(kSettingsCdDrive);

  auto data = [&](int index, const char* name, const char* sub) {
    ReadDataFolder(ini, b, index, name, sub, program, cd, move);
  };
  data(3, "Data1", "DATA1\\");
  data(4, "Midi", "Midi\\");
  data(5, "Data2", "Data2\\");
  data(6, "Data3", "Data3\\");
  data(7, "Terrain", "Terrain\\");
  data(8, "Data4", "Data4\\");
  data(9, "Data5", "Data5\\");
  data(10, "Data6", "Data6\\");
  data(13, "Data7", "Data7\\");
  data(11, "Data7", "Data7\\");
  ReadFolder(ini, b, 12, program + "Samap\\", move);
  ReadFolder(ini, b, 14, program, move);
  ReadFolder(ini, b, 15, GetDefaultSavesFolder(), move);
  data(16, "Wall", "Wall\\");
  data(17, "AVI", "Avi\\");

  // Placements saved on a screen of another size would shrink or hide windows on this one:
  // they give way to this screen's defaults.
  const bool placements_fit = PlacementsFitThisScreen(ini);
  for (int index = 18; index <= 31; ++index) {
    int n = static_cast<int>(kKeys[index].arg);
    char text[kPlacementTextBytes];
    os::GetPrivateProfileString(kSection, kKeys[index].name, "", text, sizeof text, ini);
    WindowPlacement p = DefaultPlacement(n);
    if (placements_fit && text[0] != '\0') {
      int32_t v[6];
      ParseIntList(6, ',', v, text);
      p = {v[0], v[1], v[2], v[3], v[4], static_cast<uint16_t>(v[5])};
    }
    SetWindowPlacementEntry(n, p);
  }

  for (int index = 32; index < kSettingsKeyCount; ++index) {
    const KeySpec& k = kKeys[index];
    if (k.kind == KeyKind::kOption)
      ReadSettingByte(index, b + kSettingsOptions + k.arg, NumberDefault(index));
    else if (k.kind == KeyKind::kU16)
      ReadSettingShort(index, b + k.arg, NumberDefault(index));
    else
      ReadSettingDword(index, b + k.arg, NumberDefault(index));
  }

  std::memcpy(options, b + kSettingsOptions, kSettingsOptionBytes);
  return 1;
}

int SaveSettings() {
  uint8_t* b = GetSettingsBlock();
  uint8_t* options = GetOptionsBlock();
  if (!b || !options) return 0;
  char ini[kPathBytes];
  SettingsPath(ini);
  std::memcpy(b + kSettingsOptions, options, kSettingsOptionBytes);
  // All the keys go in one replacement of the file: a value the file cannot hold leaves the
  // whole file as it was, never a program path written without the folders built on it.
  std::vector<std::string> texts(kSettingsKeyCount);
  for (int index = 0; index < kSettingsKeyCount; ++index) {
    const KeySpec& k = kKeys[index];
    char text[kSettingsTextBytes + 1];
    switch (k.kind) {
      case KeyKind::kVersion:
        model::CopyText(b, k.arg, kSettingsVersionBytes, text);
        break;
      case KeyKind::kText:
        model::CopyText(b, k.arg, kSettingsTextBytes, text);
        break;
      case KeyKind::kPlacement: {
        WindowPlacement p = GetWindowPlacementEntry(static_cast<int>(k.arg));
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", p.flag, p.x, p.y, p.width, p.height,
                      static_cast<int>(p.state));
        break;
      }
      case KeyKind::kOption:
        std::snprintf(text, sizeof text, "%d", static_cast<int>(b[kSettingsOptions + k.arg]));
        break;
      case KeyKind::kU16:
        std::snprintf(text, sizeof text, "%d", static_cast<int>(model::GetU16(b, k.arg)));
        break;
      case KeyKind::kU32:
        std::snprintf(text, sizeof text, "%d", model::GetS32(b, k.arg));
        break;
    }
    texts[index] = text;
  }
  std::vector<os::ProfileKey> keys;
  keys.reserve(kSettingsKeyCount + 1);
  for (int index = 0; index < kSettingsKeyCount; ++index)
    keys.push_back({kKeys[index].name, texts[index]});
  const std::string screen = ScreenText(FullScreenWidth(), FullScreenHeight());
  keys.push_back({kPlacementScreenKey, screen});
  return os::WritePrivateProfileKeys(kSection, keys, ini) ? 1 : 0;
}

int RemoveStaleSettingsTwins() {
  char ini[kPathBytes];
  SettingsPath(ini);
  return os::RemoveStaleProfileTwins(ini);
}

const char* GetBDataFolder(char* out) {
  const char* f = TextAt(SettingsFolderOffset(FOLDER_BDATA));
  if (!out) return f;
  JoinPath(f, "", out);
  return out;
}
const char* GetMidiFolder() { return TextAt(SettingsFolderOffset(FOLDER_MIDI)); }
const char* GetRealFolder() { return TextAt(SettingsFolderOffset(FOLDER_REAL)); }
const char* GetReakBackFolder() { return TextAt(SettingsFolderOffset(FOLDER_REAKBACK)); }
const char* GetUnitFolder() { return TextAt(SettingsFolderOffset(FOLDER_UNIT)); }
const char* GetWeaponFolder() { return TextAt(SettingsFolderOffset(FOLDER_WEAPON)); }
const char* GetWaveFolder(char* out) {
  const char* f = TextAt(SettingsFolderOffset(FOLDER_WAVE));
  if (!out) return f;
  JoinPath(f, "", out);
  return out;
}
const char* GetMapFolder() { return TextAt(SettingsFolderOffset(FOLDER_MAP)); }
const char* GetCGameFolder() { return TextAt(SettingsFolderOffset(FOLDER_CGAME)); }
const char* GetWallFolder() { return TextAt(SettingsFolderOffset(FOLDER_WALL)); }
const char* GetAviFolder() { return TextAt(SettingsFolderOffset(FOLDER_AVI)); }

void SetCGameFolder(const char* text) {
  if (uint8_t* b = GetSettingsBlock())
    StoreText(b, SettingsFolderOffset(FOLDER_CGAME), kSettingsTextBytes, text ? text : "");
}

uint32_t GetBigSize() {
  uint8_t* b = GetSettingsBlock();
  return b ? model::GetU32(b, kSettingsBigSize) : 0;
}
void SetBigSize(int width, int height) {
  if (uint8_t* b = GetSettingsBlock())
    model::SetU32(b, kSettingsBigSize,
                  static_cast<uint32_t>(static_cast<uint16_t>(width)) |
                      (static_cast<uint32_t>(static_cast<uint16_t>(height)) << 16));
}
bool IsCampaignNotRunning() { return GetU16Field(kSettingsRunningCamp) == 0; }
void SetRunningCamp(int value) { SetU16Field(kSettingsRunningCamp, value); }
int GetDispHex() { return GetU16Field(kSettingsDispHex); }
void SetDispHex(int value) { SetU16Field(kSettingsDispHex, value); }
int GetDispSimpleHex() { return GetU16Field(kSettingsDispSimpleHex); }
void SetDispSimpleHex(int value) { SetU16Field(kSettingsDispSimpleHex, value); }
int ReadHexSizeField() { return GetU16Field(kSettingsHexSize); }
void WriteHexSizeField(int value) { SetU16Field(kSettingsHexSize, value); }

WindowPlacement GetWindowPlacementEntry(int n) {
  uint8_t* b = GetSettingsBlock();
  if (!b || n < kFirstPlacement || n > kLastPlacement) return WindowPlacement{0, 0, 0, 0, 0, 0};
  const size_t o = PlacementOffset(n);
  return {model::GetS32(b, o + kPlacementFlag),   model::GetS32(b, o + kPlacementX),
          model::GetS32(b, o + kPlacementY),      model::GetS32(b, o + kPlacementWidth),
          model::GetS32(b, o + kPlacementHeight), model::GetU16(b, o + kPlacementState)};
}

void SetWindowPlacementEntry(int n, const WindowPlacement& p) {
  uint8_t* b = GetSettingsBlock();
  if (!b || n < kFirstPlacement || n > kLastPlacement) return;
  const size_t o = PlacementOffset(n);
  model::SetS32(b, o + kPlacementFlag, p.flag);
  model::SetS32(b, o + kPlacementX, p.x);
  model::SetS32(b, o + kPlacementY, p.y);
  model::SetS32(b, o + kPlacementWidth, p.width);
  model::SetS32(b, o + kPlacementHeight, p.height);
  model::SetU16(b, o + kPlacementState, p.state);
}
