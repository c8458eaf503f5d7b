#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>

#include "core/disk_file.h"
#include "platform/win/message_box_log_probe.h"
#include "settings_test_env.h"

namespace disk_file_test_cases {

int OpenDescriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

class DiskFileTest : public ProgramFolderTest {
 protected:
  std::string PathOf(const std::string& name) {
    char out[kPathBytes];
    return MakeProgramPath(name.c_str(), out);
  }
  const win::MessageBoxCall& Box(size_t i) { return win::MessageBoxLog().at(i); }
};

TEST_F(DiskFileTest, RetryAfterTheFileAppearedOpensItAndReadsSucceed) {
  std::string path = PathOf("Data1\\Missing.bin");
  int asked = 0;
  win::SetMessageBoxPolicy([&](const win::MessageBoxCall&) {
    if (++asked == 2) dir_.Put("DATA1/missing.BIN", "hello");  // appears during the second box
    return win::IDRETRY;
  });
  DiskFile file;
  ASSERT_EQ(file.OpenRead(path.c_str()), 1);
  EXPECT_FALSE(file.HasFailed());
  char buf[8] = {};
  EXPECT_EQ(file.Read(buf, 5), 5u);
  EXPECT_STREQ(buf, "hello");
  ASSERT_EQ(win::MessageBoxLog().size(), 2u);
  EXPECT_EQ(Box(0).text, PathOf("Data1/Missing.bin"));  // one separator throughout
  EXPECT_EQ(Box(0).caption, "デイスクエラー");
  EXPECT_EQ(Box(0).type, win::MB_ABORTRETRYIGNORE);
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.Close());
}

TEST_F(DiskFileTest, AbortAndIgnoreOnAMissingFileFail) {
  for (int answer : {win::IDABORT, win::IDIGNORE}) {
    win::ClearMessageBoxLog();
    win::SetMessageBoxPolicy(win::AnswerAlways(answer));
    DiskFile file;
    EXPECT_EQ(file.OpenRead(PathOf("none.dat").c_str()), 0);
    EXPECT_TRUE(file.HasFailed());
    EXPECT_EQ(win::MessageBoxLog().size(), 1u);
    char c;
    EXPECT_EQ(file.Read(&c, 1), 0u);  // silently, after the failure
    EXPECT_EQ(win::MessageBoxLog().size(), 1u);
  }
}

TEST_F(DiskFileTest, IgnoreOnAFailedReadSilencesLaterSteps) {
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDIGNORE));
  DiskFile file;
  ASSERT_EQ(file.Create(PathOf("out.bin").c_str()), 1);  // opened for writing: reads fail
  char buf[4];
  EXPECT_EQ(file.Read(buf, 4), 0u);
  EXPECT_TRUE(file.HasFailed());
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(Box(0).text, "リードエラー");
  EXPECT_EQ(file.Write("abcd", 4), 0);
  EXPECT_EQ(file.Seek(0, 0), 0);
  EXPECT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_FALSE(file.Close());  // Ignore closed the handle
}

TEST_F(DiskFileTest, StepsWithoutAHandleAndFailedSeeksShowTheirTexts) {
  win::SetMessageBoxPolicy(win::AnswerInTurn({win::IDRETRY, win::IDIGNORE}));
  {
    DiskFile file;
    char c;
    EXPECT_EQ(file.Read(&c, 1), 0u);  // no retry loop without a handle, even on Retry
    EXPECT_EQ(Box(0).text, "ハンドルエラー");
  }
  win::ClearMessageBoxLog();
  win::SetMessageBoxPolicy(win::AnswerInTurn({win::IDRETRY, win::IDABORT}));
  dir_.Put("s.bin", "12345");
  DiskFile file;
  ASSERT_EQ(file.OpenRead(PathOf("s.bin").c_str()), 1);
  EXPECT_EQ(file.Seek(-1, 0), 0);
  ASSERT_EQ(win::MessageBoxLog().size(), 2u);  // Retry tried again, then Abort
  EXPECT_EQ(Box(1).text, "シークエラー");
  EXPECT_TRUE(file.HasFailed());
}

