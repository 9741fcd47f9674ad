#pragma once
// The import of one company's record from an exchange folder into the data
// folder (the current folder) under new identifiers: the exchange files are
// read and checked first; then the replaced company's removal and the whole
// import are one transaction, and the files it brings (PDF reports, scanned
// documents, the "docs" documents) are put in place only after the commit.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tq::exchange {

// What is imported: the ticks of the wizard's last step (all on at first).
struct ImportSwitches {
  bool members = true, shareTypes = true, movements = true, dividends = true, directors = true,
       directorsInterests = true, otherDirectorships = true, minutes = true, registers = true, mortgages = true,
       debentures = true, events = true, pdfs = true, certificateLog = true, efilingLog = true,
       filingActions = true, scans = true, docsFolder = true;
};

struct ImportRequest {
  std::string folder;          // the exchange folder
  std::string outsideGuid;     // the new company's outside-software GUID
  std::string companyGuid;     // its GUID; empty makes a new one
  bool newPersonRefs = false;  // no matching: every member and officer gets a new person
  bool newDirectorRefs = false;
  bool newMemberRefs = false;
  int32_t replaceCompanyId = 0;  // removed with its rows in the same transaction (0: none)
  ImportSwitches include;
  // The country list (name, code) that addresses without a code are looked up in.
  std::vector<std::pair<std::string, std::string>> countries;
  bool enableSyncOut = false;       // practice setting: persons and the company marked for sync-out
  bool enableExportToLink = false;  // practice setting: change rows for the export link
};

struct ImportOutcome {
  bool done = false;
  std::string problem;  // why nothing was imported
  int32_t companyId = 0;
  std::string log;      // changes to other records the user should check
};

// Progress: the process's text ("Importing Members"), called as each starts.
using ImportProgress = void (*)(const char* text);

ImportOutcome importCompanyRecord(const ImportRequest& request, ImportProgress progress = nullptr);

// For tests: the Nth write of the next import fails (0: none).
void failImportWriteAt(int n);

// The longest import log kept.
constexpr size_t kImportLogLimit = 10000;

}  // namespace tq::exchange
