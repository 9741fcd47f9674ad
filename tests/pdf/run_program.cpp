/*
 * Runs outside checker programs and supplies throwaway temporary folders. runProgram forks, pipes
 * the child's standard output back and waits for its exit status; PrivateTempDir owns a TempFolder
 * and points TMPDIR at it until it is destroyed.
 */
#include "tests/pdf/run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace tqtest {

ProgramResult runProgram(const std::vector<std::string>& argv) {
  ProgramResult result;
  int fds[2];
  if (argv.empty() || pipe(fds) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execvp searches PATH; if it fails, the child leaves at once with 127.
    execvp(args[0], args.data());
    _exit(127);
  }
  // The parent closes its write end, or read would never reach end of file.
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TempFolder::TempFolder() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the name already exists, so another random name is tried.
  do {
    path_ = (base / ("tqtest" + std::to_string(rd()))).string();
  } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

PrivateTempDir::PrivateTempDir() {
  if (const char* old = std::getenv("TMPDIR")) {
    old_ = old;
    hadOld_ = true;
  }
  setenv("TMPDIR", folder_.path().c_str(), 1);
}

PrivateTempDir::~PrivateTempDir() {
  if (hadOld_)
    setenv("TMPDIR", old_.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

}  // namespace tqtest
