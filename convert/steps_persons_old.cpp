// Steps of folders from before persons were kept apart (9.00.800): the clean-up
// of other directorships, directors' interests and the marking of possible
// duplicate persons.
#include <string>
#include <vector>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/ALPHANUMSPACEONLY.h"

namespace tq::convert {

namespace {

// Each record is compared only with the one read just before it in PERSONIDKEY order. A record is
// deleted only when that previous record has the same person, company name and from date, so equal
// records that the key order does not put side by side are all kept.
void RemoveDuplicateOtherDirectorships() {
  StepSpec spec{"Removing duplicate Other Directorships..", 0, &OTHERDIRECTORSHIPS, OTH.PERSONIDKEY, Basis::Records};
  int32_t person = 0, from = 0;
  std::string name;
  runStep(spec, [&] {
    if (OTH.PERSONID == person && OTH.COMPANY_NAME.str() == name && OTH.FROM_DATE == from) return Outcome::Delete;
    person = OTH.PERSONID;
    name = OTH.COMPANY_NAME.str();
    from = OTH.FROM_DATE;
    return Outcome::Keep;
  });
}

}  // namespace

void CleanUpOtherDirectorships() {
  StepSpec spec{"Cleaning up Other Directorships...", 900800, &OTHERDIRECTORSHIPS};
  spec.endText = "Writing to disk - this may take a few minutes";
  if (OldDataVersion() >= spec.gate) return;
  useTable(COMPANY);
  useTable(DIRECTORS);
  useTable(PERSON);
  runStep(spec, [] {
    COMPANY.clear();
    // The name is cut to its first 50 characters before the lookup by NAMEKEY, so only those
    // characters of a longer name take part in the match.
    COM.NAME = OTH.COMPANY_NAME.str().substr(0, 50);
    if (COMPANY.get(COM.NAMEKEY) == 0) return Outcome::Delete;  // a company of this folder
    DIRECTORS.clear();
    DIR.DIRECTORID = OTH.DIRECTORID;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) return Outcome::Delete;  // its appointment is gone
    // A kept record takes the person of the appointment found above, which is what the duplicate
    // pass after this walk groups by.
    OTH.PERSONID = DIR.PERSONID;
    return Outcome::Write;
  });
  // Runs only after every kept record has its person, since duplicates are judged by PERSONID.
  RemoveDuplicateOtherDirectorships();
}

void ConvertDirectorsInterests() {
  StepSpec spec{"Converting Directors Interests", 900800, &DIRINTEREST};
  if (OldDataVersion() >= spec.gate) return;
  useTable(DIRECTORS);
  useTable(MEMBERS);
  runStep(spec, [] {
    MEMBERS.clear();
    // A failed lookup clears the member buffer, so no earlier member's person can leak into the
    // test below; the director lookup works the same way.
    MEM.MEMBER_COMPANYID = rt::clip(DIRINT.MEMBER_COMPANYID.str());
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    DIRECTORS.clear();
    DIR.DIRECTORID = DIRINT.DIRECTORID;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
    // Only an interest in shares held by some other person survives, marked as not own shares.
    // Example: member person 7 and director person 9 give a write with OWNSHARES 0, while member
    // person 9 gives a delete. The director's own holdings are rebuilt by AddOwnSharesInterests,
    // whose records would be deleted here if this walk came after it.
    if (MEM.PERSONID != 0 && MEM.PERSONID != DIR.PERSONID) {
      DIRINT.OWNSHARES = 0;
      return Outcome::Write;
    }
    return Outcome::Delete;  // the director's own shares, or no member
  });
}

