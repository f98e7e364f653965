#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "console/fd_io.h"
#include "console/stop_requests.h"

namespace tarrow {

namespace {

// The handlers can only write the signal into this pipe, which the reads
// wait on beside the input; and the signal first taken from it. They are
// the one piece of process-wide state of the requests.
int requestPipe[2] = {-1, -1};
int requested = 0;

constexpr int kRequests[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction savedRequestActions[std::size(kRequests)];

void OnRequest(int sig) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  if (requestPipe[1] >= 0) {
    ssize_t ignored = write(requestPipe[1], &byte, 1);
    (void)ignored;
  }
  errno = savedErrno;
}

// The signals that were asked for, the first one kept.
void TakeRequests() {
  unsigned char sig = 0;
  while (read(requestPipe[0], &sig, 1) == 1) {
    if (requested == 0) requested = sig;
  }
}

}  // namespace

StopRequests::StopRequests() {
  if (requestPipe[0] >= 0) return;
  requested = 0;
  if (pipe(requestPipe) != 0) return;
  owner_ = true;
  for (int fd : requestPipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  for (std::size_t i = 0; i < std::size(kRequests); ++i) {
    struct sigaction action {};
    action.sa_handler = OnRequest;
    // Heard once; the second of a kind takes the system's way at once.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(kRequests[i], &action, &savedRequestActions[i]);
  }
}

StopRequests::~StopRequests() {
  if (!owner_) return;
  for (std::size_t i = 0; i < std::size(kRequests); ++i) {
    sigaction(kRequests[i], &savedRequestActions[i], nullptr);
  }
  for (int& fd : requestPipe) {
    close(fd);
    fd = -1;
  }
}

int StopRequests::ReadSome(int fd, std::string& into) {
  if (requestPipe[0] < 0) return fd_io::ReadSome(fd, into);
  for (;;) {
    TakeRequests();
    if (requested != 0) return 0;
    pollfd fds[2] = {{requestPipe[0], POLLIN, 0}, {fd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return fd_io::ReadSome(fd, into);
    }
    if (fds[0].revents != 0) continue;
    if (fds[1].revents != 0) return fd_io::ReadSome(fd, into);
  }
}

int StopRequests::Signal() const { return requested; }

}  // namespace tarrow
