// The officers with their persons, the directors' other directorships and
// the interests in shares recorded for the officers.
#include "dictionary/tables/company.h"
#include "dictionary/tables/exchange/xdirectors.h"
#include "dictionary/tables/exchange/xdirinterest.h"
#include "dictionary/tables/exchange/xotherdirectorships.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "exchange/exchange_files.h"
#include "exchange/export_processes.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"
#include "exchange/row_copy.h"
#include "exchange/value_forms.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

namespace {

// The read-failure text shared by the directors and interests steps, naming the table and its
// error text.
std::string readProblem(const char* name, const rt::Table& t) {
  return std::string("The ") + name + " records could not be read (" + t.errorText() +
         ").||The export has stopped; the company is not marked as exported.";
}

// The person of the current appointment: 1 found, 0 none, -1 a failed read.
int personOfDirector(std::string& problem) {
  // The buffer is cleared and keyed before the zero test, so PER holds no earlier person even when
  // 0 is returned. Callers read PER.PERSONID afterwards.
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (DIR.PERSONID == 0) return 0;
  int rc = PERSON.get(PERSON_RECORD::BYPERSONID);
  if (rc == 0) return 1;
  if (rc == rt::kRecordNotFound) return 0;
  problem = readProblem("Person", PERSON);
  return -1;
}

// Trailing spaces are trimmed before the comparison, so "Director  " matches. Leading spaces or a
// different case do not.
bool isDirector(std::string_view flag) {
  while (!flag.empty() && flag.back() == ' ') flag.remove_suffix(1);
  return flag == "Director";
}

// The walk setup the directors and other-directorships steps share. It also clears the DIRECTORS
// buffer and keys it with the company id, so it must be built just before the walk it starts.
Walk directorsOfCompany(int32_t coid, const char* progress, const char* procedure, long long estimate) {
  Walk w;
  w.source = &DIRECTORS;
  w.key = DIRECTORS_RECORD::COMPANYIDKEY;
  w.readName = "Person";
  w.progressText = progress;
  w.procedure = procedure;
  w.estimate = estimate;
  DIRECTORS.clear();
  DIR.COMPANYID = coid;
  w.inRange = [coid] { return coid != 0 && DIR.COMPANYID == coid; };
  return w;
}

}  // namespace

