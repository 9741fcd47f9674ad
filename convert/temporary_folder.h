#pragma once
// The conversion program's temporary folder ("tslntmp" under the folder the
// command line or the environment names), emptied of the previous run's
// files, and EmptyFolder, which deletes the plain files lying directly in a
// folder.
#include <string>

namespace tq::convert {

// Deletes every plain file directly in `folder`; sub-folders stay; failures
// and a missing folder are ignored.
void EmptyFolder(const std::string& folder);

// Chooses, creates and empties the temporary folder; false (after its
// message) when the program must end.
bool settleTemporaryFolder();

}  // namespace tq::convert
