#pragma once
// The desktop shell: open a file or web address in the program associated
// with it (xdg-open), print a file (lp), and run a program with arguments.
// Programs are always started with an argument list, never through a command
// interpreter, so no text reaches a shell. Tests install a Recorder, which
// keeps open and print requests instead of carrying them out (programs still
// run, so a stand-in program can be started).
#include <string>
#include <string_view>
#include <vector>

namespace rt::shell {

enum class Verb { Open, Print };

struct Request {
  Verb verb = Verb::Open;
  std::string target;  // the file or address as given
};

// Opens or prints `target` without waiting for the viewer; false when no
// program could be started for it.
bool execute(std::string_view target, Verb verb = Verb::Open);

// Runs `program` with `arguments` (argv[1..]). With `wait` the call returns
// the program's exit status after it ended; otherwise 0 once it started.
// A negative value when it could not be started (minus the system error).
int run(const std::string& program, const std::vector<std::string>& arguments, bool wait = false);

// What runWatched() answers for a program still running when the watch ended.
inline constexpr int kStillRunning = -1000000;

// Runs `program` with `arguments` and watches it for `settle` milliseconds:
// its exit status when it ended within that time, kStillRunning when it runs
// on (it is reaped later), or a negative value as run() when it could not be
// started. A program that ends at once with a failure code has not taken over.
int runWatched(const std::string& program, const std::vector<std::string>& arguments, int settle);

// While one exists, execute() records its requests here instead of acting.
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  std::vector<Request> requests() const;
  void clear();
};

}  // namespace rt::shell
