// The company form's side of the Companies House details: the number check,
// one request per form, the parse, the live data check and the status.
#include "main/company/ch_details.h"

#include <cstdlib>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "functions/efiling/data_service_answer.h"
#include "main/company/company_form.h"
#include "main/chdata/data_service.h"
#include "main/company/company_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

bool parseCompanyDetails(std::string_view response) {
  return efiling::readCompanyDetails(response, GLO::CH_DATA, true);
}

// The registration number is checked first. A request is made only while chFetched is 0, so
// repeated checks on one form reuse the stored response. The parse, the error report and the live
// data check then run on whatever response and error the form holds.
void fetchCompanyDetails(CompanyForm& f) {
  RegNoCheck n = checkRegNo(COM.REGNO.view());
  if (!n.valid) {
    // "9001" marks a badly formed number; chFetched 1 lets recordCHCheckResult store it as status
    // 3.
    f.chError = "9001";
    f.chFetched = 1;
    rt::message("The Company Registration Number: " + COM.REGNO.clip() + " is not in the correct format.",
                "Company Registration Number", rt::Icon::Exclamation);
  } else {
    if (f.chFetched == 0) {
      f.chResponse.clear();
      f.chError = chdata::RequestCompanyData(chdata::kCompanyDetails, f.chResponse, 100000, n.number);
      // A 503 answer gets exactly one retry.
      if (f.chError == "503")
        f.chError = chdata::RequestCompanyData(chdata::kCompanyDetails, f.chResponse, 100000, n.number);
      // atoi reads both an empty text and a non-numeric text as 0. Either case counts as fetched,
      // and a numeric error such as "404" leaves the form free to ask again.
      f.chFetched = std::atoi(f.chError.c_str()) == 0 ? 1 : 0;
    }
    // The parse is tried only when there is no error. A response that will not parse becomes an
    // error and is not kept as fetched.
    if (rt::clip(f.chError).empty() && !parseCompanyDetails(f.chResponse)) {
      // An answer that is no company details is never taken as one.
      f.chError = efiling::kDataUnknownAnswer;
      f.chFetched = 0;
    }
    if (!rt::clip(f.chError).empty()) {
      callProcedure(proc::ShowCHError, COM.REGNO.clip(), f.chError);
    } else {
      // With request 1, the check is run in mode "1" and the name and address are upper-cased if
      // the user chose that at import. Other requests run the check in mode "0".
      if (f.request == 1) {
        callProcedure(proc::CHLiveDataCheck, "1");
        if (f.upperCaseChoice == 1) {
          COM.NAME = rt::upper(COM.NAME.view());
          COM.CORRESPADDRESS = rt::upper(COM.CORRESPADDRESS.view());
        }
        rt::message("This company's data has been imported from Companies House.||As Companies House do not specify "
                    "which lines of address relate|to Town, County, Postcode etc., you should now check that "
                    "the|individual lines of address have imported into the correct fields.",
                    "Import data from Companies House", rt::Icon::Information);
      } else {
        callProcedure(proc::CHLiveDataCheck, "0");
      }
      if (f.window) f.window->display();
    }
  }
  // The detailed flag and date the check may have set are copied into the snapshot, so later
  // comparisons with the snapshot see them as already held rather than as edits.
  f.snapshot.CHDATAFLAG_DETAILED = COM.CHDATAFLAG_DETAILED;
  f.snapshot.DATECHECKED_DETAILED = COM.DATECHECKED_DETAILED;
}

// This does nothing unless a fetch has succeeded or the number was rejected. It runs the check in
// mode "2", saves pending edits, maps the result to CHDATAFLAG and writes the status to the stored
// record.
void recordCHCheckResult(CompanyForm& f) {
  if (f.chFetched != 1) return;
  // The live data check hands its result back in GLOBALRESPONSE.
  GLOBALRESPONSE = 0;
  callProcedure(proc::CHLiveDataCheck, "2");
  int r = GLOBALRESPONSE;
  GLOBALRESPONSE = 0;
  if (recordChanged(f)) {
    saveCompanyNow(f, false);
    // A cancelled save stops here with no status recorded.
    if (f.cancelFlag) return;
  }
  // Mapping: result 1 gives flag 2 and clears the detailed status, result 20 gives flag 20, and
  // any other result gives flag 1.
  if (r == 1) {
    COM.CHDATAFLAG = 2;
    COM.CHDATAFLAG_DETAILED = 0;
    COM.DATECHECKED_DETAILED = 0;
  } else {
    COM.CHDATAFLAG = r == 20 ? 20 : 1;
  }
  // A rejected number overrides the mapping with flag 3, whatever the check returned.
  if (f.chError == "9001") {
    COM.CHDATAFLAG = 3;
    COM.CHDATAFLAG_DETAILED = 0;
    COM.DATECHECKED_DETAILED = 0;
  }
  COM.DATECHECKED = rt::today();
  // Reading by key replaces the buffer, so the edited copy is kept and put back. It is written
  // only when the stored record was found; otherwise it is only restored.
  COMPANY_RECORD edited = COM;
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
    COM = edited;
    COMPANY.put();
  } else {
    COM = edited;
  }
  f.snapshot.CHDATAFLAG = COM.CHDATAFLAG;
  f.snapshot.CHDATAFLAG_DETAILED = COM.CHDATAFLAG_DETAILED;
  f.snapshot.DATECHECKED = COM.DATECHECKED;
  f.snapshot.DATECHECKED_DETAILED = COM.DATECHECKED_DETAILED;
  if (f.window) f.window->display();
}

