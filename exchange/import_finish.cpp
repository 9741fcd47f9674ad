// The steps after the registers: the directors' own-share interests, the
// other directorships that named the imported company, and the Form 42
// assessment of its movements.
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "exchange/import_job.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace {

using rt::clip;

// Gives whatever job.fail gives, with the table's label and error text in the problem.
bool reportReadFailure(ImportJob& job, const rt::Table& t) {
  return job.fail("The " + t.label() + " records could not be read (" + t.errorText() + ").");
}

struct Appointment {
  int32_t id, person, appointed, left;
};

struct Holding {
  std::string memberId, memberCompanyId;
  int32_t person, entered, ceased;
};

// Walks the company key from the company's first director and stops at the first row of another
// company. That stop leaves rc at 0, and the end of the table leaves kRecordNotAvailable; both
// mean success. Any other code is reported as a read failure.
bool appointmentsOf(ImportJob& job, int32_t company, std::vector<Appointment>& out) {
  DIRECTORS.clear();
  DIR.COMPANYID = company;
  int rc = DIRECTORS.setAt(DIRECTORS_RECORD::COMPANYIDKEY);
  while (rc == 0 && (rc = DIRECTORS.next()) == 0 && DIR.COMPANYID == company)
    out.push_back({DIR.DIRECTORID, DIR.PERSONID, DIR.DATE_APPOINTED, DIR.DATE_LEFT});
  return rc == 0 || rc == rt::kRecordNotAvailable || reportReadFailure(job, DIRECTORS);
}

// An interest of an appointment that names no member of the company, or the
// appointment's own holding, is removed; the others are not own shares.
bool checkInterests(ImportJob& job, const Appointment& a) {
  // Record numbers are gathered first and each row is re-read by number afterwards, so the member
  // lookups, erases and writes happen only after the key walk ends.
  std::vector<int64_t> found;
  DIRINTEREST.clear();
  DIRINT.DIRECTORID = a.id;
  int rc = DIRINTEREST.setAt(DIRINTEREST_RECORD::DIRECTORIDKEY);
  while (rc == 0 && (rc = DIRINTEREST.next()) == 0 && DIRINT.DIRECTORID == a.id)
    found.push_back(DIRINTEREST.recordNumber());
  if (rc != 0 && rc != rt::kRecordNotAvailable) return reportReadFailure(job, DIRINTEREST);
  for (int64_t rn : found) {
    if (DIRINTEREST.getRecordNumber(rn) != 0) return reportReadFailure(job, DIRINTEREST);
    MEMBERS.clear();
    // The member-company identifier is trimmed and cut to 20 characters before the key lookup;
    // "not found" is an answer, any other error a read failure.
    MEM.MEMBER_COMPANYID = rt::cut(clip(DIRINT.MEMBER_COMPANYID.view()), 20);
    int got = MEMBERS.get(MEMBERS_RECORD::MEMBERCOMPANYIDKEY);
    if (got != 0 && got != rt::kRecordNotFound) return reportReadFailure(job, MEMBERS);
    // An interest naming no member is erased. So is one naming the director's own holding, since
    // addOwnShares adds those again afresh from the members.
    if (got != 0 || MEM.PERSONID == a.person) {
      if (!job.erase(DIRINTEREST)) return false;
      continue;
    }
    // Every interest that stays is marked as not own shares.
    DIRINT.OWNSHARES = 0;
    if (!job.put(DIRINTEREST)) return false;
  }
  return true;
}

