#pragma once
// What the Import Wizard decides without its windows: what its steps say of
// the chosen folder, whether the folder's company is added or replaces a
// stored one, and how the check boxes of the last step depend on each other.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "exchange/import_run.h"

namespace tq::exchange {

// Step 2's two lines for a folder: "Company to import: <name>", or the
// lines that say no company was found (`found` false).
struct FolderCompany {
  std::string line, message;
  bool found = false;
};
FolderCompany folderCompany(const std::string& folder);

// The folder as chosen in a dialog: ending with "/".
std::string importFolderChosen(std::string_view folder);

// Asks the user: text, caption, captions ("Overwrite|Cancel"), default;
// answers the button number (1 for the first).
using AskUser = std::function<unsigned(const std::string& text, const std::string& caption,
                                       const std::string& captions, unsigned defaultButton)>;

// Whether the folder's company is added, replaces a stored company, or is
// not imported, and with which GUIDs and references.
struct ImportDecision {
  enum Kind { Add, Replace, Refused, Cancelled } kind = Add;
  int32_t replaceId = 0;        // the stored company that goes
  std::string replacedGuid;     // its GUID, for the change row when `changeRow`
  bool changeRow = false;
  std::string description;      // shown in the last step
  std::string companyGuid, outsideGuid;  // the new company's
  bool newRefs = false;         // new references for its officers and members
};

// Looks the company of the exchange row (name, GUID, outside GUID) up in the
// data folder and asks where that is not clear (COMPANY opened by the caller).
ImportDecision decideImport(const std::string& name, const std::string& guid, const std::string& outsideGuid,
                            const AskUser& ask);

// The download's decision: by name only.
ImportDecision decideDownload(const std::string& name);

// The check boxes of the last step.
enum class Include {
  Members, ShareTypes, Movements, Dividends, Directors, DirectorsInterests, OtherDirectorships, Minutes,
  Registers, Mortgages, Debentures, Events, Pdfs, CertificateLog, EfilingLog, FilingActions, Scans, DocsFolder,
};
bool& switchOf(ImportSwitches& s, Include which);
// The boxes that follow a change of `which` (its new value already set);
// `pdfAndCertEnabled` tells whether "PDF Reports" and "Certificate Log" can be ticked.
void applyDependencies(ImportSwitches& s, Include which, bool& pdfAndCertEnabled);
// The rules in their table's order, applied once as the step opens.
void applyAllDependencies(ImportSwitches& s, bool& pdfAndCertEnabled);
// "Include All" / "Include None": every switch but "PDF Reports" and "Certificate Log".
void includeAll(ImportSwitches& s, bool on);

}  // namespace tq::exchange
