#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/os/profile.h"
#include "tests/support/os_test_folder.h"

namespace os_profile_test_cases {

using os_test::TempFolder;

class OsProfileTest : public ::testing::Test {
 protected:
  std::string File() const { return dir_.Path() + "TEST.INI"; }
  std::string Read(std::string_view section, std::string_view key,
                   std::string_view def = "<none>") {
    char buf[300];
    os::GetPrivateProfileString(section, key, def, buf, sizeof buf, File());
    return buf;
  }
  TempFolder dir_;
};

TEST_F(OsProfileTest, RoundTripOfCp932KeysAndValuesKeepsFileOrder) {
  const char* section = "ヴァルコン Terzane2";
  ASSERT_TRUE(os::WritePrivateProfileString(section, "Version", "Version 1.01 R0.1", File()));
  ASSERT_TRUE(
      os::WritePrivateProfileString(section, "部隊", "戦車ソ表", File()));  // 0x5C trail bytes
  ASSERT_TRUE(os::WritePrivateProfileString(section, "Bgm", "1", File()));
  ASSERT_TRUE(os::WritePrivateProfileString("Other", "Bgm", "7", File()));
  ASSERT_TRUE(os::WritePrivateProfileString(section, "Version", "v2", File()));  // in place

  EXPECT_EQ(Read(section, "Version"), "v2");
  EXPECT_EQ(Read(section, "部隊"), "戦車ソ表");
  EXPECT_EQ(Read(section, "BGM"), "1");
  EXPECT_EQ(Read("OTHER", "bgm"), "7");
  EXPECT_EQ(dir_.Get("TEST.INI"),
            std::string("[") + section +
                "]\r\nVersion=v2\r\n部隊=戦車ソ表\r\nBgm=1\r\n\r\n[Other]\r\nBgm=7\r\n");
}

TEST_F(OsProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(Read("S", "K", "dflt"), "dflt");
  EXPECT_EQ(os::GetPrivateProfileInt("S", "K", 42, File()), 42);
  dir_.Put("TEST.INI", "[S]\nA=1\nEmpty=\n");
  EXPECT_EQ(Read("S", "B", "d"), "d");
  EXPECT_EQ(Read("T", "A", "d"), "d");
  EXPECT_EQ(Read("S", "Empty", "d"), "");  // present but empty: the text is empty
  EXPECT_EQ(os::GetPrivateProfileInt("S", "Empty", 9, File()), 9);
}

TEST_F(OsProfileTest, IntegersAreReadLikeTheSystemReader) {
  dir_.Put("TEST.INI",
           "[S]\r\na=12\r\nb=-7\r\nc=+3\r\nd=  15abc\r\ne=abc\r\nf=\"25\"\r\ng=  4 5 "
           "\r\nh=4294967297\r\n");
  struct Case {
    const char* key;
    int32_t want;
  } cases[] = {{"a", 12}, {"b", -7}, {"c", 3}, {"d", 15}, {"e", 0}, {"f", 25}, {"g", 4}, {"h", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(os::GetPrivateProfileInt("S", c.key, -99, File()), c.want) << c.key;
}

TEST_F(OsProfileTest, ValuesAreTrimmedUnquotedAndCutAtCharacterBoundaries) {
  dir_.Put("TEST.INI", "  [ S ]  \n  Key  =  'quoted value'  \nJ=あいう\n");
  EXPECT_EQ(Read("S", "key"), "quoted value");
  char buf[4];
  EXPECT_EQ(os::GetPrivateProfileString("S", "J", "", buf, sizeof buf, File()),
            2u);  // not half of い
  EXPECT_EQ(std::string(buf), "あ");
}

TEST_F(OsProfileTest, GarbledAndOversizedFilesAreSafe) {
  std::string garbled = "[S]\nA=1\n";
  garbled += std::string(os::kMaxProfileLineBytes + 10, 'x') + "=long\n";
  garbled += std::string("\0\xff\x81=\n[", 7) + "\nB=2\n";
  dir_.Put("TEST.INI", garbled);
  EXPECT_EQ(Read("S", "A"), "1");
  EXPECT_EQ(Read("S", std::string(os::kMaxProfileLineBytes + 10, 'x')),
            "<none>");  // the long line is ignored
  EXPECT_TRUE(os::WritePrivateProfileString("S", "A", "3", File()));
  std::string after = dir_.Get("TEST.INI");
  EXPECT_NE(after.find(std::string(os::kMaxProfileLineBytes + 10, 'x') + "=long"),
            std::string::npos);  // kept

  std::string huge = "[S]\nA=1\n" + std::string(os::kMaxProfileFileBytes, ';');
  dir_.Put("TEST.INI", huge);
  EXPECT_EQ(Read("S", "A"), "<none>");
  EXPECT_FALSE(os::WritePrivateProfileString("S", "A", "2", File()));
  EXPECT_EQ(dir_.Get("TEST.INI").size(), huge.size());  // left as it was
}

TEST_F(OsProfileTest, LineBreaksCannotInjectKeys) {
  ASSERT_TRUE(os::WritePrivateProfileString("S", "A", "1", File()));
  EXPECT_FALSE(os::WritePrivateProfileString("S", "A", "1\r\nB=2", File()));
  EXPECT_FALSE(os::WritePrivateProfileString("S", "A=B", "1", File()));
  EXPECT_EQ(Read("S", "B"), "<none>");
  EXPECT_EQ(Read("S", "A"), "1");
}

// What the reader would trim (enclosing quotes, enclosing blanks) is written inside a pair of
// double quotes: every value reads back as written, however often it is written again.
TEST_F(OsProfileTest, ValuesTheReaderWouldTrimReadBackAsWritten) {
  const char* const values[] = {"'/x/'", "\"/x/\"", "\"\"",  "''", " lead",     "trail\t",
                                "\"a'",  "'",       "plain", "",   "a \"b\" c", "\"'/x/'\""};
  for (const char* v : values) {
    std::string current = v;  // each round writes back what the last one read
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(os::WritePrivateProfileString("S", "K", current, File())) << v;
      current = Read("S", "K");
      EXPECT_EQ(current, v) << "round " << round;
    }
  }
  ASSERT_TRUE(os::WritePrivateProfileString("S", "K", "'/x/'", File()));
  EXPECT_EQ(dir_.Get("TEST.INI"), "[S]\r\nK=\"'/x/'\"\r\n");
  ASSERT_TRUE(os::WritePrivateProfileString("S", "K", "/x/", File()));
  EXPECT_EQ(dir_.Get("TEST.INI"), "[S]\r\nK=/x/\r\n");
}

// Lines that would read back as another section, key or value are not written: a key beginning
// with '[' or ';' (a section, a comment), a section name ending in a lead byte (the ']' would
// become its second byte), a section name with enclosing blanks, a line too long to be read.
TEST_F(OsProfileTest, LinesThatWouldReadAsSomethingElseAreRefused) {
  ASSERT_TRUE(os::WritePrivateProfileString("S", "A", "1", File()));
  const std::string before = dir_.Get("TEST.INI");
  struct Case {
    const char* name;
    std::string section, key, value;
  };
  const Case cases[] = {
      {"comment_key", "S", ";A", "2"},
      {"section_key", "S", "[A", "2"},
      {"lead_byte_ends_section", "GaM\x9a", "A", "2"},
      {"blank_around_section", " S", "A", "2"},
      {"line_too_long", "S", "A", std::string(os::kMaxProfileLineBytes, 'v')},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(os::WritePrivateProfileString(c.section, c.key, c.value, File())) << c.name;
  EXPECT_EQ(dir_.Get("TEST.INI"), before);
  // A section whose name holds a ']' as the second byte of a character is written and found.
  ASSERT_TRUE(os::WritePrivateProfileString("GaM\x9a]", "A", "3", File()));
  EXPECT_EQ(Read("GaM\x9a]", "A"), "3");
}

// A file the user may not write stays as it is and nothing is written beside it.
TEST_F(OsProfileTest, AReadOnlyFileIsLeftAsItIs) {
  dir_.Put("TEST.INI", "[S]\nA=1\n");
  ASSERT_EQ(chmod(File().c_str(), 0444), 0);
  EXPECT_FALSE(os::WritePrivateProfileString("S", "A", "2", File()));
  EXPECT_FALSE(os::WritePrivateProfileString("T", "B", "3", File()));
  EXPECT_EQ(dir_.Get("TEST.INI"), "[S]\nA=1\n");
  EXPECT_EQ(Read("S", "A"), "1");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.Path())) ++entries;
  EXPECT_EQ(entries, 1);
  struct stat st;
  ASSERT_EQ(stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// A FIFO in the file's place reads as a missing file and is never written; nothing waits on it.
TEST_F(OsProfileTest, AFifoIsRefusedLikeAMissingFile) {
  ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
  EXPECT_EQ(Read("S", "A", "def"), "def");
  EXPECT_EQ(os::GetPrivateProfileInt("S", "A", 7, File()), 7);
  EXPECT_FALSE(os::WritePrivateProfileString("S", "A", "1", File()));
  struct stat st;
  ASSERT_EQ(lstat(File().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(OsProfileTest, WritingIntoAMissingFolderFails) {
  EXPECT_FALSE(os::WritePrivateProfileString("S", "A", "1", dir_.Path() + "nofolder\\x.ini"));
}

// Keys written together go into the file in one replacement: all of them, in order, or, when any
// one cannot be written, none, with the file as it was.
TEST_F(OsProfileTest, KeysWrittenTogetherAreAllWrittenOrNone) {
  const std::string before = "[S]\r\nA=1\r\nB=2\r\n";
  dir_.Put("TEST.INI", before);
  const os::ProfileKey refused[][3] = {
      {{"A", "9"}, {"C", "lone\rCR"}, {"B", "8"}},
      {{"A", "9"}, {"B", "8"}, {"[C", "x"}},
      {{"A", "9"}, {"", "x"}, {"B", "8"}},
  };
  for (const auto& keys : refused) {
    EXPECT_FALSE(os::WritePrivateProfileKeys("S", keys, File()));
    EXPECT_EQ(dir_.Get("TEST.INI"), before);
  }
  const os::ProfileKey keys[] = {{"B", "8"}, {"C", "3"}, {"A", "9"}, {"c", "4"}};
  ASSERT_TRUE(os::WritePrivateProfileKeys("S", keys, File()));
  EXPECT_EQ(dir_.Get("TEST.INI"), "[S]\r\nA=9\r\nB=8\r\nc=4\r\n");
}

// A write killed before its rename leaves its temporary twin ("<name>.XXXXXX.tmp") beside the
// file; the sweep removes such twins of that file, in any letter case, and nothing else: not a
// player's own copy whose ending happens to be six letters.
// The reader and the writer agree on every value a file can hold: a value read from a line is
// one IsWritableProfileValue takes exactly when the writer writes it, and what is written reads
// back as it was read. A bare CR anywhere in the value is read, and is no value the file can
// hold again; enclosing blanks and quotes are.
TEST_F(OsProfileTest, WhatTheReaderTakesTheWriterWritesBackExactlyWhenItIsWritable) {
  struct Case {
    const char* line;
    const char* value_read;
    bool writable;
  } cases[] = {
      {"K=plain", "plain", true},
      {"K=\r/at/start", "\r/at/start", false},
      {"K=in\rside", "in\rside", false},
      {"K=at end\r", "at end\r", false},
      {"K=\" quoted \"", " quoted ", true},
      {"K='\"both\"'", "\"both\"", true},
      {"K=\"\r\"", "\r", false},
      {"K=ソ表\\", "ソ表\\", true},
      {"K=", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    dir_.Put("TEST.INI", std::string("[S]\r\n") + c.line + "\r\nOther=1\r\n");
    const std::string read = Read("S", "K");
    EXPECT_EQ(read, c.value_read);
    EXPECT_EQ(os::IsWritableProfileValue(read), c.writable);
    const std::string before = dir_.Get("TEST.INI");
    EXPECT_EQ(os::WritePrivateProfileString("S", "K", read, File()), c.writable);
    if (c.writable)
      EXPECT_EQ(Read("S", "K"), read);
    else
      EXPECT_EQ(dir_.Get("TEST.INI"), before);
  }
  EXPECT_FALSE(os::IsWritableProfileValue(std::string("a\0b", 3)));
  EXPECT_FALSE(os::IsWritableProfileValue("a\nb"));
}

// A file too large to read, or to rewrite with its own lines (each line then ends in CR LF), is
// reported so, and only such a file is replaced by one of the section and its keys alone; a
// read-only one stays as it is.
TEST_F(OsProfileTest, OnlyAFileTooLargeToKeepIsReplacedByItsKeysAlone) {
  const os::ProfileKey keys[] = {{"A", "1"}, {"B", "two"}};
  const std::string alone = "[S]\r\nA=1\r\nB=two\r\n";
  const size_t limit = os::kMaxProfileFileBytes;
  // A comment line long enough that the file is `bytes` long with `end` after each line.
  auto file = [](size_t bytes, const std::string& end) {
    const std::string head = "[S]" + end + "A=1" + end + "B=two" + end;
    return head + ";" + std::string(bytes - head.size() - 1 - end.size(), 'n') + end;
  };
  struct Case {
    const char* what;
    std::string text;
    os::ProfileRoom room;
  } cases[] = {
      {"missing", "", os::ProfileRoom::kFits},
      {"CR LF at the limit", file(limit, "\r\n"), os::ProfileRoom::kFits},
      {"LF, at the limit once each line ends in CR LF", file(limit - 4, "\n"),
       os::ProfileRoom::kFits},
      {"LF, a byte over once each line ends in CR LF", file(limit - 3, "\n"),
       os::ProfileRoom::kTooLargeToKeep},
      {"LF at the limit", file(limit, "\n"), os::ProfileRoom::kTooLargeToKeep},
      {"a byte over the limit", file(limit + 1, "\r\n"), os::ProfileRoom::kTooLargeToRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(File());
    if (!c.text.empty()) dir_.Put("TEST.INI", c.text);
    EXPECT_EQ(os::CheckProfileRoom("S", keys, File()), c.room);
    const bool too_large = c.room != os::ProfileRoom::kFits;
    EXPECT_EQ(os::WritePrivateProfileKeys("S", keys, File()), !too_large);
    if (!too_large) continue;
    EXPECT_EQ(dir_.Get("TEST.INI"), c.text) << "refused whole";
    ASSERT_EQ(chmod(File().c_str(), 0444), 0);
    EXPECT_FALSE(os::ReplacePrivateProfile("S", keys, File()));
    EXPECT_EQ(dir_.Get("TEST.INI"), c.text) << "a read-only file stays";
    ASSERT_EQ(chmod(File().c_str(), 0644), 0);
    EXPECT_TRUE(os::ReplacePrivateProfile("S", keys, File()));
    EXPECT_EQ(dir_.Get("TEST.INI"), alone);
    EXPECT_EQ(os::CheckProfileRoom("S", keys, File()), os::ProfileRoom::kFits);
    EXPECT_FALSE(os::ReplacePrivateProfile("S", keys, File())) << "a file that fits is kept";
  }
}

TEST_F(OsProfileTest, StaleTwinsOfAFileAreRemovedAndNothingElse) {
  dir_.Put("TEST.INI", "[S]\r\nA=1\r\n");
  const char* twins[] = {"TEST.INI.a1B2c3.tmp", "test.ini.ZZZZZZ.TMP", "Test.Ini.000000.tmp"};
  const char* kept[] = {"TEST.INI",
                        "TEST.INI.bak",
                        "TEST.INI.backup",
                        "TEST.INI.1234567.tmp",
                        "TEST.INI.12345.tmp",
                        "TEST.INI.ab-def.tmp",
                        "TEST.INIxabcdef.tmp",
                        "OTHER.INI.abcdef.tmp",
                        "TEST.INI.abcdef.tmpx",
                        "TEST.INI.abcdef"};
  for (const char* name : twins) dir_.Put(name, "cut short");
  for (const char* name : kept) dir_.Put(name, "keep");
  std::filesystem::create_directory(dir_.Path() + "TEST.INI.folder");  // not a file: kept
  EXPECT_EQ(os::RemoveStaleProfileTwins(File()), 3);
  for (const char* name : twins) EXPECT_FALSE(dir_.Has(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(dir_.Has(name)) << name;
  EXPECT_TRUE(dir_.Has("TEST.INI.folder"));
  EXPECT_EQ(os::RemoveStaleProfileTwins(File()), 0);
}

}  // namespace os_profile_test_cases
