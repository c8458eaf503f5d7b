// The disk-error box says why the step failed, on a line of its own below its text (the file's
// name, or the step that failed): each cause made for real, as a player meets it. A folder the
// player may not write into, a read-only disk and a full disk are made in a process of their own,
// which gives up the administrator's rights (whom a folder without write bits does not stop) or
// mounts a small file system of its own; where that is not allowed the case is skipped.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/disk_file.h"
#include "platform/os/path.h"
#include "platform/win/message_box_log_probe.h"
#include "settings_test_env.h"

namespace disk_error_reasons_test_cases {

// Writes a line into a file of /proc (a user namespace's maps).
bool WriteProc(const char* path, const std::string& line) {
  std::ofstream out(path);
  out << line;
  out.close();
  return static_cast<bool>(out);
}

// Becomes the administrator of a mount namespace of this process's own: as root directly, else
// in a user namespace of its own mapped to this user. False when neither is allowed.
bool OwnMountNamespace() {
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return false;
  } else {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteProc("/proc/self/setgroups", "deny") ||
        !WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  // What is mounted here stays in this process.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

class DiskErrorReasonsTest : public ProgramFolderTest {
 protected:
  std::string PathOf(const std::string& name) {
    char out[kPathBytes];
    return MakeProgramPath(name.c_str(), out);
  }
  // The text of the first box `step` brought, or "" when none came.
  static std::string FirstBox() {
    return win::MessageBoxLog().empty() ? "" : win::MessageBoxLog()[0].text;
  }
  // Runs `step` in a child process and answers what it answered ("skip: why" when the child may
  // not make its cause).
  static std::string InChild(const std::function<std::string()>& step) {
    int fds[2];
    if (pipe(fds) != 0) return "skip: no pipe";
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      const std::string said = step();
      (void)!write(fds[1], said.data(), said.size());
      _exit(0);
    }
    close(fds[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return said;
  }
};

TEST_F(DiskErrorReasonsTest, TheBoxSaysWhyOnALineOfItsOwn) {
  ASSERT_EQ(chmod(Program().c_str(), 0755), 0);  // the child without rights passes through it
  struct Case {
    const char* what;
    std::function<std::string()> step;  // the first box's text; "skip: ..." when not made
    std::string want;                   // the first line of the box, "" for the file's name
    std::string name;                   // the file the box names
    const char* reason;
  } cases[] = {
      {"a file marked read-only",
       [&] {
         dir_.Put("saved.vkg", "old");
         chmod(PathOf("saved.vkg").c_str(), 0444);
         DiskFile().Create(PathOf("saved.vkg").c_str());
         return FirstBox();
       },
       "", "saved.vkg", "ファイルが読み取り専用です。"},
      {"a save whose file is marked read-only, written through its twin",
       [&] {
         dir_.Put("twin.vkg", "old");
         chmod(PathOf("twin.vkg").c_str(), 0444);
         DiskFile().Create(PathOf("twin.vkg.tmp").c_str(), PathOf("twin.vkg").c_str());
         return FirstBox();
       },
       "", "twin.vkg", "ファイルが読み取り専用です。"},
      {"a folder the player may not write into",
       [&] {
         dir_.Put("locked/keep", "");
         chmod(PathOf("locked").c_str(), 0555);
         return InChild([&]() -> std::string {
           if (geteuid() == 0 &&
               (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
             return "skip: the administrator's rights cannot be given up";
           DiskFile().Create(PathOf("locked\\new.vkg").c_str());
           return FirstBox();
         });
       },
       "", "locked\\new.vkg", "フォルダに書き込めません（読み取り専用）。"},
      {"a read-only disk",
       [&] {
         dir_.Put("disk/keep", "");
         return InChild([&]() -> std::string {
           if (!OwnMountNamespace() ||
               mount("tz2test", PathOf("disk").c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
             return "skip: no file system of the test's own may be mounted";
           DiskFile().Create(PathOf("disk\\new.vkg").c_str());
           return FirstBox();
         });
       },
       "", "disk\\new.vkg", "ディスクが読み取り専用です。"},
      {"a full disk",
       [&] {
         dir_.Put("full/keep", "");
         return InChild([&]() -> std::string {
           if (!OwnMountNamespace() ||
               mount("tz2test", PathOf("full").c_str(), "tmpfs", 0, "size=16k") != 0)
             return "skip: no file system of the test's own may be mounted";
           DiskFile file;
           if (file.Create(PathOf("full\\big.vkg").c_str()) != 1) return "no file: " + FirstBox();
           const std::vector<char> bytes(256 * 1024, 'x');
           file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
           return FirstBox();
         });
       },
       "書き込みエラー", "", "ディスクに空きがありません。"},
      {"a file that may not grow (a file-size limit)",
       [&] {
         DiskFile file;
         file.Create(PathOf("limited.vkg").c_str());
         struct rlimit before;
         getrlimit(RLIMIT_FSIZE, &before);
         auto handler = std::signal(SIGXFSZ, SIG_IGN);
         struct rlimit small = before;
         small.rlim_cur = 16;
         setrlimit(RLIMIT_FSIZE, &small);
         file.Write("0123456789abcdefghij", 20);
         setrlimit(RLIMIT_FSIZE, &before);
         std::signal(SIGXFSZ, handler);
         return FirstBox();
       },
       "書き込みエラー", "", "ファイルがこれ以上大きくなれません。"},
      {"a folder that is gone",
       [&] {
         DiskFile().Create(PathOf("GData\\save.vkg").c_str());
         return FirstBox();
       },
       "", "GData\\save.vkg", "フォルダがありません。"},
      {"a file that is not there",
       [&] {
         DiskFile().OpenRead(PathOf("none.dat").c_str());
         return FirstBox();
       },
       "", "none.dat", "ファイルがありません。"},
      {"a folder in the file's place",
       [&] {
         dir_.Put("folder.dat/keep", "");
         DiskFile().OpenRead(PathOf("folder.dat").c_str());
         return FirstBox();
       },
       "", "folder.dat", "ファイルではありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::ClearMessageBoxLog();
    const std::string text = c.step();
    if (text.rfind("skip: ", 0) == 0) {
      std::printf("  [ skipped ] %s: %s\n", c.what, text.c_str() + 6);
      continue;
    }
    const std::string first = c.want.empty() ? os::PathForDisplay(PathOf(c.name)) : c.want;
    EXPECT_EQ(text, first + "\n" + c.reason);
  }
  chmod(PathOf("locked").c_str(), 0755);
  // A drive the game does not have, and a step without a file: the first names no folder, the
  // second did not reach the disk at all and gives no reason.
  win::ClearMessageBoxLog();
  DiskFile().OpenRead("E:\\TZ2\\DATA1\\Data1.dir");
  EXPECT_EQ(FirstBox(), "E:\\TZ2\\DATA1\\Data1.dir\nドライブがありません。");
  win::ClearMessageBoxLog();
  char c;
  DiskFile().Read(&c, 1);
  EXPECT_EQ(FirstBox(), "ハンドルエラー");
}

}  // namespace disk_error_reasons_test_cases
