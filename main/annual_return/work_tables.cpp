/*
 * Fills the annual return's work tables from the registers for COID at ARDATE. The director,
 * secretary and member finders join each person from PERSON and write names and addresses through
 * one shared template. FindContinuedDirectors then pairs the third and later ARDIRECTORS rows onto
 * continuation rows. FindShareNumbers totals registered movements per share type. The
 * annual_return helpers create or empty the work tables and write ARMAIN from the COMPANY buffer
 * and the register-location globals.
 */
#include "main/annual_return/work_tables.h"

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arotherdshp.h"
#include "dictionary/tables/work_files/arsec.h"
#include "dictionary/tables/work_files/arshares.h"
#include "dictionary/tables/work_files/artmp.h"
#include "dictionary/tables/work_files/artmp3.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/table_work.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using annual_return::emptyRows;

// Non-numeric COID text gives company 0.
int32_t workCompanyId() { return int32_t(std::strtol(rt::clip(COID.view()).c_str(), nullptr, 10)); }

// The joined person of an officer or member; a missing one leaves it blank.
void readWorkPerson(int32_t personId) {
  // The buffer is cleared both before the lookup and on failure, so a missing person leaves every
  // field blank.
  PERSON.clear();
  PER.PERSONID = personId;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

struct Address {
  std::string line[5], country;
};

Address personAddress() {
  Address a;
  a.line[0] = PER.ADDRESS1.view();
  a.line[1] = PER.ADDRESS2.view();
  if (!PER.ADDRESS3.clip().empty()) a.line[1] = rt::cut(PER.ADDRESS2.clip() + ", " + PER.ADDRESS3.clip(), 50);
  a.line[2] = PER.ADDRESSTOWN.view();
  a.line[3] = PER.ADDRESSCOUNTY.view();
  a.line[4] = PER.ADDRESSPOSTCODE.view();
  a.country = PER.ADDRESSCOUNTRY.view();
  return a;
}

// Serves both the ARSEC and ARD buffers, which share these field names. Honours are cut to 20
// characters.
template <class R>
void fillNamesAndAddress(R& r) {
  r.SURNAME = PER.SURNAME.view();
  r.FORENAMES = PER.FORENAMES.view();
  r.TITLE = PER.TITLE.view();
  r.HONOURS = rt::cut(PER.HONOURS.view(), 20);
  r.PREVIOUS_NAME = PER.PREVIOUS_NAME.view();
  r.PREVIOUS_FORENAME = PER.PREVIOUS_FORENAME.view();
  const Address a = personAddress();
  r.ADD1 = a.line[0];
  r.ADD2 = a.line[1];
  r.ADD3 = a.line[2];
  r.ADD4 = a.line[3];
  r.ADD5 = a.line[4];
  r.ADD_COUNTRY = a.country;
}

// Walks this director's other directorships by key, keeping only the names that
// otherDirectorshipCounts accepts at ARDATE. otherDirectorshipLines folds them into the two output
// fields.
void otherDirectorships(int32_t directorId) {
  rt::TableUse use(OTHERDIRECTORSHIPS);
  std::vector<std::string> names;
  OTHERDIRECTORSHIPS.clear();
  OTH.DIRECTORID = directorId;
  OTHERDIRECTORSHIPS.setAt(OTH.DIRECTORIDKEY);
  while (OTHERDIRECTORSHIPS.next() == 0 && OTH.DIRECTORID == directorId)
    if (annual_return::otherDirectorshipCounts(OTH.FROM_DATE, OTH.TO_DATE, ARDATE))
      names.push_back(OTH.COMPANY_NAME.str());
  const auto lines = annual_return::otherDirectorshipLines(names);
  ARD.OTHERDIRECTORSHIP1 = lines.first;
  ARD.OTHERDIRECTORSHIP2 = lines.second;
}

}  // namespace

