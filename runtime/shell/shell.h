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
