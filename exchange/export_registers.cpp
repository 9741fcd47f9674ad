// Events, minutes, charges, debentures, filing-action reminders and the
// scanned-documents register.
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/exchange/xdebentures.h"
#include "dictionary/tables/exchange/xdoctype.h"
#include "dictionary/tables/exchange/xdocument.h"
#include "dictionary/tables/exchange/xevents.h"
#include "dictionary/tables/exchange/xfilingaction.h"
#include "dictionary/tables/exchange/xminutes.h"
#include "dictionary/tables/exchange/xmortgages.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/mortgages.h"
#include "exchange/export_processes.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"
#include "exchange/row_copy.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

namespace {

// A register of the company read by its identifier key.
Walk byCompany(rt::Table& table, int key, int32_t& field, int32_t coid, const char* readName, const char* progress,
               const char* procedure) {
  // The buffer is cleared before the company field is set, so the key that setAt starts from holds
  // the company identifier. For coid 0, inRange is false on the first row read, so nothing is
  // selected.
  Walk w;
  w.source = &table;
  w.key = key;
  w.readName = readName;
  w.progressText = progress;
  w.procedure = procedure;
  table.clear();
  field = coid;
  int32_t* f = &field;
  // The field is captured by pointer because each row read lands in the same buffer; every check
  // sees the current row's identifier, and the first row of another company ends the walk.
  w.inRange = [f, coid] { return coid != 0 && *f == coid; };
  return w;
}

}  // namespace

bool exportEvents(ExportJob& job, std::string& problem) {
  Walk w = byCompany(EVENTS, EVENTS_RECORD::COMPANYIDKEY, EVE.COMPANYID, job.coid, "Events", "Exporting Events Log",
                     "ExportEvents");
  w.build = [] { buildRow(EVENTS, XEVENTS, {{"DATE", Form::Dmy}, {"TIME", Form::Time}}); };
  // Without the pdfReports option no `after` is set, so the events are written with no PDF copied.
  if (job.options.pdfReports) {
    // Both folders are worked out once here and captured by value; "Reports" is found in whatever
    // case the data folder holds it.
    const std::string reports = dataSubFolder("Reports"), target = job.folder + "tslnpdf/";
    w.after = [reports, target](std::string& problem) {
      std::string name = EVE.PDF_FILENAME.clip();
      // Returning true skips only this copy and keeps the walk going; a blank name, one with a
      // separator, or "." or ".." is never joined to either folder.
      if (!plainFileName(name)) return true;  // no PDF, or a name that is no plain file name
      // A PDF missing from the reports folder is skipped; a copy that fails stops the export with
      // `problem` naming the target.
      return copyWhenPresent(reports + name, target + name, problem);
    };
  }
  return runWalk(job, XEVENTS, w, problem);
}

bool exportMinutes(ExportJob& job, std::string& problem) {
  Walk w = byCompany(MINUTES, MINUTES_RECORD::COMPANYIDKEY, MIN.COMPANYID, job.coid, "Minutes", "Exporting Minutes",
                     "ExportMinutes");
  w.build = [] { buildRow(MINUTES, XMINUTES, {{"DATE", Form::Dmy}}); };
  return runWalk(job, XMINUTES, w, problem);
}

bool exportMortgages(ExportJob& job, std::string& problem) {
  Walk w = byCompany(MORTGAGES, MORTGAGES_RECORD::COMPANYIDKEY, MOR.COMPANYID, job.coid, "Mortgages",
                     "Exporting Mortgages", "ExportMortgages");
  w.build = [] {
    buildRow(MORTGAGES, XMORTGAGES,
             {{"DATE", Form::Dmy},
              {"DATEDISCHARGE", Form::Dmy},
              {"COHOUSEREG_CREATION", Form::Dmy},
              {"COHOUSEREG_SATISFACTION", Form::Dmy}});
  };
  return runWalk(job, XMORTGAGES, w, problem);
}

bool exportDebentures(ExportJob& job, std::string& problem) {
  Walk w = byCompany(DEBENTURES, DEBENTURES_RECORD::COMPANYIDKEY, DEB.COMPANYID, job.coid, "Debentures",
                     "Exporting Debentures", "ExportDebentures");
  w.build = [] {
    buildRow(DEBENTURES, XDEBENTURES,
             {{"DATE_DEBENTURE", Form::Dmy},
              {"DATE_DEED", Form::Dmy},
              {"DATE_REPAYMENT", Form::Dmy},
              {"DATE_RESOLUTION", Form::Dmy}});
  };
  return runWalk(job, XDEBENTURES, w, problem);
}