void AddOwnSharesInterests() {
  StepSpec spec{"Converting Directors Interests", 900800, &DIRECTORS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(DIRINTEREST);
  useTable(MEMBERS);
  useTable(PERSON);
  DIRINTEREST.stream();
  runStep(spec, [] {
    // Each appointment is matched with the members of its company held by the same person. The
    // members are collected first and the interests added afterwards.
    const int32_t company = DIR.COMPANYID;
    MEMBERS.clear();
    MEM.COMPANYID = company;
    std::vector<MEMBERS_RECORD> own;
    // The scan starts at the company's first member in COMPANYIDKEY order. It stops at the first
    // member of another company or at the end of the file.
    if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0)
      while (MEMBERS.next() == 0 && MEM.COMPANYID == company)
        if (MEM.PERSONID == DIR.PERSONID) own.push_back(MEM);
    for (const MEMBERS_RECORD& m : own) {
      DIRINTEREST.clear();
      DIRINT.DIRECTORID = DIR.DIRECTORID;
      DIRINT.MEMBERID = m.MEMBERID.str();
      DIRINT.MEMBER_COMPANYID = m.MEMBER_COMPANYID.str();
      // The interest covers only the overlap of holding and appointment, with 0 meaning an open
      // end. Example: entered 100, appointed 80, ceased 0 and left 150 give 100 to 150; ceased 140
      // and left 150 give 100 to 140.
      DIRINT.FROMDATE = std::max(m.DATE_ENTERED, DIR.DATE_APPOINTED);
      if (m.DATE_CEASED == 0) DIRINT.TODATE = DIR.DATE_LEFT;
      else if (DIR.DATE_LEFT == 0) DIRINT.TODATE = m.DATE_CEASED;
      else DIRINT.TODATE = std::min(m.DATE_CEASED, DIR.DATE_LEFT);
      DIRINT.NARRATIVE = "Own shares";
      DIRINT.OWNSHARES = 1;
      if (DIRINT.TODATE != 0 && DIRINT.TODATE < DIRINT.FROMDATE) continue;  // never overlapped
      addChecked(DIRINTEREST);
    }
    return Outcome::Keep;
  });
  // The additions are checked as a whole here: an error code left on the file after the flush
  // fails the conversion.
  DIRINTEREST.flush();
  if (DIRINTEREST.errorCode() != 0)
    throw ConversionFailure("The DIRINTEREST file could not be written: " + DIRINTEREST.errorText());
}

void MarkPossibleDuplicatePersons() {
  StepSpec spec{"Checking Person details", 900800, &PERSON, PER.NAMEKEY, Basis::Records};
  if (OldDataVersion() >= spec.gate) return;
  std::string surname, forenames;
  int64_t previous = 0;
  std::vector<int64_t> flagged;
  // The persons to flag are found in one walk and flagged after it, so that no
  // write moves the walk; a flag is only ever set.
  runStep(spec, [&] {
    // Names are compared after ALPHANUMSPACEONLY on both sides, and only with the person read just
    // before in NAMEKEY order, so a run of equal names is caught pair by pair.
    if (ALPHANUMSPACEONLY(PER.SURNAME.str()) == ALPHANUMSPACEONLY(surname) &&
        ALPHANUMSPACEONLY(PER.FORENAMES.str()) == ALPHANUMSPACEONLY(forenames)) {
      flagged.push_back(PERSON.recordNumber());
      // Both people of each matching pair are listed. previous stays 0 until a record has been
      // read, and 0 is never listed. With three equal names A, B, C in that order the list is B,
      // A, C, B.
      if (previous) flagged.push_back(previous);
    }
    surname = PER.SURNAME.str();
    forenames = PER.FORENAMES.str();
    previous = PERSON.recordNumber();
    return Outcome::Keep;
  });
  for (int64_t at : flagged) {
    // A record that can't be read again is skipped. One already flagged is not rewritten, so B,
    // listed twice above, is written once.
    if (PERSON.getRecordNumber(at) != 0 || PER.POSSIBLEDUPLICATE == 1) continue;
    PER.POSSIBLEDUPLICATE = 1;
    putChecked(PERSON);
  }
}

}  // namespace tq::convert
