// The share records: certificate log, share classes, movements, and the
// dividends with their waivers.
#include "dictionary/tables/exchange/xcertlog.h"
#include "dictionary/tables/exchange/xdivi_waivers.h"
#include "dictionary/tables/exchange/xdividend.h"
#include "dictionary/tables/exchange/xmovements.h"
#include "dictionary/tables/exchange/xsharetypes.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "exchange/exchange_files.h"
#include "exchange/export_processes.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"
#include "exchange/row_copy.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

bool exportCertificateLog(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &CERTLOG;
  w.key = CERTLOG_RECORD::COMPANYCERTNOKEY;
  w.readName = "CertLog";
  w.progressText = "Exporting Certificate Log";
  w.procedure = "ExportCertificateLog";
  w.estimate = 10;
  CERTLOG.clear();
  // The company identifier is set as the start of the key; for coid 0, inRange is false on the
  // first row, so nothing is selected.
  CERTLOG.COID = job.coid;
  const int32_t coid = job.coid;
  w.inRange = [coid] { return coid != 0 && CERTLOG.COID == coid; };
  // The certificate suffix travels as number text and the date as day-month-year.
  w.build = [] { buildRow(CERTLOG, XCERTLOG, {{"DATE", Form::Dmy}, {"CERTSUFFIX", Form::NumberText}}); };
  return runWalk(job, XCERTLOG, w, problem);
}

bool exportShareTypes(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &SHARETYPES;
  w.key = SHARETYPES_RECORD::COMPANYIDKEY;
  w.readName = "ShareTypes";
  w.progressText = "Exporting Share Types";
  w.procedure = "ExportShareTypes";
  SHARETYPES.clear();
  SHA.COMPANYID = job.coid;
  const int32_t coid = job.coid;
  w.inRange = [coid] { return coid != 0 && SHA.COMPANYID == coid; };
  // The receiving data folder numbers its own dividends.
  w.build = [] {
    buildRow(SHARETYPES, XSHARETYPES, {{"D_1", Form::Dmy}, {"D_2", Form::Dmy}, {"LASTDIVIDENDNUMBER", Form::Blank}});
  };
  return runWalk(job, XSHARETYPES, w, problem);
}

bool exportShareMovements(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &MOVEMENTS;
  w.key = MOVEMENTS_RECORD::COIDDATETFFOLIOKEY;
  w.readName = "Movements";
  w.progressText = "Exporting Share Movements";
  w.procedure = "ExportShareMovements";
  MOVEMENTS.clear();
  MOV.COMPANYID = job.coid;
  const int32_t coid = job.coid;
  // The walk ends at the first movement whose company differs, since the rows are read in key
  // order starting at this company.
  w.inRange = [coid] { return coid != 0 && MOV.COMPANYID == coid; };
  // F42_DATENIC_PAID travels as the day number itself.
  w.build = [] {
    buildRow(MOVEMENTS, XMOVEMENTS,
             {{"DATE", Form::Dmy},
              {"PAYABLE_PER_SHARE", Form::DecimalText},
              {"DATE_PAID", Form::Dmy},
              {"D_1", Form::Dmy},
              {"D_2", Form::Dmy},
              {"F42_DATENIC_PAIDBYEMPLOYEE", Form::Dmy}});
  };
  return runWalk(job, XMOVEMENTS, w, problem);
}

bool exportDividends(ExportJob& job, std::string& problem) {
  // The waivers file is opened first; if it cannot be opened, the dividends file is never begun.
  ExchangeWriter waivers(XDIVI_WAIVERS);
  if (!waivers.begin(problem)) return false;
  // DIVI_WAIVERS stays in use for the whole walk, so the reads inside buildChecked find it open.
  rt::TableUse useWaivers(DIVI_WAIVERS);
  Walk w;
  w.source = &DIVIDENDS;
  w.key = DIVIDENDS_RECORD::COIDKEY;
  w.readName = "Dividends";
  w.progressText = "Exporting Dividends";
  w.procedure = "ExportDividends";
  DIVIDENDS.clear();
  DIV.COID = job.coid;
  const int32_t coid = job.coid;
  w.inRange = [coid] { return coid != 0 && DIV.COID == coid; };
  // Each dividend's waivers go before the dividend itself.
  ExchangeWriter* out = &waivers;
  // For each dividend, the waiver key is set to its DIVIID. setAt positions the read and next
  // fetches the first row. The loop runs while the identifier matches, so a dividend with two
  // waivers adds two waiver rows, and then its own row is built.
  w.buildChecked = [out](std::string& problem) {
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = DIV.DIVIID;
    int rc = DIVI_WAIVERS.setAt(DIVI_WAIVERS_RECORD::DIVIIDKEY);
    if (rc == 0) rc = DIVI_WAIVERS.next();
    for (; rc == 0 && DIVW.DIVIID == DIV.DIVIID; rc = DIVI_WAIVERS.next()) {
      buildRow(DIVI_WAIVERS, XDIVI_WAIVERS,
               {{"WAVERTYPE", Form::Copy, "WAIVERTYPE"}, {"MONVALUE", Form::Copy, "MONETARYVALUE"}});
      if (!out->add(problem)) return false;
    }
    // kRecordNotAvailable is the normal end of the waivers; any other code stops the export.
    if (rc != 0 && rc != rt::kRecordNotAvailable) {
      problem = "The Dividends records could not be read (" + DIVI_WAIVERS.errorText() +
                ").||The export has stopped; the company is not marked as exported.";
      return false;
    }
    buildRow(DIVIDENDS, XDIVIDEND,
             {{"DATE", Form::Dmy}, {"REGISTERED_DATE", Form::Dmy}, {"DIVIDENDID", Form::Copy, "DIVIID"}});
    return true;
  };
  // The waivers file is ended only when the dividend walk succeeded, because && does not call end
  // after a false.
  return runWalk(job, XDIVIDEND, w, problem) && waivers.end(problem);
}

}  // namespace tq::exchange
