// The events log with its certificate log and PDF reports, minutes, charges,
// debentures, filing-action reminders and scanned documents.
#include <sys/stat.h>

#include <cstdio>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/exchange/xcertlog.h"
#include "dictionary/tables/exchange/xdebentures.h"
#include "dictionary/tables/exchange/xdoctype.h"
#include "dictionary/tables/exchange/xdocument.h"
#include "dictionary/tables/exchange/xevents.h"
#include "dictionary/tables/exchange/xfilingaction.h"
#include "dictionary/tables/exchange/xminutes.h"
#include "dictionary/tables/exchange/xmortgages.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "exchange/export_walk.h"
#include "exchange/exchange_files.h"
#include "exchange/folder_entries.h"
#include "exchange/import_job.h"
#include "runtime/core/decimal.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace {

using rt::clip;

// One more than the last row's identifier in physical order (the row stored last).
template <class Get>
bool lastPlusOne(ImportJob& job, rt::Table& t, Get id, int32_t& next) {
  // Steps back from the physical end. An empty table, a missing row or a table without that
  // support gives 1; any other read error fails the job.
  next = 1;
  int rc = t.setEnd();
  if (rc == 0) rc = t.previous();
  if (rc == 0) next = id() + 1;
  else if (rc != rt::kRecordNotAvailable && rc != rt::kRecordNotFound && rc != rt::kNotSupported)
    return job.fail("The " + t.label() + " records could not be read (" + t.errorText() + ").");
  return true;
}

// Steps back from the end of the given key, so the result is the highest id on that key plus 1. It
// is called once per imported row, so each new row sees the one added before it.
template <class Get>
bool highestPlusOne(ImportJob& job, rt::Table& t, int key, Get id, int32_t& next) {
  next = 1;
  t.clear();
  int rc = t.setEnd(key);
  if (rc == 0) rc = t.previous();
  if (rc == 0) next = id() + 1;
  else if (rc != rt::kRecordNotAvailable && rc != rt::kRecordNotFound)
    return job.fail("The " + t.label() + " records could not be read (" + t.errorText() + ").");
  return true;
}

// Eight digits with leading zeros: 42 gives "00000042.pdf"; larger numbers print in full.
std::string scanName(int64_t number) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08lld.pdf", static_cast<long long>(number));
  return buf;
}

bool importCertificates(ImportJob& job, int32_t fileEvent, int32_t newEvent) {
  // certlog.exp is scanned once per imported event, keeping only the rows of the file's event id.
  for (const auto& row : job.rows("certlog.exp")) {
    ImportFolder::load(XCERTLOG, row);
    if (XCERTLOG.EVENTLOGID != fileEvent) continue;
    int32_t id = 1;
    if (!highestPlusOne(job, CERTLOG, CERTLOG_RECORD::IDKEY, [] { return CERTLOG.ID; }, id)) return false;
    importRow(XCERTLOG, CERTLOG, rules::certificateLog());
    CERTLOG.ID = id;
    CERTLOG.COID = job.coid;
    CERTLOG.EVENTLOGID = newEvent;
    CERTLOG.MEMCOID = memberCompanyId(clip(XCERTLOG.MEMCOID.view()), job.coid);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = CERTLOG.MEMCOID;
    // The certificate's person is the person of the member row found by member-company id, or 0
    // when no member row has that id.
    CERTLOG.PERSONID = MEMBERS.get(MEMBERS_RECORD::MEMBERCOMPANYIDKEY) == 0 ? MEM.PERSONID : 0;
    if (!job.add(CERTLOG)) return false;
  }
  return true;
}

