// The Import Wizard's decisions.
#include "exchange/import_wizard_rules.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "exchange/exchange_files.h"
#include "exchange/import_folder.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace {

using rt::clip;

// The blank line that separates the company line from the verdict in each description.
const char* const kCrLf2 = "\r\n\r\n";

std::string added(const std::string& name) { return "Company to import: " + name + kCrLf2 + "This company will be ADDED."; }

std::string replaced(const std::string& name) {
  return "Company to import: " + name + kCrLf2 + "This company already exists and will be REPLACED.";
}

// Leaves the found company's record in the COM buffer on success; replaceStored and the callers'
// name and id reads depend on that. The name is cut to 50 characters here and again in
// decideImport's comparison.
bool findByName(const std::string& name) {
  COMPANY.clear();
  COM.NAME = rt::cut(name, 50);
  return COMPANY.get(COMPANY_RECORD::NAMEKEY) == 0;
}

// Like findByName but by TQ_GUID. Both lookups clear and overwrite the shared COMPANY buffer, so
// the last lookup decides what COM holds.
bool findByGuid(const std::string& guid) {
  COMPANY.clear();
  COM.TQ_GUID = guid;
  return COMPANY.get(COMPANY_RECORD::BYTQ_GUID) == 0;
}

// Reads COM, so it must follow a successful lookup of the company being replaced. The incoming
// outside GUID is kept when the stored one is blank.
void replaceStored(ImportDecision& d) {
  d.kind = ImportDecision::Replace;
  d.replaceId = COM.COMPANYID;
  d.replacedGuid = clip(COM.TQ_GUID.view());
  if (!clip(COM.GUID_3RDPARTY.view()).empty()) d.outsideGuid = clip(COM.GUID_3RDPARTY.view());
}

// True only for the first button, Overwrite. The default is button 2, Cancel.
bool overwrite(const std::string& name, const AskUser& ask) {
  return ask(name + " already exists in your data.||Do you wish to overwrite your existing data for this company?",
             "Import Company", "Overwrite|Cancel", 2) == 1;
}

}  // namespace

// Finds no company unless the folder ends in "/", the folder reads, company.exp has a row, and its
// first row's name is not blank. Any failure gives the "No Company found" line, which
// ImportWizardStep2 compares word for word to disable Next.
FolderCompany folderCompany(const std::string& folder) {
  FolderCompany f;
  ImportFolder data;
  std::string problem;
  std::string name;
  if (!folder.empty() && folder.back() == '/' && readImportFolder(folder, data, problem) &&
      !data.rows("company.exp").empty()) {
    ImportFolder::load(XCOMPANY, data.rows("company.exp").front());
    name = clip(XCOM.NAME.view());
  }
  if (name.empty()) {
    f.line = "No Company found in selected folder";
    f.message = "Click the \"Previous\" button and re-select folder";
    return f;
  }
  f.line = "Company to import: " + name;
  f.found = true;
  return f;
}

// Trailing spaces are dropped first. A folder of only spaces becomes empty and gets no slash;
// anything else goes through folderWithSlash.
std::string importFolderChosen(std::string_view folder) {
  std::string f(folder);
  while (!f.empty() && f.back() == ' ') f.pop_back();
  if (f.empty()) return f;
  return folderWithSlash(f);
}

ImportDecision decideImport(const std::string& name, const std::string& guid, const std::string& outsideGuid,
                            const AskUser& ask) {
  // Starts as Add, carrying the row's own GUIDs and the "ADDED" text; each branch below only
  // changes what differs.
  ImportDecision d;
  d.companyGuid = guid;
  d.outsideGuid = outsideGuid;
  d.description = added(name);
  auto cancelled = [&d] {
    d.kind = ImportDecision::Cancelled;
    return d;
  };
  // With no GUID, only the name can match. A match the user agrees to overwrite keeps the stored
  // company's GUID for the new one.
  if (guid.empty()) {
    if (!findByName(name)) return d;
    if (!overwrite(name, ask)) return cancelled();
    replaceStored(d);
    d.description = replaced(name);
    d.companyGuid = d.replacedGuid;
    return d;
  }
  // No stored company has this GUID, but one has the name. Replacing it gives the new company no
  // GUID and new references, and sets changeRow so the replaced GUID is recorded after the run.
  if (!findByGuid(guid)) {
    if (!findByName(name)) return d;
    if (!overwrite(name, ask)) return cancelled();
    replaceStored(d);
    d.description = replaced(name);
    d.companyGuid.clear();
    d.newRefs = true;
    d.changeRow = true;
    return d;
  }
  const std::string stored = clip(COM.NAME.view());
  // The same 50-character cut as findByName, so a name longer than 50 still matches its stored
  // form.
  if (stored == rt::cut(name, 50)) {
    replaceStored(d);
    d.description = replaced(name);
    return d;
  }
  // Saved because the findByName below overwrites the COM buffer that holds the GUID match.
  const int32_t storedId = COM.COMPANYID;
  // Another stored company already uses the incoming name, but under a different GUID; with only
  // OK offered, the import is refused.
  if (findByName(name)) {
    ask(name + " CANNOT BE IMPORTED.||" + name +
            " already exists in your data, but appears to relate to a different company (internal GUIDs do not "
            "match).",
        "Import Company", "OK", 1);
    d.kind = ImportDecision::Refused;
    return d;
  }
  unsigned a = ask(name + " is about to be imported.||It appears that the name has been changed, and this company "
                          "already exists in your data as|" + stored + ".||Would you like to:||  (a) Replace " +
                       stored + " with " + name + "|  (b) Add " + name + " as a new company|  (c) Cancel",
                   "Import Company", "Replace|Add|Cancel", 3);
  if (a == 1) {
    // The failed name lookup left COM without the GUID match, so it is read again by the saved id
    // before replaceStored takes its id and GUIDs.
    COMPANY.clear();
    COM.COMPANYID = storedId;
    COMPANY.get(COMPANY_RECORD::COMPANYIDKEY);
    replaceStored(d);
    d.description = "Company to import: " + name + kCrLf2 + "Existing company: " + stored + " will be REPLACED.";
    return d;
  }
  if (a == 2) {
    // Adding beside the renamed company drops both incoming GUIDs, so the two stored companies
    // share none; the description stays "ADDED".
    d.companyGuid.clear();
    d.outsideGuid.clear();
    d.newRefs = true;
    return d;
  }
  // Any answer other than 1 or 2, including the default Cancel (3), ends the import.
  return cancelled();
}

