/*
 * Picks out the officer records an officer form prints, then fetches the records printed beside
 * each one. OfficerRange gives KeyRange a start, a step and a match test for either DIRECTORS or
 * MEMBERS. lookUpOfficerRecords then works from the row the range has loaded into the buffer.
 */
#include "reports/forms2009/officer_range.h"

#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "reports/forms2009/form_records.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

OfficerRange::OfficerRange(bool llp, int32_t directorId, std::string memberCompanyId)
    : KeyRange(
          llp ? "MEMBERS" : "DIRECTORS",
          [llp, directorId] {
            // The identifier matches without regard to case, so the member key is read from its start.
            if (llp) return MEMBERS.set(MEMBERS_RECORD::MEMBERCOMPANYIDKEY);
            DIRECTORS.clear();
            DIR.DIRECTORID = directorId;
            return DIRECTORS.setAt(DIRECTORS_RECORD::DIRECTORIDKEY);
          },
          [llp] { return llp ? MEMBERS.next() : DIRECTORS.next(); },
          [llp, directorId, memberCompanyId = std::move(memberCompanyId)] {
            // memberCompanyId must already be in capitals, because only the record's side is
            // upper-cased here.
            return llp ? rt::upper(MEM.MEMBER_COMPANYID.clip()) == memberCompanyId : DIR.DIRECTORID == directorId;
          }) {
  // Directors expect a single record, while member rows that fail the match are passed over.
  single = !llp;
  skipOthers = llp;
  errorOf = [llp] { return llp ? MEMBERS.errorText() : DIRECTORS.errorText(); };
}

std::string lookUpOfficerRecords(bool llp) {
  lookUpPerson(llp ? MEM.PERSONID : DIR.PERSONID);
  lookUpCompany(llp ? MEM.COMPANYID : DIR.COMPANYID);
  lookUpPresenter();
  return logoAndPresenterRule(PRESENTER_FLAG);
}

}  // namespace tq::forms2009