// Every PDF report of the folder's "tslnpdf", under its own name in the data
// folder's "Reports".
bool stageReports(ImportJob& job) {
  const std::string from = job.folder.folder + "tslnpdf/";
  std::vector<std::string> names;
  // A name qualifies when it is longer than ".pdf", ends in it in any case and passes isPlainName.
  for (const std::string& n : folderEntries(from))
    if (n.size() > 4 && rt::equalNoCase(n.substr(n.size() - 4), ".pdf") && isPlainName(n)) names.push_back(n);
  // With no reports, the Reports folder is not created.
  if (names.empty()) return true;
  std::string reports = dataSubFolder("Reports");
  ::mkdir(reports.c_str(), 0755);
  for (const auto& name : names) {
    std::string problem;
    // A report that cannot be staged stops the import, and the message names the report.
    if (!job.files.stage(from + name, reports + name, problem))
      return job.fail("tslnpdf: the report " + name + " cannot be copied: " + problem);
  }
  return true;
}

}  // namespace

bool importEventsLog(ImportJob& job) {
  if (!job.request.include.events) return true;
  job.step("Importing Events Log");
  for (const auto& row : job.rows("events.exp")) {
    ImportFolder::load(XEVENTS, row);
    // The file's event id is kept to link its certificate rows; the stored row gets the next id on
    // the event-id key instead.
    const int32_t fileEvent = XEVE.EVENTID;
    int32_t id = 1;
    if (!highestPlusOne(job, EVENTS, EVENTS_RECORD::BYEVENTID, [] { return EVE.EVENTID; }, id)) return false;
    importRow(XEVENTS, EVENTS, rules::events());
    EVE.EVENTID = id;
    EVE.COMPANYID = job.coid;
    EVE.MANUALLYENTERED = 0;
    if (!job.add(EVENTS)) return false;
    if (job.request.include.certificateLog && !importCertificates(job, fileEvent, id)) return false;
  }
  // Reports are staged after all events, whether or not events.exp had rows, and only when PDFs
  // are included.
  return !job.request.include.pdfs || stageReports(job);
}

bool importMinutes(ImportJob& job) {
  if (!job.request.include.minutes) return true;
  job.step("Importing Minutes");
  for (const auto& row : job.rows("minutes.exp")) {
    ImportFolder::load(XMINUTES, row);
    importRow(XMINUTES, MINUTES, rules::minutes());
    // Minutes, charges and debentures take their ids from the job's counters, not from the tables.
    MIN.ID = job.nextMinuteId++;
    MIN.COMPANYID = job.coid;
    if (!job.add(MINUTES)) return false;
  }
  return true;
}

bool importMortgages(ImportJob& job) {
  if (!job.request.include.mortgages) return true;
  job.step("Importing Mortgages");
  for (const auto& row : job.rows("mortgage.exp")) {
    ImportFolder::load(XMORTGAGES, row);
    importRow(XMORTGAGES, MORTGAGES, rules::mortgages());
    MOR.ID = job.nextMortgageId++;
    MOR.COMPANYID = job.coid;
    if (!job.add(MORTGAGES)) return false;
  }
  return true;
}

bool importDebentures(ImportJob& job) {
  if (!job.request.include.debentures) return true;
  job.step("Importing Debentures");
  for (const auto& row : job.rows("debentur.exp")) {
    ImportFolder::load(XDEBENTURES, row);
    importRow(XDEBENTURES, DEBENTURES, rules::debentures());
    DEB.ID = job.nextDebentureId++;
    DEB.COMPANYID = job.coid;
    if (!job.add(DEBENTURES)) return false;
  }
  return true;
}

bool importFilingActions(ImportJob& job) {
  if (!job.request.include.filingActions) return true;
  job.step("Importing Filing Actions");
  for (const auto& row : job.rows("filingac.exp")) {
    ImportFolder::load(XFILINGACTION, row);
    int32_t id = 1;
    if (!highestPlusOne(job, FILINGACTION, FILINGACTION_RECORD::BYFILINGACTIONID, [] { return FIA.FILINGACTIONID; },
                        id))
      return false;
    importRow(XFILINGACTION, FILINGACTION, rules::filingActions());
    FIA.FILINGACTIONID = id;
    // Imported filing actions are linked to no director.
    FIA.DIRECTORID = 0;
    if (!job.add(FILINGACTION)) return false;
  }
  return true;
}

