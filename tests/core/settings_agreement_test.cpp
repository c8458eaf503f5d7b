// The settings file's reader and writer agree: whatever the reader takes in, the next close can
// write again. A value the writer would refuse (a bare CR) is never taken in, whichever key holds
// it; a file of any line ends reads and is written; a file too large to read, or to rewrite with
// its own lines, is told at the start and gives way at the close to a file of the settings alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/data_paths.h"
#include "core/field.h"
#include "core/options.h"
#include "core/settings.h"
#include "platform/os/profile.h"
#include "settings_test_env.h"

namespace settings_agreement_test_cases {

class SettingsAgreementTest : public ProgramFolderTest {
 protected:
  static std::string Section() { return std::string("[") + GetSettingsSection() + "]"; }
  static std::string Text(size_t off) {
    return std::string(model::GetText(GetAppSettings(), off, kSettingsTextBytes));
  }
  // The block as the reader filled it, for comparing two loads.
  static std::string Block() {
    return std::string(reinterpret_cast<const char*>(GetAppSettings()), kSettingsEnd);
  }
  // The block a file without any key gives (every default).
  std::string DefaultBlock() {
    dir_.Put("VKTZ2.INI", Section() + "\r\n");
    EXPECT_EQ(LoadSettings(), 1);
    return Block();
  }
};

// Every text key and a key of every other kind with a bare CR in its value, at its start, inside
// and at its end (the line's own CR LF after it): the text keys are their defaults, as if
// missing; the numbers and placements read up to the CR, as the integer reader does. The close
// then writes the file, and what it wrote reads back as the same block.
TEST_F(SettingsAgreementTest, AValueWithABareCrIsNeverTakenInAndTheCloseWritesTheFile) {
  const std::string defaults = DefaultBlock();
  struct Case {
    const char* key;
    size_t text_field;  // the text's field, or 0 for a number or a placement
  } cases[] = {{"Exepath", kSettingsExepath},
               {"CDdrive", kSettingsCdDrive},
               {"BData", SettingsFolderOffset(FOLDER_BDATA)},
               {"Midi", SettingsFolderOffset(FOLDER_MIDI)},
               {"Real", SettingsFolderOffset(FOLDER_REAL)},
               {"ReakBack", SettingsFolderOffset(FOLDER_REAKBACK)},
               {"Terrain", SettingsFolderOffset(FOLDER_TERRAIN)},
               {"Unit", SettingsFolderOffset(FOLDER_UNIT)},
               {"Weapon", SettingsFolderOffset(FOLDER_WEAPON)},
               {"Wave", SettingsFolderOffset(FOLDER_WAVE)},
               {"Camp", SettingsFolderOffset(FOLDER_CAMP)},
               {"Solo", SettingsFolderOffset(FOLDER_SOLO)},
               {"Map", SettingsFolderOffset(FOLDER_MAP)},
               {"Game", SettingsFolderOffset(FOLDER_GAME)},
               {"CGame", SettingsFolderOffset(FOLDER_CGAME)},
               {"Wall", SettingsFolderOffset(FOLDER_WALL)},
               {"Avi", SettingsFolderOffset(FOLDER_AVI)},
               {"Version", 0},
               {"ViewWnd", 0},
               {"Bgm", 0},
               {"HexSize", 0}};
  const std::string folder = Program() + "x";
  const std::string values[] = {"\r" + folder + "\\", folder + "\r\\", folder + "\\\r"};
  for (const Case& c : cases) {
    for (const std::string& value : values) {
      SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(value.find('\r')));
      dir_.Put("VKTZ2.INI", Section() + "\r\n" + c.key + "=" + value + "\r\n");
      ASSERT_EQ(LoadSettings(), 1);
      if (c.text_field != 0) {
        EXPECT_EQ(Text(c.text_field).find('\r'), std::string::npos);
        EXPECT_EQ(Block(), defaults) << "a value the file cannot hold is as if missing";
      }
      const std::string read = Block();
      ASSERT_EQ(SaveSettings(), 1) << "the close writes the file";
      const std::string written = dir_.Get("VKTZ2.INI");
      for (size_t at = written.find('\r'); at != std::string::npos; at = written.find('\r', at + 1))
        ASSERT_EQ(written[at + 1], '\n') << "only the line ends hold a CR";
      ASSERT_EQ(LoadSettings(), 1);
      EXPECT_EQ(Block(), read) << "what was written reads back as what was read";
    }
  }
}

// A folder the player picks in the save dialog whose name holds a CR is not remembered (the
// settings file could not be written with it); a folder the file can hold is.
TEST_F(SettingsAgreementTest, AChosenFolderTheFileCannotHoldIsNotRemembered) {
  DefaultBlock();
  const std::string before = GetCGameFolder();
  SetCGameFolder((Program() + "a\rb\\").c_str());
  EXPECT_EQ(GetCGameFolder(), before);
  EXPECT_EQ(SaveSettings(), 1);
  SetCGameFolder((Program() + "ab\\").c_str());
  EXPECT_EQ(GetCGameFolder(), Program() + "ab\\");
}