TEST_F(DiskFileTest, WriteSeekAndReadBack) {
  {
    DiskFile out;
    ASSERT_EQ(out.Create(PathOf("GData\\..\\w.bin").c_str()), 0);  // no GData folder: Abort
  }
  win::ClearMessageBoxLog();
  DiskFile out;
  ASSERT_EQ(out.Create(PathOf("w.bin").c_str()), 1);
  EXPECT_EQ(out.Write("abcdef", 6), 1);
  EXPECT_EQ(out.Seek(-2, 2), 1);
  EXPECT_EQ(out.Write("XY", 2), 1);
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(dir_.Get("w.bin"), "abcdXY");
  DiskFile in;
  ASSERT_EQ(in.OpenRead(PathOf("W.BIN").c_str()), 1);
  EXPECT_EQ(in.Seek(1, 0), 1);
  EXPECT_EQ(in.Seek(1, 1), 1);
  char buf[8] = {};
  EXPECT_EQ(in.Read(buf, 8), 4u);  // fewer at the end of the file
  EXPECT_STREQ(buf, "cdXY");
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// A file written under a temporary name and renamed into place: the box of a failed creation
// names the file the player saves, and each Retry tries the temporary file again.
TEST_F(DiskFileTest, AFailedCreationNamesTheFileItIsShownAs) {
  const std::string save = PathOf("GData\\game.vkg"), temp = save + ".tmp";
  int asked = 0;
  win::SetMessageBoxPolicy([&](const win::MessageBoxCall&) {
    if (++asked == 2) dir_.Put("GData/keep", "");  // the folder is there at the second box
    return win::IDRETRY;
  });
  DiskFile file;
  ASSERT_EQ(file.Create(temp.c_str(), save.c_str()), 1);
  ASSERT_EQ(win::MessageBoxLog().size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Box(i).text, PathOf("GData/game.vkg")) << i;
  EXPECT_EQ(file.Write("x", 1), 1);
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(dir_.Get("GData/game.vkg.tmp"), "x");
}

// A write the disk cuts short (a file-size limit of 12 bytes, as a full disk) puts its first
// bytes in the file; Retry, with room again, writes the whole buffer once more from where that
// write began: the file holds each byte once.
TEST_F(DiskFileTest, RetryAfterAWriteCutShortWritesTheBufferAgainFromItsStart) {
  std::string path = PathOf("cut.bin");
  DiskFile file;
  ASSERT_EQ(file.Create(path.c_str()), 1);
  ASSERT_EQ(file.Write("ABCDEFGH", 8), 1);
  struct rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 12;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  win::SetMessageBoxPolicy([&](const win::MessageBoxCall&) {
    setrlimit(RLIMIT_FSIZE, &old_limit);
    return win::IDRETRY;
  });
  const int written = file.Write("0123456789", 10);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(file.Flush(), 1);
  EXPECT_TRUE(file.Close());
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(Box(0).text, "書き込みエラー");
  char back[32] = {};
  DiskFile reader;
  EXPECT_EQ(reader.SizeOfFile(path.c_str()), 18u);
  ASSERT_TRUE(reader.LoadFile(path.c_str(), back, 18));
  EXPECT_STREQ(back, "ABCDEFGH0123456789");
}

TEST_F(DiskFileTest, LoadFileWantsEveryByteAndSizeOfFileClosesAgain) {
  dir_.Put("five.bin", "12345");
  dir_.Put("empty.bin", "");
  int before = OpenDescriptors();
  char buf[8] = {};
  EXPECT_TRUE(DiskFile().LoadFile(PathOf("five.bin").c_str(), buf, 5));
  EXPECT_STREQ(buf, "12345");
  EXPECT_FALSE(DiskFile().LoadFile(PathOf("five.bin").c_str(), buf, 6));  // short file
  EXPECT_EQ(DiskFile().SizeOfFile(PathOf("five.bin").c_str()), 5u);
  EXPECT_EQ(DiskFile().SizeOfFile(PathOf("empty.bin").c_str()), 0u);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  EXPECT_EQ(DiskFile().SizeOfFile(PathOf("none.bin").c_str()), 0u);  // box, Abort
  EXPECT_FALSE(DiskFile().LoadFile(PathOf("none.bin").c_str(), buf, 1));
  EXPECT_EQ(win::MessageBoxLog().size(), 2u);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(DiskFileTest, TheDestructorClosesAnOpenHandle) {
  dir_.Put("held.bin", "x");
  int before = OpenDescriptors();
  {
    DiskFile file;
    ASSERT_EQ(file.OpenRead(PathOf("held.bin").c_str()), 1);
    ASSERT_EQ(file.OpenRead(PathOf("held.bin").c_str()), 1);  // opened twice: the first is closed
    EXPECT_EQ(OpenDescriptors(), before + 1);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(DiskFileTest, FileExistsTestsForAReadableFile) {
  dir_.Put("Data1/Data1.dir", "");
  EXPECT_TRUE(FileExists(PathOf("DATA1\\data1.DIR").c_str()));
  EXPECT_FALSE(FileExists(PathOf("Data1").c_str()));  // a folder is no file
  EXPECT_FALSE(FileExists(PathOf("nothing").c_str()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("E:\\SETUP\\VKTZ2.EXE"));  // no CD drive
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

}  // namespace disk_file_test_cases