void FindDirectorsandSec() {
  rt::TableUse dirs(DIRECTORS), people(PERSON), out(ARDIRECTORS), secs(ARSEC);
  emptyRows(ARDIRECTORS);
  emptyRows(ARSEC);
  const int32_t company = workCompanyId();
  DIRECTORS.clear();
  DIR.COMPANYID = company;
  DIRECTORS.setAt(DIR.COMPANYIDKEY);
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == company) {
    // An officer counts when appointed on or before ARDATE and not yet left. One who left on
    // ARDATE itself is excluded; one appointed on ARDATE is included.
    if (DIR.DATE_APPOINTED > ARDATE || (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= ARDATE)) continue;
    readWorkPerson(DIR.PERSONID);
    // Only the exact clipped flags "Company Secretary" and "Director" are written; any other flag
    // is skipped. Secretary rows carry no birth, nationality or occupation.
    if (DIR.DIRECTORFLAG.clip() == "Company Secretary") {
      ARSEC.clear();
      fillNamesAndAddress(ARSEC);
      ARSEC.add();
    } else if (DIR.DIRECTORFLAG.clip() == "Director") {
      ARDIRECTORS.clear();
      ARD.DIRECTORID = DIR.DIRECTORID;
      fillNamesAndAddress(ARD);
      ARD.DATE_BIRTH = PER.DATE_BIRTH;
      ARD.NATIONAILTY = PER.NATIONAILTY.view();
      ARD.BUSINESS_OCCUPATION = ACTUALOCCUPATION();
      otherDirectorships(DIR.DIRECTORID);
      ARDIRECTORS.add();
    }
  }
}

void FindLLPMembers() {
  rt::TableUse members(MEMBERS), people(PERSON), out(ARDIRECTORS);
  emptyRows(ARDIRECTORS);
  const int32_t company = workCompanyId();
  MEMBERS.clear();
  MEM.COMPANYID = company;
  MEMBERS.setAt(MEM.COMPANYIDKEY);
  while (MEMBERS.next() == 0 && MEM.COMPANYID == company) {
    // Uses the same in-office rule as directors, with the entered and ceased dates.
    if (MEM.DATE_ENTERED > ARDATE || (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= ARDATE)) continue;
    readWorkPerson(MEM.PERSONID);
    ARDIRECTORS.clear();
    // MEMBER_COMPANYID text becomes the numeric id; non-numeric text gives 0.
    ARD.DIRECTORID = int32_t(std::strtol(MEM.MEMBER_COMPANYID.clip().c_str(), nullptr, 10));
    fillNamesAndAddress(ARD);
    ARD.DATE_BIRTH = PER.DATE_BIRTH;
    // The designation and the member reference go into N_1 and S_1, which slotOf reads back for an
    // LLP.
    ARD.N_1 = MEM.LLP_DESIGNATEDMEMBER;
    ARD.S_1 = MEM.CH_MEMBERREFERENCENO.view();
    ARDIRECTORS.add();
  }
}

