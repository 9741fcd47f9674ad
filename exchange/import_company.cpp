// The company record with its presenter and documents, and the register
// locations.
#include <sys/stat.h>

#include "dictionary/services/create_guid.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/exchange/xpresenters.h"
#include "dictionary/tables/exchange/xregisters.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/person/presenters.h"
#include "exchange/exchange_files.h"
#include "exchange/export_walk.h"
#include "exchange/folder_entries.h"
#include "exchange/import_job.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace {

using rt::clip;

// The presenter of the company: the one of the same name (case kept), else
// a new one from the folder's row without its gateway credentials.
bool settlePresenter(ImportJob& job) {
  // The company row must already be loaded into the XCOMPANY buffer (importCompanyRow loads it
  // first), since the wanted presenter is its exchange identifier.
  const int32_t wanted = XCOM.PRESENTER_ID;
  std::string name;
  bool inFile = false;
  // On a match the loop breaks, so the XPRESENTERS buffer still holds that presenter's row when
  // its columns are copied below; without a match `inFile` stays false and the buffer is not used.
  for (const auto& row : job.rows("presente.exp")) {
    ImportFolder::load(XPRESENTERS, row);
    if (XPRE.ID == wanted) {
      name = clip(XPRE.NAME.view());
      inFile = true;
      break;
    }
  }
  PRESENTERS.clear();
  PRE.NAME = name;
  // Positions at the first key at or after the name and reads that row; it counts as found only
  // when its trimmed name equals the wanted one exactly, case included.
  int rc = PRESENTERS.setAt(PRESENTERS_RECORD::NAMEKEY);
  if (rc == 0) rc = PRESENTERS.next();
  bool found = rc == 0 && clip(PRE.NAME.view()) == name;
  // A name the folder holds but the data lacks gives a new presenter, numbered from the job's next
  // presenter identifier.
  if (!found && !name.empty() && inFile) {
    PRESENTERS.clear();
    PRE.ID = job.nextPresenterId;
    // Only the listed columns are copied from the folder's row; every other column stays as
    // cleared.
    for (const char* f : {"NAME", "TRADE", "ADD1", "ADD2", "ADD3", "POSTCODE", "COUNTRY", "COUNTRYISO", "TELEPHONE",
                          "FAX", "DX_NUMBER", "DX_EXCHANGE", "EFILE_ACCOUNT", "EFILE_EMAIL", "DESCRIPTION",
                          "LOGOFILE", "EMAIL_FOOTER", "COMMENT"})
      importColumns(XPRESENTERS, PRESENTERS, {{f}});
    // The e-filing method is set to "NO" because the copied columns leave out the gateway
    // credentials.
    PRE.EFILEMETHOD = "NO";
    if (!job.add(PRESENTERS)) return false;
    COM.PRESENTER_ID = PRE.ID;
    return true;
  }
  // The presenter found by name is reused; nothing is added.
  if (!name.empty() && found) {
    COM.PRESENTER_ID = PRE.ID;
    return true;
  }
  // No presenter: a presenter with an empty name, made once.
  PRESENTERS.clear();
  // The fallback covers an empty name and a presenter missing from the file. It reads from the
  // start of the name key, so the first row is the lowest name. If that name is empty, it is
  // reused; otherwise one empty-named presenter is added.
  rc = PRESENTERS.set(PRESENTERS_RECORD::NAMEKEY);
  if (rc == 0) rc = PRESENTERS.next();
  if (rc == 0 && clip(PRE.NAME.view()).empty()) {
    COM.PRESENTER_ID = PRE.ID;
    return true;
  }
  PRESENTERS.clear();
  PRE.ID = job.nextPresenterId;
  if (!job.add(PRESENTERS)) return false;
  COM.PRESENTER_ID = PRE.ID;
  return true;
}

