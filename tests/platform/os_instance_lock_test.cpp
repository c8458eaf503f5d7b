// The one-copy lock: per user, on the program folder itself (whatever path reaches it), and
// leaving nothing behind. Each case runs a child process that takes the lock and keeps it until
// told to end, and asks for the lock here meanwhile.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/os/instance_lock.h"
#include "platform/os/path.h"
#include "tests/support/os_test_folder.h"
#include "tests/support/scoped_variables.h"

namespace os_instance_lock_test_cases {

using test_support::ScopedVariables;

int Entries(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// A child that runs `become` (its user, its folders), takes the lock "tz2", says whether it got
// it, and ends when told to, by the ordinary end of a process (exit), as the game ends.
class LockHolder {
 public:
  explicit LockHolder(const std::function<void()>& become = [] {}) {
    if (pipe(ready_) != 0 || pipe(done_) != 0) return;
    pid_ = fork();
    if (pid_ != 0) return;
    become();
    char c = os::AcquireInstanceLock("tz2") ? 'y' : 'n';
    if (write(ready_[1], &c, 1) != 1) _exit(2);
    if (read(done_[0], &c, 1) < 0) _exit(3);
    std::exit(0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() { End(); }
  // 'y' when the child holds the lock, 'n' when it was refused.
  char Got() {
    char got = 0;
    if (pid_ > 0 && read(ready_[0], &got, 1) != 1) got = 0;
    return got;
  }
  void End() {
    if (pid_ <= 0) return;
    char c = 'x';
    if (write(done_[1], &c, 1) != 1) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    for (int fd : {ready_[0], ready_[1], done_[0], done_[1]}) close(fd);
  }

 private:
  pid_t pid_ = -1;
  int ready_[2] = {-1, -1}, done_[2] = {-1, -1};
};

class OsInstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(Program());
    os::SetProgramFolderOverride(Program());
    std::filesystem::create_directory(Runtime());
    vars_.Set("XDG_RUNTIME_DIR", Runtime());
  }
  void TearDown() override { os::SetProgramFolderOverride(""); }
  std::string Program() const { return dir_.Path() + "game/"; }
  std::string Runtime() const { return dir_.Path() + "run/"; }

  os_test::TempFolder dir_;
  ScopedVariables vars_;
};

// With the player's runtime folder and without it (the lock is then a socket): a second copy of
// the same player is refused while the first runs, and takes the lock once it has ended.
TEST_F(OsInstanceLockTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  for (bool with_runtime : {true, false}) {
    SCOPED_TRACE(with_runtime ? "in the runtime folder" : "without a runtime folder");
    if (!with_runtime) vars_.Set("XDG_RUNTIME_DIR", std::nullopt);
    LockHolder first;
    ASSERT_EQ(first.Got(), 'y');
    EXPECT_FALSE(os::AcquireInstanceLock("tz2"));
    EXPECT_TRUE(os::AcquireInstanceLock("AnotherName"));
    first.End();
    LockHolder second;
    EXPECT_EQ(second.Got(), 'y');
  }
}

// The lock lives in the player's runtime folder, never in the program folder, and its file is
// gone when the copy that held it ends.
TEST_F(OsInstanceLockTest, TheLockLeavesNothingBehind) {
  LockHolder first;
  ASSERT_EQ(first.Got(), 'y');
  EXPECT_EQ(Entries(Program()), 0);
  ASSERT_EQ(Entries(Runtime()), 1);
  const std::string name = std::filesystem::directory_iterator(Runtime())->path().filename();
  EXPECT_EQ(name.rfind("tz2-", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 5), ".lock") << name;
  first.End();
  EXPECT_EQ(Entries(Runtime()), 0);
  EXPECT_EQ(Entries(Program()), 0);
}

// The same folder reached by another path (here a link to it; a bind mount of a read-only
// folder is the same case, see tests/e2e/one_copy_per_user.sh) is the same program folder; a
// copy of the game in another folder is another game.
TEST_F(OsInstanceLockTest, TheLockNamesTheFolderNotItsPath) {
  const std::string link = dir_.Path() + "link";
  ASSERT_EQ(symlink(Program().c_str(), link.c_str()), 0);
  LockHolder first([&] { os::SetProgramFolderOverride(link + "/"); });
  ASSERT_EQ(first.Got(), 'y');
  EXPECT_FALSE(os::AcquireInstanceLock("tz2"));
  const std::string other = dir_.Path() + "other/";
  std::filesystem::create_directory(other);
  LockHolder elsewhere([&] { os::SetProgramFolderOverride(other); });
  EXPECT_EQ(elsewhere.Got(), 'y');
}

// Two players each have their runtime folder, and each their own copy of the game.
TEST_F(OsInstanceLockTest, TwoPlayersPlayAtOnce) {
  const std::string other_runtime = dir_.Path() + "run-other/";
  std::filesystem::create_directory(other_runtime);
  LockHolder other([&] { setenv("XDG_RUNTIME_DIR", other_runtime.c_str(), 1); });
  ASSERT_EQ(other.Got(), 'y');
  LockHolder mine;
  EXPECT_EQ(mine.Got(), 'y');
}

// Without runtime folders the socket's name holds the user: a player of another user number
// plays beside this one, and a second copy of that player is refused. Run by the administrator,
// who alone may take another user's number.
TEST_F(OsInstanceLockTest, TwoUsersWithoutRuntimeFoldersPlayAtOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "only the administrator can run a child as another user";
  vars_.Set("XDG_RUNTIME_DIR", std::nullopt);
  std::filesystem::permissions(dir_.Path(), std::filesystem::perms(0755));  // the other may look
  auto as_another_user = [] {
    if (setresgid(40001, 40001, 40001) != 0 || setresuid(40001, 40001, 40001) != 0) _exit(4);
  };
  LockHolder other(as_another_user);
  ASSERT_EQ(other.Got(), 'y');
  LockHolder same_user_again(as_another_user);
  EXPECT_EQ(same_user_again.Got(), 'n');
  LockHolder administrator;
  EXPECT_EQ(administrator.Got(), 'y');
}

}  // namespace os_instance_lock_test_cases
