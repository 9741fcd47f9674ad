// Records of the fixture companies.
#include "integrity_fixture_data.h"

#include <functional>
#include <stdexcept>

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;

// Seeds one record: the table stays open only for this call, and the buffer is cleared first, so
// any field that `fill` does not set keeps its cleared value. A nonzero add result becomes an
// exception naming the table and its error, so a failed seed stops the test at once.
void add(rt::Table& table, const std::function<void()>& fill) {
  rt::TableUse use(table);
  table.clear();
  fill();
  if (table.add() != 0) throw std::runtime_error("seeding " + table.label() + ": " + table.errorText());
}

// Each reminder gets its own id and exactly one link field, set by `link`. The other link fields
// stay cleared, so a test can tell which dependant a change reached.
void addReminder(int id, const std::function<void()>& link) {
  add(FILINGACTION, [&] {
    FIA.FILINGACTIONID = id;
    link();
  });
}

}  // namespace

// These are the 22 tables the seeders write. `tableCounts` walks them in this order.
std::vector<rt::Table*> fixtureTables() {
  return {&COMPANY,    &PERSON,    &DIRECTORS,   &MEMBERS,      &SHARETYPES,    &DIVIDENDS,
          &DIVI_WAIVERS, &MOVEMENTS, &CERTLOG,    &DIRINTEREST,  &EVENTS,        &FILINGACTION,
          &MINUTES,    &MORTGAGES, &DEBENTURES,  &REGISTERS,    &OTHERDIRECTORSHIPS, &DOCUMENT,
          &DOCTYPE,    &PRESENTERS, &EF_LOG_HEADER, &EF_LOG_TRANS};
}

void seedCompanyRecord(int n) {
  // The text form of n builds the text keys, e.g. n = 2 gives "Company 2", "R2", "G2" and "X2".
  const std::string s = std::to_string(n);
  {
    // The presenter is looked up by id 1 and added only when the lookup fails. That way seeding a
    // second company reuses the presenter instead of adding a duplicate.
    rt::TableUse use(PRESENTERS);
    PRESENTERS.clear();
    PRE.ID = 1;
    if (PRESENTERS.get(PRESENTERS_RECORD::IDKEY) != 0) add(PRESENTERS, [] { PRE.ID = 1; PRE.NAME = "Presenter One"; });
  }
  // The registration number "R"+n is the value the company reminder stores, and the name "Company
  // "+n is the value the document stores. Renaming the company therefore has to reach both.
  add(COMPANY, [&] {
    COM.COMPANYID = n;
    COM.NAME = "Company " + s;
    COM.REGNO = "R" + s;
    COM.TQ_GUID = "G" + s;
    COM.GUID_3RDPARTY = "X" + s;
    COM.PRESENTER_ID = 1;
  });
}