// Each holding of the appointment's person becomes an own-shares interest covering the overlap of
// holding and appointment; 0 as an end date means still open.
bool addOwnShares(ImportJob& job, const Appointment& a, const std::vector<Holding>& holdings) {
  for (const Holding& h : holdings) {
    if (h.person != a.person) continue;
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = a.id;
    DIRINT.MEMBERID = h.memberId;
    DIRINT.MEMBER_COMPANYID = h.memberCompanyId;
    DIRINT.FROMDATE = std::max(h.entered, a.appointed);
    // Example: left 0 gives the holding's ceased date; ceased 0 and left 200 gives 200; ceased 180
    // and left 200 gives 180.
    DIRINT.TODATE = a.left == 0 ? h.ceased : h.ceased == 0 ? a.left : std::min(h.ceased, a.left);
    DIRINT.NARRATIVE = "Own shares";
    DIRINT.OWNSHARES = 1;
    // An overlap that ends before it starts is skipped. For instance, entered 100 and appointed
    // 150 give a start of 150, and an end of 120 would then drop the row.
    if (DIRINT.TODATE != 0 && DIRINT.TODATE < DIRINT.FROMDATE) continue;
    if (!job.add(DIRINTEREST)) return false;
  }
  return true;
}

// The person holds office on `date` when any appointment in `company` starts on or before it (0 is
// no start) and ends on or after it (0 is no end), both ends inclusive.
bool directorAt(ImportJob& job, int32_t company, int32_t person, int32_t date, bool& holds) {
  holds = false;
  std::vector<Appointment> all;
  if (!appointmentsOf(job, company, all)) return false;
  for (const auto& a : all)
    if (a.person == person && (a.appointed == 0 || a.appointed <= date) && (a.left == 0 || a.left >= date)) {
      holds = true;
      break;
    }
  return true;
}

}  // namespace

// Members are read once per company, and every appointment is checked against the same list of
// holdings.
bool importOwnShares(ImportJob& job) {
  std::vector<Appointment> appointments;
  if (!appointmentsOf(job, job.coid, appointments)) return false;
  std::vector<Holding> holdings;
  MEMBERS.clear();
  MEM.COMPANYID = job.coid;
  int rc = MEMBERS.setAt(MEMBERS_RECORD::COMPANYIDKEY);
  while (rc == 0 && (rc = MEMBERS.next()) == 0 && MEM.COMPANYID == job.coid)
    holdings.push_back({clip(MEM.MEMBERID.view()), clip(MEM.MEMBER_COMPANYID.view()), MEM.PERSONID,
                        MEM.DATE_ENTERED, MEM.DATE_CEASED});
  if (rc != 0 && rc != rt::kRecordNotAvailable) return reportReadFailure(job, MEMBERS);
  for (const auto& a : appointments)
    if (!checkInterests(job, a) || !addOwnShares(job, a, holdings)) return false;
  return true;
}

bool importCheckOtherDirectorships(ImportJob& job) {
  job.step("Validating Other Directorships...");
  COMPANY.clear();
  COM.COMPANYID = job.coid;
  // The company's name for the notes comes from the stored record; the match below uses
  // `job.compname`.
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) return reportReadFailure(job, COMPANY);
  const std::string name = clip(COM.NAME.view());
  std::vector<Appointment> officers;
  if (!appointmentsOf(job, job.coid, officers)) return false;
  // Every row naming the company in any case: the key keeps case, so the
  // whole key is read between the name's capitals and its small letters.
  std::vector<std::pair<int64_t, int32_t>> found;
  OTHERDIRECTORSHIPS.clear();
  // `set` reads the whole key from its start, and each row whose trimmed name equals
  // `job.compname` ignoring case is collected.
  int rc = OTHERDIRECTORSHIPS.set(OTHERDIRECTORSHIPS_RECORD::COMPANYNAMEKEY);
  while (rc == 0 && (rc = OTHERDIRECTORSHIPS.next()) == 0)
    if (rt::equalNoCase(clip(OTH.COMPANY_NAME.view()), job.compname))
      found.emplace_back(OTHERDIRECTORSHIPS.recordNumber(), OTH.PERSONID);
  if (rc != 0 && rc != rt::kRecordNotAvailable) return reportReadFailure(job, OTHERDIRECTORSHIPS);
  for (const auto& [rn, person] : found) {
    bool officer = false;
    // Any appointment of the person in the imported company counts, whatever its dates.
    for (const auto& a : officers) officer = officer || a.person == person;
    if (!officer) {
      PERSON.clear();
      PER.PERSONID = person;
      std::string who;
      // The name stays empty when the person is 0 or cannot be read; the note is still written.
      if (person != 0 && PERSON.get(PERSON_RECORD::BYPERSONID) == 0)
        who = rt::trimLeft(clip(PER.FORENAMES.view()) + " " + clip(PER.SURNAME.view()));
      job.note(name + " (the company just imported) was previously listed as an External Other Directorship of " +
               who + ", but this person is not actually a Director of " + name +
               ".  The External Other Directorship entry has therefore been deleted.  You should check the list "
               "of directors in " + name + ".\r\n\r\n");
    }
    // Every matching row is erased, an officer's included; only rows of people who are not
    // officers get a note.
    if (OTHERDIRECTORSHIPS.getRecordNumber(rn) != 0) return reportReadFailure(job, OTHERDIRECTORSHIPS);
    if (!job.erase(OTHERDIRECTORSHIPS)) return false;
  }
  return true;
}

