#pragma once
// The smaller programs the main program starts from its menus and on its way
// out (backup, CSV import): looked up in the program folder by their own file
// names. A program that is missing, cannot be started or ends at once with a
// failure code has not taken over, and the user is told so in words.
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The folder the smaller programs are looked up in, ending in "/": the
// program folder noted at start-up, else the running program's own folder.
std::string sideProgramFolder();

// What to tell the user when the program `file` in `folder` did not take
// over: `status` is what rt::shell::runWatched answered, `lead` the sentence's
// start ("Backup/Restore Data Files is not available"). Blank when it runs or
// ended well.
std::string sideProgramProblem(std::string_view lead, std::string_view file, std::string_view folder, int status);

// Starts `file` of the program folder with `arguments` and watches its first
// moments. True when it took over; otherwise the user was told why in a
// message titled `title` that starts with `lead`, and the caller carries on.
bool startSideProgram(std::string_view title, std::string_view lead, std::string_view file,
                      const std::vector<std::string>& arguments);

}  // namespace tq