// The same settings in files of each kind of line end: CR LF and LF read alike and are written
// with the player's lines kept; a file of bare CRs is one line that holds no key (its settings
// are the defaults), and it is written all the same, the settings reading from then on.
TEST_F(SettingsAgreementTest, EveryKindOfLineEndReadsAndIsWritten) {
  struct Case {
    const char* what;
    const char* end;
    int bgm_read;
  } cases[] = {{"CR LF", "\r\n", 0}, {"LF", "\n", 0}, {"CR", "\r", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string e = c.end;
    dir_.Put("VKTZ2.INI",
             "; the player's note" + e + Section() + e + "Bgm=0" + e + "HexSize=2" + e);
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(GetSettingsFileRoom(), os::ProfileRoom::kFits);
    EXPECT_EQ(Options().GetBgm(), c.bgm_read);
    Options().SetVoice(0);
    ASSERT_EQ(SaveSettings(), 1);
    EXPECT_NE(dir_.Get("VKTZ2.INI").find("; the player's note"), std::string::npos);
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Options().GetBgm(), c.bgm_read);
    EXPECT_EQ(Options().GetVoice(), 0) << "the settings read from then on";
  }
}

// Sizes at and around the limit of 1 MiB: the file as read (CR LF or LF) and as the close would
// rewrite it (every line ending in CR LF). At the limit and below, the file is read and written
// with every line kept. One byte over it as rewritten: read, told, and replaced at the close by
// a file of the settings alone, which keeps what the player set. One byte over it as read: the
// defaults, told, and replaced the same way.
TEST_F(SettingsAgreementTest, AFileTooLargeIsToldAndGivesWayToOneOfTheSettingsAlone) {
  // The file as the close writes it, with Bgm off: a rewrite changes none of its lines.
  DefaultBlock();
  Options().SetBgm(0);
  ASSERT_EQ(SaveSettings(), 1);
  const std::string written = dir_.Get("VKTZ2.INI");
  const size_t limit = os::kMaxProfileFileBytes;
  // `written` followed by comment lines, so that it is `bytes` long as rewritten with CR LF; with
  // `lf` every line of it ends in LF alone (one byte less per line as read).
  auto make = [&](size_t bytes, bool lf) {
    std::string text = written;
    size_t left = bytes - written.size();
    while (left > 0) {
      // A line of 1000 bytes with its CR LF; the last two share what is left, so that none is
      // shorter than its ';' and CR LF.
      const size_t line = left >= 2000 ? 1000 : left > 1000 ? left / 2 : left;
      text += ";" + std::string(line - 3, 'n') + "\r\n";
      left -= line;
    }
    if (lf) {
      std::string out;
      for (char ch : text)
        if (ch != '\r') out += ch;
      text = out;
    }
    return text;
  };
  struct Case {
    const char* what;
    size_t rewritten;
    bool lf;
    os::ProfileRoom room;
  } cases[] = {
      {"CR LF, at the limit", limit, false, os::ProfileRoom::kFits},
      {"CR LF, a byte below", limit - 1, false, os::ProfileRoom::kFits},
      {"LF, at the limit as rewritten", limit, true, os::ProfileRoom::kFits},
      {"LF, a byte over as rewritten", limit + 1, true, os::ProfileRoom::kTooLargeToKeep},
      {"LF, 500 bytes over as rewritten", limit + 500, true, os::ProfileRoom::kTooLargeToKeep},
      {"CR LF, a byte over", limit + 1, false, os::ProfileRoom::kTooLargeToRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = make(c.rewritten, c.lf);
    dir_.Put("VKTZ2.INI", text);
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(GetSettingsFileRoom(), c.room);
    const bool read = c.room != os::ProfileRoom::kTooLargeToRead;
    EXPECT_EQ(Options().GetBgm(), read ? 0 : 1) << "a file too large to read is the defaults";
    Options().SetVoice(0);
    ASSERT_EQ(SaveSettings(), 1) << "the close writes a good file";
    const std::string now = dir_.Get("VKTZ2.INI");
    if (c.room == os::ProfileRoom::kFits) {
      EXPECT_EQ(now.size(), c.rewritten) << "every line kept";
    } else {
      EXPECT_LT(now.size(), 4096u) << "the settings alone";
      EXPECT_EQ(now.rfind(Section() + "\r\n", 0), 0u);
    }
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(GetSettingsFileRoom(), os::ProfileRoom::kFits);
    EXPECT_EQ(Options().GetVoice(), 0) << "the player's settings kept from then on";
    EXPECT_EQ(Options().GetBgm(), read ? 0 : 1);
  }
}

// A file too large and marked read-only stays as it is: the close says the settings could not
// be written, as for any read-only file.
TEST_F(SettingsAgreementTest, AFileTooLargeAndReadOnlyIsLeftAsItIs) {
  const std::string text =
      Section() + "\r\n;" + std::string(os::kMaxProfileFileBytes, 'n') + "\r\n";
  dir_.Put("VKTZ2.INI", text);
  ASSERT_EQ(chmod((Program() + "VKTZ2.INI").c_str(), 0444), 0);
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(GetSettingsFileRoom(), os::ProfileRoom::kTooLargeToRead);
  EXPECT_EQ(SaveSettings(), 0);
  EXPECT_EQ(dir_.Get("VKTZ2.INI"), text);
  chmod((Program() + "VKTZ2.INI").c_str(), 0644);
}

}  // namespace settings_agreement_test_cases