// Erases the documents held under the company's name (their files after the
// commit), adds the document types the data lacks, then the folder's
// documents numbered on from the highest left, with their scans.
bool importScannedDocuments(ImportJob& job) {
  if (!job.request.include.scans) return true;
  const auto& rows = job.rows("document.exp");
  const std::string scans = dataSubFolder("pdfscans");
  // Existing documents are erased only when the folder has documents to import. Rows are matched
  // along the name key by company name, ignoring case.
  if (!rows.empty()) {
    job.step("Erasing existing scanned documents");
    std::vector<int64_t> gone;
    DOCUMENT.clear();
    DOC.CONAME = job.compname;
    int rc = DOCUMENT.setAt(DOCUMENT_RECORD::CONAMEKEY);
    while (rc == 0 && (rc = DOCUMENT.next()) == 0 && rt::equalNoCase(clip(DOC.CONAME.view()), job.compname))
      gone.push_back(DOCUMENT.recordNumber());
    if (rc != 0 && rc != rt::kRecordNotAvailable)
      return job.fail("The Document records could not be read (" + DOCUMENT.errorText() + ").");
    for (int64_t rn : gone) {
      if (DOCUMENT.getRecordNumber(rn) != 0)
        return job.fail("The Document records could not be read (" + DOCUMENT.errorText() + ").");
      // The scan's file name comes from the erased row's document number.
      job.files.removeAfter(scans + scanName(DOC.DOCUMENTNUMBER.value().toInt64()));
      if (!job.erase(DOCUMENT)) return false;
    }
  }
  job.step("Importing Scanned Document Types");
  for (const auto& row : job.rows("doctype.exp")) {
    ImportFolder::load(XDOCTYPE, row);
    DOCTYPE.clear();
    DOCTYP.NAME = XDTP.NAME;
    // Blank names and names already stored are skipped. The buffer is cleared again before adding,
    // because the lookup may have filled it.
    if (clip(DOCTYP.NAME.view()).empty() || DOCTYPE.get(DOCTYPE_RECORD::NAMEKEY) == 0) continue;
    DOCTYPE.clear();
    DOCTYP.NAME = XDTP.NAME;
    if (!job.add(DOCTYPE)) return false;
  }
  // When there are no documents, only the types are imported.
  if (rows.empty()) return true;
  job.step("Importing Scanned Documents");
  int64_t number = 0;
  DOCUMENT.clear();
  // Numbering continues from the highest document number left after the erase: if 17 is left, the
  // first imported document is 18. An empty table or a failed read starts at 1.
  int rc = DOCUMENT.setEnd(DOCUMENT_RECORD::DOCUMENTNUMBER_KEY);
  if (rc == 0) rc = DOCUMENT.previous();
  if (rc == 0) number = DOC.DOCUMENTNUMBER.value().toInt64();
  ::mkdir(scans.c_str(), 0755);
  const std::string from = job.folder.folder + "tslnscan/";
  for (const auto& row : rows) {
    ImportFolder::load(XDOCUMENT, row);
    ++number;
    importRow(XDOCUMENT, DOCUMENT, rules::documents());
    DOC.CONAME = job.compname;
    DOC.DOCUMENTNUMBER = rt::Decimal(number);
    if (!job.add(DOCUMENT)) return false;
    // The scan is looked up under the file's own document number, ignoring case, and staged under
    // the new number.
    auto found = rt::findFileNoCase(from, scanName(XDOC.DOCNO));
    if (!found) continue;  // added without a file
    std::string problem;
    if (!job.files.stage(from + *found, scans + scanName(number), problem))
      return job.fail("document.exp: the scan " + scanName(XDOC.DOCNO) + " cannot be copied: " + problem);
  }
  return true;
}

}  // namespace tq::exchange
