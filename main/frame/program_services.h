#pragma once
// What the program plugs in when it starts: the user-rights layer behind the
// Company List and the company form, and the desktop shell behind the shared
// functions' desktop services. Until this runs (as in the tests of those
// areas) the list and the form grant every right and the desktop services do
// nothing.
namespace tq {

void plugProgramServices();

// The rights list of the access key "Company List".
inline constexpr const char* kCompanyListRights = "Access|Insert|Delete|Formation|Import CSVs|||||||||||||||||||||||||||";

}  // namespace tq