namespace {

// One person's columns on a continuation row. A default Slot has empty strings and "__" date
// parts, which blank the second half of a row.
struct Slot {
  std::string title, honours, forename, surname, prevForename, prevSurname, add[5], country, nationality,
      occupation, other1, other2;
  annual_return::DobParts dob{"__", "__", "__"};
};

Slot slotOf(bool llp) {
  Slot s;
  s.title = ARD.TITLE.view();
  s.honours = ARD.HONOURS.view();
  s.dob = annual_return::dobParts(ARD.DATE_BIRTH);
  s.forename = ARD.FORENAMES.view();
  s.surname = ARD.SURNAME.view();
  s.prevForename = ARD.PREVIOUS_FORENAME.view();
  s.prevSurname = ARD.PREVIOUS_NAME.view();
  s.add[0] = ARD.ADD1.view();
  s.add[1] = ARD.ADD2.view();
  s.add[2] = ARD.ADD3.view();
  s.add[3] = ARD.ADD4.view();
  s.add[4] = ARD.ADD5.view();
  s.country = ARD.ADD_COUNTRY.view();
  s.nationality = ARD.NATIONAILTY.view();
  s.occupation = ARD.BUSINESS_OCCUPATION.view();
  // For an LLP the two other-details columns hold the reference and the designation number instead
  // of other directorships.
  s.other1 = llp ? ARD.S_1.str() : ARD.OTHERDIRECTORSHIP1.str();
  s.other2 = llp ? std::to_string(ARD.N_1) : ARD.OTHERDIRECTORSHIP2.str();
  return s;
}

// Generates putSlot1 and putSlot2, which write the same details into the column sets suffixed 1
// and 2.
#define TQ_SLOT(N)                                  \
  void putSlot##N(const Slot& s) {                  \
    ARDCONT.TITLE##N = s.title;                     \
    ARDCONT.HONOURS##N = s.honours;                 \
    ARDCONT.DOB_DAY##N = s.dob.day;                 \
    ARDCONT.DOB_MONTH##N = s.dob.month;             \
    ARDCONT.DOB_YEAR##N = s.dob.year;               \
    ARDCONT.FORENAME##N = s.forename;               \
    ARDCONT.SURNAME##N = s.surname;                 \
    ARDCONT.PREVFORENAME##N = s.prevForename;       \
    ARDCONT.PREVSURNAME##N = s.prevSurname;         \
    ARDCONT.ADD1_##N = s.add[0];                    \
    ARDCONT.ADD2_##N = s.add[1];                    \
    ARDCONT.ADD3_##N = s.add[2];                    \
    ARDCONT.ADD4_##N = s.add[3];                    \
    ARDCONT.ADD5_##N = s.add[4];                    \
    ARDCONT.ADDCOUNTRY_##N = s.country;             \
    ARDCONT.NATIONALITY##N = s.nationality;         \
    ARDCONT.OCCUPATION##N = s.occupation;           \
    ARDCONT.OTHER1_##N = s.other1;                  \
    ARDCONT.OTHER2_##N = s.other2;                  \
  }
TQ_SLOT(1)
TQ_SLOT(2)
#undef TQ_SLOT

}  // namespace

void FindContinuedDirectors(uint8_t llp, uint8_t) {
  rt::TableUse in(ARDIRECTORS), out(ARDCONT);
  emptyRows(ARDCONT);
  std::vector<Slot> slots;
  ARDIRECTORS.clear();
  ARDIRECTORS.set(ARD.NAMEKEY);
  // Rows are read in name order and the first two are skipped. For example, 5 rows leave 3 slots,
  // giving ARDCONT rows (3, 4) and (5, blank).
  for (int row = 1; ARDIRECTORS.next() == 0; ++row)
    if (row > 2) slots.push_back(slotOf(llp != 0));
  for (size_t i = 0; i < slots.size(); i += 2) {
    ARDCONT.clear();
    putSlot1(slots[i]);
    if (i + 1 < slots.size()) putSlot2(slots[i + 1]);
    else putSlot2(Slot{});
    ARDCONT.add();
  }
}

void FindShareNumbers() {
  rt::TableUse moves(MOVEMENTS), classes(SHARETYPES), out(ARSHARES);
  emptyRows(ARSHARES);
  const int32_t company = workCompanyId();
  struct Pending {
    int32_t type = 0;
    std::string description, currency;
    rt::Decimal number, nominal;
  } p;
  bool any = false;
  auto write = [&] {
    // A share type whose registered total is zero writes no row.
    if (!any || p.number == rt::Decimal(0)) return;
    ARSHARES.clear();
    ARS.CLASS = p.description;
    ARS.NUMBER = p.number;
    // For example, 100 shares at a nominal 0.5 gives a value of 50.00.
    ARS.VALUE = (p.number * p.nominal).round(2);
    ARS.CURRENCY = p.currency;
    ARSHARES.add();
  };
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOVEMENTS.setAt(MOV.COMPANYSHARETYPEDATE);
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company) {
    // Movements dated after ARDATE or marked unregistered are left out of the totals.
    if (MOV.DATE > ARDATE || MOV.UNREGISTERED != 0) continue;
    // Movements come ordered by company, share type and date, so a change of type flushes the
    // previous total.
    if (any && MOV.SHARETYPEID != p.type) {
      write();
      p.number = 0;
    }
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    p.type = MOV.SHARETYPEID;
    p.description = SHA.DESCRIPTION.view();
    p.number = p.number + MOV.NOSHARES.value();
    // The nominal is read from S_1 text and rounded to 6 places. The currency is the first 3
    // characters of S_2, or GBP when S_2 is blank.
    p.nominal = rt::Decimal::fromText(SHA.S_1.clip()).round(6);
    p.currency = SHA.S_2.clip().empty() ? std::string("GBP") : rt::cut(SHA.S_2.view(), 3);
    any = true;
  }
  // Flushes the last share type's total, which no type change follows.
  write();
}