bool exportDirectors(ExportJob& job, std::string& problem) {
  rt::TableUse person(PERSON);
  // Writes one XDIRECTORS row per appointment of the company, every flag included.
  Walk w = directorsOfCompany(job.coid, "Exporting Directors", "ExportDirectors", 2);
  w.buildChecked = [](std::string& problem) {
    // The appointment's copies of the person's details stay behind: the
    // person's own travel.
    buildRow(DIRECTORS, XDIRECTORS,
             {{"SURNAME", Form::Blank},
              {"FORENAMES", Form::Blank},
              {"TITLE", Form::Blank},
              {"HONOURS", Form::Blank},
              {"PREVIOUS_NAME", Form::Blank},
              {"PREVIOUS_FORENAME", Form::Blank},
              {"BUSINESS_OCCUPATION", Form::Blank},
              {"NATIONAILTY", Form::Blank},
              {"DATE_BIRTH", Form::Blank},
              {"ADD1", Form::Blank},
              {"ADD2", Form::Blank},
              {"ADD3", Form::Blank},
              {"ADD4", Form::Blank},
              {"ADD5", Form::Blank},
              {"ADD_COUNTRY", Form::Blank},
              {"OVERRIDEOCCUPATION", Form::Blank},
              {"DATE_APPOINTED", Form::Dmy},
              {"DATE_APP_FILED", Form::Dmy},
              {"DATE_LEFT", Form::Dmy},
              {"DATE_LEFT_FILED", Form::Dmy},
              {"D_1", Form::Dmy},
              {"D_2", Form::Dmy},
              {"S_1", Form::NumberText},
              {"CORP_INDICATOR", Form::NumberText, "CORPORATE_INDICATOR"},
              {"USEPERSONPAD", Form::Copy, "USEDEFAULTPAD"},
              {"SERVICEADDRESSOPTION", Form::NumberText}});
    // A failed read stops the export. A missing person leaves the person columns blank.
    int found = personOfDirector(problem);
    if (found < 0) return false;
    if (found > 0)
      fillColumns(PERSON, XDIRECTORS,
                  {{"SURNAME"},
                   {"FORENAMES"},
                   {"TITLE"},
                   {"HONOURS"},
                   {"PREVIOUS_NAME"},
                   {"PREVIOUS_FORENAME"},
                   {"BUSINESS_OCCUPATION"},
                   {"NATIONAILTY"},
                   {"DATE_BIRTH", Form::Dmy},
                   {"ADD1", Form::Copy, "ADDRESS1"},
                   {"ADD2", Form::Copy, "ADDRESS2"},
                   {"ADD3", Form::Copy, "ADDRESSTOWN"},
                   {"ADD4", Form::Copy, "ADDRESSCOUNTY"},
                   {"ADD5", Form::Copy, "ADDRESSPOSTCODE"},
                   {"ADD_COUNTRY", Form::Copy, "ADDRESSCOUNTRY"},
                   {"ADD_LINE3", Form::Copy, "ADDRESS3"},
                   {"CONFIDENTIALADDRESS"},
                   {"EXCLUDEFROMOTHERDIRS", Form::NumberText},
                   {"PERSONUNIQUEREF", Form::Copy, "UNIQUEREF"},
                   {"COUNTRYISO"},
                   {"CORPORATEEEA"},
                   {"CORPORATEPLACEOFREGISTRATION"},
                   {"CORPORATEREGNO"},
                   {"CORPORATELAWGOVERNED"},
                   {"CORPORATELEGALFORM"},
                   {"NI_NUMBER"},
                   {"EMAIL"}});
    // The appointment's own occupation, when it has one, wins.
    if (!DIR.OVERRIDEOCCUPATION.clip().empty()) XDIR.BUSINESS_OCCUPATION = DIR.OVERRIDEOCCUPATION;
    return true;
  };
  return runWalk(job, XDIRECTORS, w, problem);
}

