#pragma once
// exportlink: clients, persons and their relations for the practice's
// compliance program, into XCompany.csv, XPerson.csv and XRelCliPer.csv of
// the working folder "exportlink" under the temporary folder. A full export
// switches the export link on; "/auto" exports only the change rows the main
// program left in OZL_EXPORT. The change rows are consumed, and the marker
// row added, in one transaction after the three files are complete.
#include <string>

namespace exports {

inline constexpr const char* kExportLinkCodeSetting = "TESSALON_EXPORTLINK_CODE";

// The whole run from the command line; the exit code.
int RunExportLink();

// The working folder ("<temporary folder>/Ostreltmp/exportlink/"); blank when none can be made.
std::string exportLinkFolder();

}  // namespace exports
