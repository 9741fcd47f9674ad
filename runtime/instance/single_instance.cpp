/*
 * Keeps one copy of a program per name. File names come from the CRC-32 of the name, placed in the
 * settings folder, and the constructor takes a non-blocking `flock` on the lock file. The holder
 * may `listen`: a thread polls a Unix socket and a stop pipe, answers each "raise" with "ok" and
 * runs the callback. A later copy connects, sends "raise" and waits up to 5 seconds for "ok".
 * `stopListening`, also called by the destructor, wakes the thread through the pipe, joins it and
 * removes the socket.
 */
#include "runtime/instance/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "runtime/core/crc32.h"
#include "runtime/core/path.h"
#include "runtime/core/settings_folder.h"

namespace rt {

struct SingleInstance::State {
  std::string lockPath, socketPath;
  int lockFd = -1;
  bool others = false;
  int listenFd = -1;
  int stopPipe[2] = {-1, -1};
  std::thread listener;
};

namespace {

bool socketAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // `sun_path` must hold the path plus its terminating NUL; a path that does not fit fails.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name) : state_(std::make_unique<State>()) {
  char base[32];
  // For example, a checksum of 0x1a2b3c4d gives "instance-1a2b3c4d".
  std::snprintf(base, sizeof base, "instance-%08x", rt::crc32(name));
  std::string folder = settingsFolder();
  state_->lockPath = joinPath(folder, std::string(base) + ".lock");
  state_->socketPath = joinPath(folder, std::string(base) + ".sock");
  // If the open fails, `others` stays false, so this copy acts as the first one without holding a
  // lock.
  state_->lockFd = ::open(state_->lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (state_->lockFd >= 0 && ::flock(state_->lockFd, LOCK_EX | LOCK_NB) != 0) {
    state_->others = true;
    ::close(state_->lockFd);
    state_->lockFd = -1;
  }
}

SingleInstance::~SingleInstance() {
  stopListening();
  if (state_->lockFd >= 0) {
    ::flock(state_->lockFd, LOCK_UN);
    ::close(state_->lockFd);
  }
}

bool SingleInstance::alreadyRunning() const { return state_->others; }

bool SingleInstance::bringForwardRunningCopy() {
  sockaddr_un address;
  if (!socketAddress(state_->socketPath, address)) return false;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answered = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::write(fd, "raise\n", 6) == 6) {
    pollfd p{fd, POLLIN, 0};
    char reply[4] = {};
    // At most 3 bytes are read into a zeroed 4-byte buffer; at least "ok" must arrive.
    answered = ::poll(&p, 1, 5000) == 1 && ::read(fd, reply, 3) >= 2 && std::strncmp(reply, "ok", 2) == 0;
  }
  ::close(fd);
  return answered;
}

bool SingleInstance::listen(std::function<void()> onBringForward) {
  // Only the copy holding the lock listens, and only once at a time.
  if (state_->listenFd >= 0 || state_->others) return false;
  sockaddr_un address;
  if (!socketAddress(state_->socketPath, address)) return false;
  ::unlink(state_->socketPath.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
      ::pipe2(state_->stopPipe, O_CLOEXEC) != 0) {
    ::close(fd);
    return false;
  }
  ::chmod(state_->socketPath.c_str(), 0600);
  state_->listenFd = fd;
  int stopFd = state_->stopPipe[0];
  // The thread captures the two descriptors and the callback, not `state_`.
  state_->listener = std::thread([fd, stopFd, onBringForward = std::move(onBringForward)] {
    for (;;) {
      pollfd p[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
      if (::poll(p, 2, -1) < 0) continue;
      // Any event on the stop pipe, data or hangup, ends the thread.
      if (p[1].revents) return;
      if (!(p[0].revents & POLLIN)) continue;
      int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      pollfd c{client, POLLIN, 0};
      char request[8] = {};
      // Clients are served one at a time; the 2-second wait keeps a silent client from holding the
      // thread. "raise" needs at least 5 of the 6 bytes read.
      if (::poll(&c, 1, 2000) == 1 && ::read(client, request, 6) >= 5 && std::strncmp(request, "raise", 5) == 0) {
        if (onBringForward) onBringForward();
        (void)!::write(client, "ok\n", 3);
      }
      ::close(client);
    }
  });
  return true;
}

void SingleInstance::stopListening() {
  if (state_->listenFd < 0) return;
  (void)!::write(state_->stopPipe[1], "x", 1);
  // The thread is woken and joined before the descriptors it polls are closed.
  if (state_->listener.joinable()) state_->listener.join();
  ::close(state_->listenFd);
  ::close(state_->stopPipe[0]);
  ::close(state_->stopPipe[1]);
  // Reset so a second call, such as the one from the destructor, returns at once.
  state_->listenFd = -1;
  ::unlink(state_->socketPath.c_str());
}

}  // namespace rt