// For each appointment of the company flagged Director, writes that person's directorships of
// other companies in the data folder and the person's stored external directorships. Each row is
// tied to the appointment's DIRECTORID.
bool exportOtherDirectorships(ExportJob& job, std::string& problem) {
  // ALIAS_DIRECTORS is scanned through A_DIR with DIRECTORS' key numbers, while DIR keeps the
  // appointment the outer walk stands on. DIR.DIRECTORID is read after the scan.
  rt::TableUse person(PERSON), alias(ALIAS_DIRECTORS), company(ALIAS_COMPANY), other(OTHERDIRECTORSHIPS);
  Walk w = directorsOfCompany(job.coid, "Exporting Other Directorships", "ExportOtherDirectorships", 10);
  const int32_t coid = job.coid;
  w.wanted = [](std::string&) { return isDirector(DIR.DIRECTORFLAG.view()); };
  // addRows writes any number of rows for one appointment through out.add. A false from out.add
  // stops the walk with its problem.
  w.addRows = [coid](ExchangeWriter& out, std::string& problem) {
    int found = personOfDirector(problem);
    if (found < 0) return false;
    if (found == 0) return true;
    // The id is kept in a local because the loops below compare against it on every step.
    const int32_t personId = PER.PERSONID;
    // The person's directorships of the data folder's other companies.
    ALIAS_DIRECTORS.clear();
    A_DIR.PERSONID = personId;
    // setAt positions the table and next reads the first row. The loop ends at the first non-zero
    // result or the first row of another person.
    int rc = ALIAS_DIRECTORS.setAt(DIRECTORS_RECORD::PERSONIDKEY);
    if (rc == 0) rc = ALIAS_DIRECTORS.next();
    for (; rc == 0 && A_DIR.PERSONID == personId; rc = ALIAS_DIRECTORS.next()) {
      // The company being exported and appointments not flagged Director are left out.
      if (A_DIR.COMPANYID == coid || !isDirector(A_DIR.DIRECTORFLAG.view())) continue;
      ALIAS_COMPANY.clear();
      A_COM.COMPANYID = A_DIR.COMPANYID;
      // If the other company's record is not found, the row is still written with its name and
      // number blank.
      bool known = ALIAS_COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) == 0;
      XOTHERDIRECTORSHIPS.clear();
      XOTH.DIRECTORID = DIR.DIRECTORID;
      if (known) {
        XOTH.COMPANY_NAME = A_COM.NAME;
        XOTH.COMPANY_NUMBER = A_COM.REGNO;
      }
      XOTH.FROM_DATE = dmyText(A_DIR.DATE_APPOINTED);
      XOTH.TO_DATE = dmyText(A_DIR.DATE_LEFT);
      // "Internal" marks these rows. The second loop takes only stored rows whose S_1 is
      // "External", so the two sets do not overlap.
      XOTH.S_1 = "Internal";
      if (!out.add(problem)) return false;
    }
    // The directorships stored for the person outside the data folder.
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = personId;
    rc = OTHERDIRECTORSHIPS.setAt(OTHERDIRECTORSHIPS_RECORD::PERSONIDKEY);
    if (rc == 0) rc = OTHERDIRECTORSHIPS.next();
    for (; rc == 0 && OTH.PERSONID == personId; rc = OTHERDIRECTORSHIPS.next()) {
      if (OTH.S_1.clip() != "External") continue;
      buildRow(OTHERDIRECTORSHIPS, XOTHERDIRECTORSHIPS,
               {{"FROM_DATE", Form::Dmy}, {"TO_DATE", Form::Dmy}, {"D_1", Form::Dmy}, {"D_2", Form::Dmy}});
      // DIRECTORID is set after buildRow so that the row links to this company's appointment and
      // not to the stored record's own value.
      XOTH.DIRECTORID = DIR.DIRECTORID;
      if (!out.add(problem)) return false;
    }
    return true;
  };
  return runWalk(job, XOTHERDIRECTORSHIPS, w, problem);
}

// Walks the whole DIRINTEREST table from its start and keeps the rows whose director belongs to
// job.coid.
bool exportDirectorsInterests(ExportJob& job, std::string& problem) {
  rt::TableUse directors(DIRECTORS);
  Walk w;
  w.source = &DIRINTEREST;
  w.key = DIRINTEREST_RECORD::DIRECTORIDKEY;
  w.fromStart = true;
  w.readName = "Directors";
  w.progressText = "Exporting Directors Interests in Shares";
  w.procedure = "ExportDirectorsInterests";
  w.estimate = 10;
  const int32_t coid = job.coid;
  // Only interests of the company's own officers; one whose officer is gone
  // stays behind.
  w.wanted = [coid](std::string& problem) {
    // Each interest is checked by reading its director. A row whose director is not found is
    // skipped, with `problem` left empty.
    DIRECTORS.clear();
    DIR.DIRECTORID = DIRINT.DIRECTORID;
    int rc = DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY);
    if (rc == rt::kRecordNotFound) return false;
    // Any other read result returns false with `problem` set.
    if (rc != 0) {
      problem = readProblem("Directors", DIRECTORS);
      return false;
    }
    // An id of 0 keeps nothing.
    return coid != 0 && DIR.COMPANYID == coid;
  };
  w.build = [] { buildRow(DIRINTEREST, XDIRINTEREST, {{"FROMDATE", Form::Dmy}, {"TODATE", Form::Dmy}}); };
  return runWalk(job, XDIRINTEREST, w, problem);
}

}  // namespace tq::exchange
