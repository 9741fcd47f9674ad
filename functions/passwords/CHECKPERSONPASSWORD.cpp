/*
 * Decides whether a person may be opened by looking at the passwords of the companies the person
 * is linked to. The DIRECTORS and MEMBERS links are scanned into one Tally, which counts protected
 * and open companies and keeps digests of the protected companies' passwords. In classify-only
 * mode the tally becomes a code. Otherwise a single prompt accepts any collected digest or the
 * master password.
 */
#include "functions/passwords/CHECKPERSONPASSWORD.h"

#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "runtime/core/message.h"

namespace tq {

namespace {

// The counts are per link, not per distinct company, so a person who is both a director and a
// member of one company counts it twice.
struct Tally {
  int protectedCount = 0, openCount = 0;
  std::vector<pwd::Digest> digests;
  bool both() const { return protectedCount > 0 && openCount > 0; }
};

// A blank company password counts the company as open; any other password adds its digest.
void countCompany(int32_t companyId, Tally& t) {
  COM.COMPANYID = companyId;
  COMPANY.get(COM.COMPANYIDKEY);
  if (COM.PASSWORD.blank()) {
    ++t.openCount;
  } else {
    ++t.protectedCount;
    t.digests.push_back(pwd::digestOf(COM.PASSWORD.view()));
  }
}

// Walks the table from the person's key while records belong to the person. With stopEarly, the
// walk stops as soon as both kinds have been seen, because the classification is then fixed at 5.
template <class Record>
void scan(rt::Table& table, Record& buf, int key, int32_t personId, Tally& t, bool stopEarly) {
  table.clear();
  buf.PERSONID = personId;
  if (table.setAt(key) != 0) return;
  while (!(stopEarly && t.both()) && table.next() == 0 && buf.PERSONID == personId) countCompany(buf.COMPANYID, t);
}

}  // namespace

uint8_t CHECKPERSONPASSWORD(uint8_t dontAsk) {
  Tally t;
  const int32_t personId = PER.PERSONID;
  scan(DIRECTORS, DIR, DIR.PERSONIDKEY, personId, t, dontAsk);
  scan(MEMBERS, MEM, MEM.PERSONIDKEY, personId, t, dontAsk);
  // For example, two protected links and no open links give 4, and one of each gives 5.
  if (dontAsk) {
    if (t.protectedCount == 0 && t.openCount == 0) return 13;
    if (t.both()) return 5;
    return t.protectedCount > 0 ? 4 : 3;
  }
  // A single open company means no password is needed. With no links at all this also returns 2.
  if (t.openCount > 0 || t.protectedCount == 0) return 2;

  std::string notes =
      "This person is linked to Companies, ALL of which have a company password.  Please enter ANY ONE of these "
      "passwords to proceed.";
  if (!MASTER_PASSWORD.blank()) {
    // The master password is accepted as one more digest, next to the company passwords.
    t.digests.push_back(pwd::digestOf(MASTER_PASSWORD.view()));
    notes += "\r\n\r\nYou may also enter the system \"Master Password\".";
  }
  PASSWORD_NOTES = notes;
  ENTERPASSWORD();
  pwd::Digest entered = pwd::digestOf(ENTERED_PWRD.view());
  ENTERED_PWRD.clear();
  for (const pwd::Digest& d : t.digests)
    if (pwd::sameDigest(d, entered)) return 1;
  rt::message("The password entered was incorrect", "Incorrect Password", rt::Icon::Hand);
  return 0;
}

}  // namespace tq
