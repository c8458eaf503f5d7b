#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/instance_lock.h"
#include "platform/os/path.h"
#include "tests/support/os_test_folder.h"

namespace os_instance_lock_test_cases {

// A child process takes the lock and keeps it until told to end; meanwhile this process must be
// refused, and once the child is gone the lock is free.
TEST(OsInstanceLock, SecondProcessIsRefusedUntilTheFirstEnds) {
  os_test::TempFolder dir;
  os::SetProgramFolderOverride(dir.Path());
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char c = os::AcquireInstanceLock("Zel2MainFrameWindow") ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(2);
    if (read(done[0], &c, 1) < 0) _exit(3);
    _exit(0);
  }
  char got = 0;
  ASSERT_EQ(read(ready[0], &got, 1), 1);
  EXPECT_EQ(got, 'y');
  EXPECT_FALSE(os::AcquireInstanceLock("Zel2MainFrameWindow"));
  EXPECT_TRUE(os::AcquireInstanceLock("AnotherName"));
  char c = 'x';
  ASSERT_EQ(write(done[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(os::AcquireInstanceLock("Zel2MainFrameWindow"));
  EXPECT_TRUE(os::AcquireInstanceLock("Zel2MainFrameWindow"));  // held: asking again answers true
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
  os::SetProgramFolderOverride("");
}

}  // namespace os_instance_lock_test_cases
