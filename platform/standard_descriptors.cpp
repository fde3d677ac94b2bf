#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace pc {
namespace {

constexpr int STANDARD_DESCRIPTORS = 3;
constexpr char NULL_DEVICE[] = "/dev/null";

bool Closed(int fd) {
  return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

}  // namespace

void GuardStandardDescriptors() {
  for (int fd = 0; fd < STANDARD_DESCRIPTORS; ++fd) {
    if (!Closed(fd)) continue;
    // An open takes the lowest free number: fd, as those below it are open.
    if (open(NULL_DEVICE, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) >= 0) continue;
    const int error = errno;
    if (!Closed(STDERR_FILENO)) {
      std::fprintf(stderr, "bourse: cannot open %s on closed descriptor %d: %s\n", NULL_DEVICE, fd,
                   std::strerror(error));
    }
    std::exit(EXIT_FATAL);
  }
}

}  // namespace pc