// Always new references and no GUIDs. A name match becomes Replace of that id; there is no
// question and no description.
ImportDecision decideDownload(const std::string& name) {
  ImportDecision d;
  d.newRefs = true;
  if (findByName(name)) {
    d.kind = ImportDecision::Replace;
    d.replaceId = COM.COMPANYID;
  }
  return d;
}

// A value outside the enum falls through to members. The 0 to 17 loops that cast ints to Include
// stay inside it.
bool& switchOf(ImportSwitches& s, Include which) {
  switch (which) {
    case Include::Members: return s.members;
    case Include::ShareTypes: return s.shareTypes;
    case Include::Movements: return s.movements;
    case Include::Dividends: return s.dividends;
    case Include::Directors: return s.directors;
    case Include::DirectorsInterests: return s.directorsInterests;
    case Include::OtherDirectorships: return s.otherDirectorships;
    case Include::Minutes: return s.minutes;
    case Include::Registers: return s.registers;
    case Include::Mortgages: return s.mortgages;
    case Include::Debentures: return s.debentures;
    case Include::Events: return s.events;
    case Include::Pdfs: return s.pdfs;
    case Include::CertificateLog: return s.certificateLog;
    case Include::EfilingLog: return s.efilingLog;
    case Include::FilingActions: return s.filingActions;
    case Include::Scans: return s.scans;
    case Include::DocsFolder: return s.docsFolder;
  }
  return s.members;
}

// Members, Share Types, Movements and Dividends form a chain: ticking one ticks those before it,
// and clearing one clears those after it. For example, ticking Dividends sets the other three,
// while clearing Share Types clears Movements and Dividends but keeps Members. Directors relate
// the same way to its two sub-boxes, and Events decides whether PDFs and the Certificate Log may
// be ticked at all.
void applyDependencies(ImportSwitches& s, Include which, bool& pdfAndCertEnabled) {
  const bool on = switchOf(s, which);
  switch (which) {
    case Include::Members:
      if (!on) s.shareTypes = s.movements = s.dividends = false;
      break;
    case Include::ShareTypes:
      if (on) s.members = true;
      else s.movements = s.dividends = false;
      break;
    case Include::Movements:
      if (on) s.members = s.shareTypes = true;
      else s.dividends = false;
      break;
    case Include::Dividends:
      if (on) s.members = s.shareTypes = s.movements = true;
      break;
    case Include::Directors:
      if (!on) s.directorsInterests = s.otherDirectorships = false;
      break;
    case Include::DirectorsInterests:
    case Include::OtherDirectorships:
      if (on) s.directors = true;
      break;
    case Include::Events:
      pdfAndCertEnabled = on;
      if (!on) s.pdfs = s.certificateLog = false;
      break;
    default: break;
  }
}

void applyAllDependencies(ImportSwitches& s, bool& pdfAndCertEnabled) {
  // Order matters, because clearing runs first. Members off with Dividends on: the Members rule
  // clears Share Types, Movements and Dividends, so the Dividends rule then sees them off and
  // ticks nothing.
  for (Include i : {Include::Members, Include::ShareTypes, Include::Movements, Include::Dividends,
                    Include::Directors, Include::DirectorsInterests, Include::OtherDirectorships, Include::Events})
    applyDependencies(s, i, pdfAndCertEnabled);
}

void includeAll(ImportSwitches& s, bool on) {
  const bool pdfs = s.pdfs, certs = s.certificateLog;
  // Resetting first returns any ImportSwitches field that switchOf does not reach to its default.
  // The loop then sets all 18, after which PDFs and the Certificate Log get their earlier values
  // back. No dependency rule runs here.
  s = ImportSwitches{};
  for (int i = 0; i <= int(Include::DocsFolder); ++i) switchOf(s, Include(i)) = on;
  s.pdfs = pdfs;
  s.certificateLog = certs;
}

}  // namespace tq::exchange
