// The person selection and import of a proposed officer.
#include "formations/instructions/person_import.h"

#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"

namespace tq::ef {
namespace {

// A company's name and registration number, stored by importPerson into EFODIR NAME and COMPANYNO.
struct Directorship {
  std::string name, number;
};

// Gathers the person's directorships from two sources. The first is OTHERDIRECTORSHIPS rows. The
// second is ALIAS_DIRECTORS rows flagged "Director" whose company is found and not archived. Both
// sources use the same rule for what counts as current.
std::vector<Directorship> directorshipsOf(int32_t personId, int32_t today) {
  std::vector<Directorship> out;
  // The same day and month five years back, e.g. 15/03/2024 gives 15/03/2019.
  const int32_t fiveYearsAgo = rt::makeDate(rt::dayOf(today), rt::monthOf(today), rt::yearOf(today) - 5);
  // A directorship is kept when it began on or before today and either has no end (0) or ended
  // after fiveYearsAgo. With the example above, one ended 16/03/2019 is kept and one ended
  // 15/03/2019 is dropped.
  auto current = [&](int32_t from, int32_t to) { return from <= today && (to == 0 || to > fiveYearsAgo); };
  {
    // This block confines the use of OTHERDIRECTORSHIPS to the first scan.
    rt::TableUse use(OTHERDIRECTORSHIPS);
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = personId;
    int rc = OTHERDIRECTORSHIPS.setAt(OTH.PERSONIDKEY);
    // setAt positions on the person's key and next reads forward. The loop stops at the end of the
    // table, at a read error, or at the first row of another person.
    while (rc == rt::kNoError && (rc = OTHERDIRECTORSHIPS.next()) == rt::kNoError && OTH.PERSONID == personId)
      if (current(OTH.FROM_DATE, OTH.TO_DATE)) out.push_back({OTH.COMPANY_NAME.str(), OTH.COMPANY_NUMBER.str()});
  }
  rt::TableUse a(ALIAS_DIRECTORS), b(ALIAS_COMPANY);
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = personId;
  int rc = ALIAS_DIRECTORS.setAt(A_DIR.PERSONIDKEY);
  while (rc == rt::kNoError && (rc = ALIAS_DIRECTORS.next()) == rt::kNoError && A_DIR.PERSONID == personId) {
    // The flag is clipped, so trailing blanks don't matter, but only the exact word "Director"
    // passes. Other roles are skipped.
    if (rt::clip(A_DIR.DIRECTORFLAG.str()) != "Director" || !current(A_DIR.DATE_APPOINTED, A_DIR.DATE_LEFT)) continue;
    ALIAS_COMPANY.clear();
    A_COM.COMPANYID = A_DIR.COMPANYID;
    // A directorship whose company row is missing or archived is left out.
    if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != rt::kNoError || A_COM.ARCHIVE_FLAG) continue;
    out.push_back({A_COM.NAME.str(), A_COM.REGNO.str()});
  }
  return out;
}

}  // namespace

// The officer rows in EFODIR are written first, so a failure returns before EFD is touched. The
// person's details come from the PER buffer.
bool importPerson(int32_t directorId, int32_t today, std::string& error) {
  std::vector<Directorship> others;
  // When the person is excluded, others stays empty. The transaction then still removes the
  // officer's existing EFODIR rows and adds none.
  if (!PER.EXCLUDEFROMOTHERDIRS) others = directorshipsOf(PER.PERSONID, today);
  {
    rt::TableUse use(EFODIR);
    rt::Transaction tx({&EFODIR}, 10);
    // When the transaction could not start, rc takes its status, and the loops and the commit are
    // skipped.
    int rc = tx.active() ? rt::kNoError : tx.status().code;
    // A second import for the same officer replaces what the first one stored.
    while (rc == rt::kNoError) {
      EFODIR.clear();
      EFODIR.DIRECTORID = directorId;
      // Each pass repositions on the officer's first row and deletes it. The loop ends when the
      // first row belongs to someone else or none can be read, and that end is not treated as an
      // error.
      rc = EFODIR.setAt(EFODIR.IDKEY);
      if (rc == rt::kNoError) rc = EFODIR.next();
      if (rc != rt::kNoError || EFODIR.DIRECTORID != directorId) {
        rc = rt::kNoError;
        break;
      }
      rc = EFODIR.deleteRecord();
    }
    for (const auto& o : others) {
      // The first failed add stops the loop and skips the commit.
      if (rc != rt::kNoError) break;
      EFODIR.clear();
      EFODIR.DIRECTORID = directorId;
      EFODIR.NAME = o.name;
      EFODIR.COMPANYNO = o.number;
      rc = EFODIR.add();
    }
    if (rc == rt::kNoError) rc = tx.commit();
    if (rc != rt::kNoError) {
      // Any failure of delete, add or commit reports the EFODIR error text.
      error = "The other directorships could not be stored: " + EFODIR.errorText();
      return false;
    }
  }
  EFD.SURNAME = PER.SURNAME.str();
  EFD.FORENAMES = PER.FORENAMES.str();
  EFD.TITLE = PER.TITLE.str();
  EFD.HONOURS = PER.HONOURS.str();
  EFD.PREVIOUS_NAME = PER.PREVIOUS_NAME.str();
  EFD.PREVIOUS_FORENAME = PER.PREVIOUS_FORENAME.str();
  // rt::cut is applied with 35 here and 20 for nationality.
  EFD.BUSINESS_OCCUPATION = rt::cut(PER.BUSINESS_OCCUPATION.str(), 35);
  EFD.NATIONAILTY = rt::cut(PER.NATIONAILTY.str(), 20);
  EFD.DATE_BIRTH = PER.DATE_BIRTH;
  EFD.ADDRESS1 = PER.ADDRESS1.str();
  EFD.ADDRESS2 = PER.ADDRESS2.str();
  EFD.ADDRESS3 = PER.ADDRESS3.str();
  EFD.ADDRESSTOWN = PER.ADDRESSTOWN.str();
  EFD.ADDRESSCOUNTY = PER.ADDRESSCOUNTY.str();
  EFD.ADDRESSPOSTCODE = PER.ADDRESSPOSTCODE.str();
  EFD.ADDRESSCOUNTRYISO = PER.COUNTRYISO.str();
  EFD.ADDRESSCOUNTRY = PER.ADDRESSCOUNTRY.str();
  EFD.COMPANY_FLAG = PER.CORPORATE_INDICATOR;
  EFD.COMPANY_SURNAME = PER.COMPANY_PERSON_SURNAME.str();
  EFD.COMPANY_FORENAMES = PER.COMPANY_PERSON_FORENAMES.str();
  EFD.PAD_1 = PER.PAD_1.str();
  // PAD_2 and PAD_4 are blanked rather than copied from the person.
  EFD.PAD_2 = "";
  EFD.PAD_3 = PER.PAD_3.str();
  EFD.PAD_4 = "";
  EFD.PAD_5 = PER.PAD_5.str();
  EFD.PAD_6 = PER.PAD_6.str();
  EFD.PAD_7 = PER.PAD_7.str();
  EFD.PAD_8 = PER.PAD_8.str();
  EFD.PAD_9 = PER.PAD_9.str();
  // The ten OD/ODN slots are cleared. The directorships now live in EFODIR instead.
  for (size_t i = 0; i < 10; ++i) {
    EFD.OD[i] = "";
    EFD.ODN[i] = "";
  }
  return true;
}

}  // namespace tq::ef