bool importForm42Data(ImportJob& job) {
  job.step("Creating Form 42 Data for Movements");
  std::vector<int32_t> open;
  MOVEMENTS.clear();
  MOV.COMPANYID = job.coid;
  int rc = MOVEMENTS.setAt(MOVEMENTS_RECORD::COIDDATETFFOLIOKEY);
  while (rc == 0 && (rc = MOVEMENTS.next()) == 0 && MOV.COMPANYID == job.coid)
    if (clip(MOV.FORM42CONVERSIONFLAG.view()).empty()) open.push_back(MOV.MOVEMENTID);
  if (rc != 0 && rc != rt::kRecordNotAvailable) return reportReadFailure(job, MOVEMENTS);
  for (int32_t id : open) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    if (MOVEMENTS.get(MOVEMENTS_RECORD::BYMOVEMENTID) != 0) return reportReadFailure(job, MOVEMENTS);
    const rt::Decimal shares = MOV.NOSHARES;
    // Looks the member up by member-company identifier: an unknown member simply does not count.
    // Otherwise it asks whether the member's person was a director of the member's company on the
    // movement date.
    auto directorOf = [&job](const std::string& memberCompanyId, int32_t date, bool& holds) {
      holds = false;
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = memberCompanyId;
      int got = MEMBERS.get(MEMBERS_RECORD::MEMBERCOMPANYIDKEY);
      if (got == rt::kRecordNotFound) return true;
      if (got != 0) return reportReadFailure(job, MEMBERS);
      return directorAt(job, MEM.COMPANYID, MEM.PERSONID, date, holds);
    };
    // The movement is copied before the member and director lookups, and the write below starts
    // from this copy.
    const MOVEMENTS_RECORD kept = MOV;
    bool counts = false;
    // Shares taken on are judged by the movement's own member. A negative transfer is judged by
    // the other member, whose identifier is built as folio, "C", company, so "A7" in company 12
    // gives "A7C12". Every other movement does not count.
    if (shares > rt::Decimal(0)) {
      if (!directorOf(clip(kept.MEMBE_COMPANYRID.view()), kept.DATE, counts)) return false;
    } else if (shares < rt::Decimal(0) && clip(kept.TYPE.view()) == "Transfer") {
      if (!directorOf(clip(kept.OTHER_MEMBERID.view()) + "C" + std::to_string(kept.COMPANYID), kept.DATE, counts))
        return false;
    }
    MOV = kept;
    MOV.FORM42APPLIES = counts ? 1 : 0;
    // "C" marks a movement where Form 42 applies, "A" one where it does not.
    MOV.FORM42CONVERSIONFLAG = counts ? "C" : "A";
    if (!job.put(MOVEMENTS)) return false;
  }
  return true;
}

}  // namespace tq::exchange
