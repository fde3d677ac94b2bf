#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Started with 0, 1 and 2 closed, the program has each on /dev/null, and the
// next file it opens takes a number of its own.
TEST(StandardDescriptors, ClosedOnesAreOpenedOnTheNullDevice) {
  struct stat null {};
  ASSERT_EQ(stat("/dev/null", &null), 0);
  for (int mask = 1; mask < 8; ++mask) {
    SCOPED_TRACE(mask);
    EXPECT_EXIT(
        {
          struct stat before[3]{};
          for (int fd = 0; fd < 3; ++fd) {
            if (mask & (1 << fd)) {
              close(fd);
            } else if (fstat(fd, &before[fd]) != 0) {
              _exit(10 + fd);
            }
          }
          pc::GuardStandardDescriptors();
          for (int fd = 0; fd < 3; ++fd) {
            struct stat st {};
            if (fstat(fd, &st) != 0) _exit(20 + fd);
            const struct stat& want = mask & (1 << fd) ? null : before[fd];
            if (st.st_dev != want.st_dev || st.st_ino != want.st_ino) _exit(30 + fd);
          }
          const int next = open("/dev/null", O_RDONLY);
          _exit(next > 2 ? 0 : 40);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