namespace annual_return {

// Creates each table's parent folder and opens the table. Every table is tried even after one
// fails; the result is true only when all are open.
bool ensureWorkTables() {
  bool ok = true;
  for (rt::Table* t : workTables()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(t->fileName()).parent_path(), ec);
    rt::TableUse use(*t);
    ok = ok && t->isOpen();
  }
  return ok;
}

// Also empties SORT, which is not among the work tables.
void resetWorkTables() {
  ensureWorkTables();
  for (rt::Table* t : workTables()) {
    rt::TableUse use(*t);
    emptyRows(*t);
  }
  rt::TableUse sort(SORT);
  emptyRows(SORT);
}

// The register-location fields come from the ROM and ROD globals, so readRegisterLocations must
// run first.
bool writeMainRow() {
  rt::TableUse use(ARMAIN);
  emptyRows(ARMAIN);
  ARMAIN.clear();
  ARM.REGNO = COM.REGNO.view();
  ARM.NAME = COM.NAME.view();
  ARM.ADD1 = COM.ADD1.view();
  ARM.ADD2 = COM.ADD2.view();
  ARM.ADD3 = COM.ADD3.view();
  ARM.ADD4 = COM.ADD4.view();
  ARM.ADD5 = COM.ADD5.view();
  ARM.SICODE = COM.SICODE.view();
  ARM.SICODE2 = COM.SICODE2.view();
  ARM.SICODE3 = COM.SICODE3.view();
  ARM.SICODE4 = COM.SICODE4.view();
  ARM.DATETHISRETURN = ARDATE;
  ARM.DATENEXTRETURN = ARDATENEXT;
  ARM.REGMEMADD1 = ROM1.view();
  ARM.REGMEMADD2 = ROM2.view();
  ARM.REGMEMADD3 = ROM3.view();
  ARM.REGMEMADD4 = ROM4.view();
  ARM.REGMEMADD5 = ROM5.view();
  ARM.REGDEBADD1 = ROD1.view();
  ARM.REGDEBADD2 = ROD2.view();
  ARM.REGDEBADD3 = ROD3.view();
  ARM.REGDEBADD4 = ROD4.view();
  ARM.REGDEBADD5 = ROD5.view();
  rt::Text<1>* boxes[8] = {&ARM.COMPANYTYPEBOX1, &ARM.COMPANYTYPEBOX2, &ARM.COMPANYTYPEBOX3, &ARM.COMPANYTYPEBOX4,
                           &ARM.COMPANYTYPEBOX5, &ARM.COMPANYTYPEBOX6, &ARM.COMPANYTYPEBOX7, &ARM.COMPANYTYPEBOX8};
  // ARCOMPANYTYPE 3 ticks box 3. A value outside 1 to 8 leaves every box blank.
  if (ARCOMPANYTYPE >= 1 && ARCOMPANYTYPE <= 8) *boxes[ARCOMPANYTYPE - 1] = "X";
  return ARMAIN.add() == 0;
}

}  // namespace annual_return

}  // namespace tq