// Filing actions are selected by the company's name rather than its identifier; the name is set in
// the buffer as the start of the key.
bool exportFilingActions(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &FILINGACTION;
  w.key = FILINGACTION_RECORD::BYCOMPANYNAME;
  w.readName = "FilingAction";
  w.progressText = "Exporting Filing Actions";
  w.procedure = "ExportFilingActions";
  w.estimate = 20;
  FILINGACTION.clear();
  FIA.COMPANYNAME = job.compname;
  const std::string name = job.compname;
  // A stored "ACME LTD  " still matches a compname of "Acme Ltd", since case and trailing blanks
  // are ignored; an empty compname selects nothing.
  w.inRange = [name] { return !name.empty() && sameNameIgnoringCase(FIA.COMPANYNAME.view(), name); };
  w.build = [] {
    buildRow(FILINGACTION, XFILINGACTION,
             {{"DATE", Form::Dmy},
              {"TIME", Form::Time},
              {"FORM225_OLDACREFDATE", Form::Dmy},
              {"FORM288C_NAMECHANGE", Form::NumberText},
              {"FORM288C_ADDRESSCHANGE", Form::NumberText},
              {"FORM288C_OTHERCHANGE_OLDDOB", Form::Dmy},
              {"FORM288C_DATECHANGE", Form::Dmy},
              {"CREATEDBYCONVERT", Form::NumberText}});
  };
  return runWalk(job, XFILINGACTION, w, problem);
}

bool exportDocuments(ExportJob& job, std::string& problem) {
  // The count starts at 0 each run; without the scannedDocuments option the walk has no source, so
  // runWalk writes an empty XDOCUMENT file and the count stays 0.
  job.documents = 0;
  Walk w;
  if (job.options.scannedDocuments) {
    w.source = &DOCUMENT;
    w.key = DOCUMENT_RECORD::CONAMEKEY;
    w.readName = "Document";
    w.progressText = "Exporting Scanned Document Descriptions";
    w.procedure = "ExportDocuments";
    w.estimate = 20;
    DOCUMENT.clear();
    DOC.CONAME = job.compname;
    const std::string name = job.compname;
    w.inRange = [name] { return !name.empty() && sameNameIgnoringCase(DOC.CONAME.view(), name); };
    // The counter points into `job`, which outlives the walk because runWalk finishes before this
    // function returns.
    int* count = &job.documents;
    w.build = [count] {
      // Each row is counted as it is built. Where a third name is given, the exchange field takes
      // its value from that field of DOCUMENT (DOCNO from DOCUMENTNUMBER, for example).
      ++*count;
      buildRow(DOCUMENT, XDOCUMENT,
               {{"DOCNO", Form::Copy, "DOCUMENTNUMBER"},
                {"DATE", Form::Dmy},
                {"SHORTDESCR", Form::Copy, "DESCRIPTION_SHORT"},
                {"LONGDESCR", Form::Copy, "DESCRIPTION_LONG"},
                {"DOCTYPE", Form::Copy, "DOCUMENTTYPE"}});
    };
  }
  return runWalk(job, XDOCUMENT, w, problem);
}

bool exportDocumentTypes(ExportJob& job, std::string& problem) {
  // DOCTYPE stays in use for the whole function, so records() can be read for the estimate before
  // the walk starts.
  rt::TableUse use(DOCTYPE);
  Walk w;
  if (job.options.scannedDocuments) {
    w.source = &DOCTYPE;
    w.key = DOCTYPE_RECORD::NAMEKEY;
    // fromStart with no inRange reads every document type in name order, not only the company's
    // rows; a failed row is then the only thing that ends the walk early.
    w.fromStart = true;
    w.readName = "Doctype";
    w.progressText = "Exporting Scanned Document Types";
    w.procedure = "ExportDocumentTypes";
    // The whole table is read, so its record count is what 100 per cent means.
    w.estimate = DOCTYPE.records();
    w.build = [] { buildRow(DOCTYPE, XDOCTYPE); };
  }
  return runWalk(job, XDOCTYPE, w, problem);
}

}  // namespace tq::exchange
