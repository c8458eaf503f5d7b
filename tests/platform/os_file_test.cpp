#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/file.h"
#include "tests/support/os_test_folder.h"

namespace os_file_test_cases {

using os_test::TempFolder;

TEST(OsFile, ReadSeekAndSizeFollowTheSystemRules) {
  TempFolder dir;
  dir.Put("f.bin", "0123456789");
  os::FileHandle h = os::CreateFile(dir.Path() + "F.BIN", os::FileOpen::kReadExisting);
  ASSERT_NE(h, os::kInvalidFile);
  EXPECT_EQ(os::GetFileSize(h), 10u);
  char buf[16] = {};
  uint32_t done = 99;
  EXPECT_TRUE(os::ReadFile(h, buf, 4, &done));
  EXPECT_EQ(done, 4u);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_EQ(os::SetFilePointer(h, 2, os::FILE_CURRENT), 6u);
  EXPECT_EQ(os::SetFilePointer(h, -3, os::FILE_END), 7u);
  EXPECT_TRUE(os::ReadFile(h, buf, 16, &done));
  EXPECT_EQ(done, 3u);  // short at the end of the file, still a success
  EXPECT_EQ(std::string(buf, 3), "789");
  EXPECT_EQ(os::SetFilePointer(h, -1, os::FILE_BEGIN), os::kInvalidSetFilePointer);
  EXPECT_EQ(os::SetFilePointer(h, 1, os::FILE_BEGIN), 1u);
  // A file opened for reading cannot be written.
  EXPECT_FALSE(os::WriteFile(h, "x", 1, &done));
  EXPECT_TRUE(os::CloseHandle(h));
}

TEST(OsFile, MissingFilesFoldersAndBadHandlesFail) {
  TempFolder dir;
  dir.Put("sub/a.txt", "a");
  EXPECT_EQ(os::CreateFile(dir.Path() + "nothing.txt", os::FileOpen::kReadExisting),
            os::kInvalidFile);
  EXPECT_EQ(os::CreateFile(dir.Path() + "SUB", os::FileOpen::kReadExisting), os::kInvalidFile);
  char c;
  uint32_t done = 7;
  EXPECT_FALSE(os::ReadFile(os::kInvalidFile, &c, 1, &done));
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(os::GetFileSize(os::kInvalidFile), os::kInvalidFileSize);
  EXPECT_EQ(os::SetFilePointer(os::kInvalidFile, 0, os::FILE_BEGIN), os::kInvalidSetFilePointer);
  EXPECT_FALSE(os::CloseHandle(os::kInvalidFile));
}

// A FIFO in a file's place would hold an open until a writer came; it and a device are refused
// at once for every way of opening, like a missing file.
TEST(OsFile, FifosAndDevicesAreRefusedWithoutWaiting) {
  TempFolder dir;
  ASSERT_EQ(mkfifo((dir.Path() + "VKTZ2.INI").c_str(), 0644), 0);
  for (os::FileOpen how : {os::FileOpen::kReadExisting, os::FileOpen::kReadWriteExisting,
                           os::FileOpen::kCreateTruncate}) {
    EXPECT_EQ(os::CreateFile(dir.Path() + "VKTZ2.INI", how), os::kInvalidFile)
        << static_cast<int>(how);
    EXPECT_EQ(os::CreateFile("/dev/null", how), os::kInvalidFile) << static_cast<int>(how);
  }
  dir.Put("plain.dat", "abc");
  os::FileHandle h = os::CreateFile(dir.Path() + "plain.dat", os::FileOpen::kReadExisting);
  ASSERT_NE(h, os::kInvalidFile);
  char buf[4] = {};
  uint32_t done = 0;
  EXPECT_TRUE(os::ReadFile(h, buf, 3, &done));
  EXPECT_EQ(std::string(buf, done), "abc");
  os::CloseHandle(h);
}

TEST(OsFile, CreateTruncatesAndReadWriteKeepsTheRest) {
  TempFolder dir;
  dir.Put("g.bin", "abcdef");
  os::FileHandle h = os::CreateFile(dir.Path() + "g.bin", os::FileOpen::kReadWriteExisting);
  ASSERT_NE(h, os::kInvalidFile);
  uint32_t done = 0;
  EXPECT_EQ(os::SetFilePointer(h, 2, os::FILE_BEGIN), 2u);
  EXPECT_TRUE(os::WriteFile(h, "XY", 2, &done));
  os::CloseHandle(h);
  EXPECT_EQ(dir.Get("g.bin"), "abXYef");
  h = os::CreateFile(dir.Path() + "g.bin", os::FileOpen::kCreateTruncate);
  ASSERT_NE(h, os::kInvalidFile);
  EXPECT_EQ(os::GetFileSize(h), 0u);
  os::CloseHandle(h);
}

TEST(OsFile, FileTimesConvertToCalendarFields) {
  // 2000-01-02 03:04:05.678 UTC.
  const uint64_t v = 116444736000000000ULL + 946782245ULL * 10000000ULL + 6780000ULL;
  os::FileTime t{static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
  os::SystemTime st;
  ASSERT_TRUE(os::FileTimeToSystemTime(t, &st));
  EXPECT_EQ(st.year, 2000);
  EXPECT_EQ(st.month, 1);
  EXPECT_EQ(st.day, 2);
  EXPECT_EQ(st.day_of_week, 0);  // a Sunday
  EXPECT_EQ(st.hour, 3);
  EXPECT_EQ(st.minute, 4);
  EXPECT_EQ(st.second, 5);
  EXPECT_EQ(st.milliseconds, 678);

  TempFolder dir;
  dir.Put("t.txt", "t");
  os::FileHandle h = os::CreateFile(dir.Path() + "t.txt", os::FileOpen::kReadExisting);
  os::FileTime written;
  ASSERT_TRUE(os::GetFileTime(h, &written));
  os::CloseHandle(h);
  ASSERT_TRUE(os::FileTimeToSystemTime(written, &st));
  EXPECT_GE(st.year, 2020);
  os::FileTime local;
  EXPECT_TRUE(os::FileTimeToLocalFileTime(written, &local));
}

// A file's stamp stays while the file is left alone, and changes with what is done to it, even a
// copy of the same bytes put in its place.
TEST(OsFile, AFilesStampChangesWithTheFile) {
  TempFolder dir;
  const std::string path = dir.Path() + "s.bin";
  struct Case {
    const char* name;
    void (*change)(const std::string& path);
  };
  const Case cases[] = {
      {"rewritten in place, the same size",
       [](const std::string& p) {
         std::fstream(p, std::ios::in | std::ios::out | std::ios::binary) << "X";
       }},
      {"grown", [](const std::string& p) { std::ofstream(p, std::ios::app) << "more"; }},
      {"replaced by a copy of its bytes",
       [](const std::string& p) {
         std::filesystem::copy_file(p, p + ".new");
         std::filesystem::rename(p + ".new", p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Put("s.bin", "0123456789");
    // Written an hour ago, so that a change now is a tick of the clock later.
    struct timespec hour_ago;
    clock_gettime(CLOCK_REALTIME, &hour_ago);
    hour_ago.tv_sec -= 3600;
    const struct timespec times[2] = {hour_ago, hour_ago};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    auto stamp = [&path](os::FileStamp* out) {
      os::FileHandle h = os::CreateFile(path, os::FileOpen::kReadExisting);
      const bool got = os::GetFileStamp(h, out);
      os::CloseHandle(h);
      return got;
    };
    os::FileStamp before, again, after;
    ASSERT_TRUE(stamp(&before));
    ASSERT_TRUE(stamp(&again));
    EXPECT_EQ(again, before);
    c.change(path);
    ASSERT_TRUE(stamp(&after));
    EXPECT_FALSE(after == before);
  }
  os::FileStamp none;
  EXPECT_FALSE(os::GetFileStamp(os::kInvalidFile, &none));
}

}  // namespace os_file_test_cases

namespace os_file_test_cases {

TEST(OsFileMove, ReplacesTheTargetAndDeletes) {
  std::string dir = ::testing::TempDir() + "tz2_move_" + std::to_string(::getpid()) + "/";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir + "new.tmp") << "new"; }
  { std::ofstream(dir + "SAVE.VKG") << "old"; }
  EXPECT_TRUE(os::MoveFileReplacing(dir + "new.tmp", dir + "save.vkg"))
      << "found in any letter case";
  std::ifstream in(dir + "SAVE.VKG");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(std::filesystem::exists(dir + "new.tmp"));
  EXPECT_TRUE(os::DeleteFile(dir + "save.vkg"));
  EXPECT_FALSE(os::DeleteFile(dir + "save.vkg"));
  std::filesystem::remove_all(dir);
}

}  // namespace os_file_test_cases

namespace os_file_test_cases {

// A save the player marked read-only (no write bit, as chmod a-w leaves it) is written over
// neither by a creation nor by a rename of a twin onto it, even in the administrator's run; both
// files stay as they were. A file with a write bit, and a missing one, are written as before.
TEST(OsFileWriteProtection, AFileMarkedReadOnlyIsNotWrittenOver) {
  struct Row {
    const char* name;
    mode_t mode;  // of the save; 0: there is none
    bool protected_file;
  };
  const Row rows[] = {
      {"MarkedReadOnly", 0444, true}, {"NoWriteBitAtAll", 0400, true},
      {"Writable", 0644, false},      {"OwnerWritableOnly", 0200 | 0400, false},
      {"Missing", 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder dir;
    const std::string save = dir.Path() + "HOTSEAT.VKG";
    if (row.mode != 0) {
      dir.Put("HOTSEAT.VKG", "the player's game");
      ASSERT_EQ(chmod(save.c_str(), row.mode), 0);
    }
    EXPECT_EQ(os::IsWriteProtected(dir.Path() + "hotseat.vkg"), row.protected_file)
        << "in any letter case";

    dir.Put("HOTSEAT.VKG.tmp", "a new game");
    const bool moved = os::MoveFileReplacing(save + ".tmp", save);
    EXPECT_EQ(moved, !row.protected_file);
    EXPECT_EQ(dir.Get("HOTSEAT.VKG"), row.protected_file ? "the player's game" : "a new game");
    EXPECT_EQ(dir.Has("HOTSEAT.VKG.tmp"), row.protected_file)
        << "the twin left for its writer to remove";

    if (row.protected_file) {
      EXPECT_EQ(os::CreateFile(save, os::FileOpen::kCreateTruncate), os::kInvalidFile);
      EXPECT_EQ(dir.Get("HOTSEAT.VKG"), "the player's game") << "not cut to nothing";
      struct stat st;
      ASSERT_EQ(stat(save.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, row.mode) << "the mark kept";
      chmod(save.c_str(), 0644);  // the folder can be removed
    } else {
      os::FileHandle h = os::CreateFile(save, os::FileOpen::kCreateTruncate);
      EXPECT_NE(h, os::kInvalidFile);
      os::CloseHandle(h);
    }
  }
}

}  // namespace os_file_test_cases