// ARLONGCONAME is refreshed on every call. When no check result was recorded, any difference from
// chBaseline in the listed fields clears both check statuses and their dates.
void resetCHCheckStatus(CompanyForm& f) {
  ARLONGCONAME = fullName();
  if (f.chFetched == 1) return;  // recorded by recordCHCheckResult
  const COMPANY_RECORD& b = f.chBaseline;
  // The baseline long name is the correspondence-address field when it is not blank, otherwise the
  // name.
  std::string baseName = rt::clip(b.CORRESPADDRESS.view()).empty() ? b.NAME.clip() : rt::clip(b.CORRESPADDRESS.view());
  bool differs = !(COM.REGNO == b.REGNO) || ARLONGCONAME.clip() != baseName || !(COM.ADD1 == b.ADD1) ||
                 !(COM.ADD2 == b.ADD2) || !(COM.ADD3 == b.ADD3) || !(COM.ADD4 == b.ADD4) || !(COM.ADD5 == b.ADD5) ||
                 !(COM.ADD_COUNTRY == b.ADD_COUNTRY) || !(COM.TYPECOMPANY == b.TYPECOMPANY) ||
                 !(COM.PLACEREG == b.PLACEREG) || COM.DATEINCORP != b.DATEINCORP || COM.YEAR_END_DAY != b.YEAR_END_DAY ||
                 !(COM.YEAR_END_MONTH == b.YEAR_END_MONTH) || COM.DATE_LAST_ACS != b.DATE_LAST_ACS || COM.N1 != b.N1 ||
                 COM.DATE_LAST_AR != b.DATE_LAST_AR || COM.NEXTARDUEDATE != b.NEXTARDUEDATE ||
                 COM.NEXTARTODATE != b.NEXTARTODATE || COM.LASTFULLMEMDATE != b.LASTFULLMEMDATE ||
                 !(COM.SICODE == b.SICODE) || !(COM.SICODE2 == b.SICODE2) || !(COM.SICODE3 == b.SICODE3) ||
                 !(COM.SICODE4 == b.SICODE4);
  if (differs) {
    COM.DATECHECKED = 0;
    COM.CHDATAFLAG = 0;
    COM.CHDATAFLAG_DETAILED = 0;
    COM.DATECHECKED_DETAILED = 0;
  }
}

void companiesHouseCheck(CompanyForm& f) {
  // A single check is refused while the bulk check flag is 1.
  if (GLO::BULKDATACHECKRUNNING == 1) {
    rt::message("The Companies House data check for multiple companies is running.|A single company cannot be "
                "compared with Companies House until it has finished.",
                "Cannot perform Companies House Data Check", rt::Icon::Information);
    return;
  }
  // Nothing is fetched unless askSaveFirst returns true.
  if (!askSaveFirst(f, "You cannot perform a Companies House Data Check without|first saving the changes you have made "
                       "to this Company.||Do you want to save changes now?"))
    return;
  // The order matters: the fetch fills chFetched and chError, which the recording step reads. The
  // holding columns and window are then rebuilt from the updated record.
  fetchCompanyDetails(f);
  recordCHCheckResult(f);
  buildHoldingColumns(f);
  refreshWindow(f, true);
}

void newCompanyImport(CompanyForm& f) {
  // The import window is offered as the new form opens.
  if (!procedureRegistered(proc::ImportCHCompany)) return;
  GLOBALRESPONSE = 0;
  callProcedure(proc::ImportCHCompany);
  // The answer 1 is kept as the upper-case choice used when the fetch succeeds with request 1.
  f.upperCaseChoice = uint8_t(GLOBALRESPONSE == 1);
  GLOBALRESPONSE = 0;
  // A fetch is made only if the import left a registration number.
  if (!COM.REGNO.blank()) fetchCompanyDetails(f);
}

}  // namespace tq::coform