void seedCompany(int n) {
  const std::string s = std::to_string(n);
  seedCompanyRecord(n);
  {
    // The document type is looked up by name, so "Type" is added only once and shared by every
    // company's document.
    rt::TableUse use(DOCTYPE);
    DOCTYPE.clear();
    DOCTYP.NAME = "Type";
    if (DOCTYPE.get(DOCTYPE_RECORD::NAMEKEY) != 0) add(DOCTYPE, [] { DOCTYP.NAME = "Type"; });
  }
  // Persons are numbered 100+n, 200+n and 300+n, e.g. 101, 201 and 301 for company 1. The three
  // ranges stay apart for n below 100.
  for (int p : {100, 200, 300})
    add(PERSON, [&] {
      PER.PERSONID = p + n;
      PER.UNIQUEREF = "P" + std::to_string(p + n);
      PER.SURNAME = "Person " + std::to_string(p + n);
    });
  // Director id 10+n ties the appointment to person 100+n and to the directors' interest record
  // seeded below.
  add(DIRECTORS, [&] {
    DIR.COMPANYID = n;
    DIR.DIRECTORID = 10 + n;
    DIR.PERSONID = 100 + n;
    DIR.UNIQUEREF = "D" + s;
  });
  // The member is found by MEMBERID, the text of n. Its member-company id "M"+n is the value the
  // waiver, movement, certificate log and directors' interest records store.
  add(MEMBERS, [&] {
    MEM.COMPANYID = n;
    MEM.MEMBERID = s;
    MEM.PERSONID = 200 + n;
    MEM.MEMBER_COMPANYID = "M" + s;
    MEM.UNIQUEREF = "MU" + s;
  });
  // Share class 50+n links the dividend 70+n and the movement. The waiver links back to the
  // dividend through the same 70+n.
  add(SHARETYPES, [&] {
    SHA.SHARETYPEID = 50 + n;
    SHA.COMPANYID = n;
  });
  add(DIVIDENDS, [&] {
    DIV.DIVIID = 70 + n;
    DIV.SHARETYPEID = 50 + n;
    DIV.COID = n;
  });
  add(DIVI_WAIVERS, [&] {
    DIVW.DIVIID = 70 + n;
    DIVW.MEMBER_CO_ID = "M" + s;
  });
  add(MOVEMENTS, [&] {
    MOV.MOVEMENTID = 80 + n;
    MOV.SHARETYPEID = 50 + n;
    MOV.MEMBE_COMPANYRID = "M" + s;
    MOV.COMPANYID = n;
  });
  add(CERTLOG, [&] {
    CERTLOG.ID = 90 + n;
    CERTLOG.COID = n;
    CERTLOG.MEMCOID = "M" + s;
  });
  add(DIRINTEREST, [&] {
    DIRINT.DIRECTORID = 10 + n;
    DIRINT.MEMBER_COMPANYID = "M" + s;
  });
  add(EVENTS, [&] {
    EVE.EVENTID = n;
    EVE.COMPANYID = n;
  });
  // Reminder ids are 10n+1 to 10n+5, e.g. 21 to 25 for n = 2, so no two companies' reminders
  // clash. Only the first carries the company registration number.
  addReminder(10 * n + 1, [&] { FIA.COMPANYREGNO = "R" + s; });
  addReminder(10 * n + 2, [&] { FIA.DIRECTORUNIQUEREF = "D" + s; });
  addReminder(10 * n + 3, [&] { FIA.MEMBERUNIQUEREF = "MU" + s; });
  addReminder(10 * n + 4, [&] { FIA.PERSONUNIQUEREF = "P" + std::to_string(200 + n); });
  addReminder(10 * n + 5, [&] { FIA.PERSONUNIQUEREF = "P" + std::to_string(300 + n); });
  add(MINUTES, [&] { MIN.ID = n; MIN.COMPANYID = n; });
  add(MORTGAGES, [&] { MOR.ID = n; MOR.COMPANYID = n; });
  add(DEBENTURES, [&] { DEB.ID = n; DEB.COMPANYID = n; });
  add(REGISTERS, [&] { REG.COMPANYID = n; });
  // Person 300+n has this other directorship and a reminder but no appointment.
  add(OTHERDIRECTORSHIPS, [&] { OTH.PERSONID = 300 + n; OTH.COMPANY_NAME = "Elsewhere " + s; });
  add(DOCUMENT, [&] {
    DOC.DOCUMENTNUMBER = rt::Decimal(n);
    DOC.CONAME = "Company " + s;
    DOC.DOCUMENTTYPE = "Type";
  });
  add(EF_LOG_HEADER, [&] {
    EFL.EF_LOG_HEADERID = n;
    EFL.ENVELOPENUMBER = n;
    EFL.COMPANYID = n;
  });
  add(EF_LOG_TRANS, [&] {
    EFLTRAN.EF_LOG_TRANSID = n;
    EFLTRAN.EF_LOG_HEADERID = n;
  });
}

// Each table is opened just long enough to count its records, keyed by label. Comparing two of
// these maps compares every fixture table at once.
std::map<std::string, int> tableCounts() {
  std::map<std::string, int> counts;
  for (rt::Table* t : fixtureTables()) {
    rt::TableUse use(*t);
    counts[t->label()] = t->records();
  }
  return counts;
}