// The files of the folder's "docs" into the data folder's
// "otherfiles/<registration number>"; links and folders are passed over.
bool stageDocs(ImportJob& job, const std::string& regno) {
  const std::string docs = job.folder.folder + "docs/";
  struct stat st {};
  // A missing "docs", or one that is a link (lstat does not follow it), is no failure: there is
  // simply nothing to stage.
  if (::lstat(docs.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  std::vector<std::string> names;
  for (const std::string& n : folderEntries(docs))
    if (isPlainName(n) && isPlainFile(docs + n)) names.push_back(n);
  // No folders are made when no plain file qualifies.
  if (names.empty()) return true;
  std::string other = dataSubFolder("otherfiles");
  ::mkdir(other.c_str(), 0755);
  // The results of both mkdir calls are not checked, so an existing folder is fine; the lstat
  // below decides whether the target folder is there and is a real folder.
  std::string target = folderWithSlash(other + regno);
  ::mkdir(target.c_str(), 0755);
  if (::lstat(target.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return job.fail("The folder " + target + " could not be made.");
  // Each file is staged under a work name through the job's StagedFiles, so it only takes its name
  // after the commit; the first failure stops the loop.
  for (const auto& n : names) {
    std::string problem;
    if (!job.files.stage(docs + n, target + n, problem)) return job.fail(problem);
  }
  return true;
}

}  // namespace

bool addChangeRow(ImportJob& job, const char* type, const std::string& ref) {
  OZL_EXPORT.clear();
  OZLX.TYPE = type;
  OZLX.GUID_UNIQUEREF = ref;
  // An existing row of this type and reference means the change is already listed, so nothing is
  // added.
  if (OZL_EXPORT.get(OZL_EXPORT_RECORD::BYTYPEREF) == 0) return true;
  // The buffer is cleared and refilled, so the added row holds only type and reference, whatever
  // the failed get left in it.
  OZL_EXPORT.clear();
  OZLX.TYPE = type;
  OZLX.GUID_UNIQUEREF = ref;
  return job.add(OZL_EXPORT);
}

bool importCompanyRow(ImportJob& job) {
  job.step("Importing Company Data");
  const auto& rows = job.rows("company.exp");
  // Only the first row of "company.exp" is used.
  ImportFolder::load(XCOMPANY, rows.front());
  // The rules copy the columns first; the lines below then override identity, trimmed and cut
  // names, and flags.
  importRow(XCOMPANY, COMPANY, rules::company());
  COM.COMPANYID = job.coid;
  // The request's company GUID is kept when given; otherwise a new one is made.
  COM.TQ_GUID = job.request.companyGuid.empty() ? std::string(CREATEGUID().view()) : job.request.companyGuid;
  COM.GUID_3RDPARTY = job.request.outsideGuid;
  COM.NAME = rt::cut(clip(XCOM.NAME.view()), 50);
  COM.T1 = rt::cut(clip(XCOM.T1.view()), 50);
  // The correspondence address is not trimmed, only cut to 160 characters, so its inner spacing
  // and line breaks stay.
  COM.CORRESPADDRESS = rt::cut(std::string(XCOM.CORRESPADDRESS.view()), 160);
  if (clip(COM.EF_AUTHORISERDESIGNATION.view()).empty()) COM.EF_AUTHORISERDESIGNATION = "Secretary";
  COM.EXPORTED = 0;
  COM.SYNCOUTREQUIRED = job.request.enableSyncOut ? 1 : 0;
  // The presenter is settled before the add, so the added company record carries COM.PRESENTER_ID.
  if (!settlePresenter(job)) return false;
  if (!job.add(COMPANY)) return false;
  // A change row keyed by the trimmed company GUID is added only when the request enables the link
  // and the company is not marked to stay out of it.
  if (job.request.enableExportToLink && COM.DONTEXPORTTOOZL == 0 &&
      !addChangeRow(job, "C", clip(COM.TQ_GUID.view())))
    return false;
  // The registration number names the documents folder, read from the XCOMPANY buffer, which
  // settlePresenter leaves untouched.
  return !job.request.include.docsFolder || stageDocs(job, clip(XCOM.REGNO.view()));
}

bool importRegisterLocations(ImportJob& job) {
  if (!job.request.include.registers) return true;
  job.step("Importing Register Locations");
  for (const auto& row : job.rows("register.exp")) {
    ImportFolder::load(XREGISTERS, row);
    importRow(XREGISTERS, REGISTERS, rules::registers());
    REG.COMPANYID = job.coid;
    REG.SAIL_NEEDSCONVERTING = 0;
    if (!job.add(REGISTERS)) return false;
    // Only the first row of "register.exp" is imported; any further rows are ignored.
    break;  // one row per company
  }
  return true;
}

}  // namespace tq::exchange
