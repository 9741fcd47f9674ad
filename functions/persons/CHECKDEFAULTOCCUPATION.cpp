/*
 * Walks the current person's DIRECTORS rows by person key, collecting each row flagged "Director"
 * and comparing their actual occupations without regard to case; blank occupations are skipped.
 * When all the non-blank ones agree, that value becomes the person's business occupation and the
 * override on each collected row is blanked. The officer row that was current on entry is read
 * back by its id at the end.
 */
#include "functions/persons/CHECKDEFAULTOCCUPATION.h"

#include <string>
#include <vector>

#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "runtime/core/text.h"

namespace tq {

void CHECKDEFAULTOCCUPATION() {
  const int32_t current = DIR.DIRECTORID;
  const int32_t personId = PER.PERSONID;
  std::string shared;
  bool agree = true;
  std::vector<int64_t> rows;
  DIRECTORS.clear();
  DIR.PERSONID = personId;
  if (DIRECTORS.setAt(DIR.PERSONIDKEY) == 0) {
    while (DIRECTORS.next() == 0 && DIR.PERSONID == personId) {
      if (DIR.DIRECTORFLAG != "Director") continue;
      rows.push_back(DIRECTORS.recordNumber());
      std::string occupation = ACTUALOCCUPATION();
      if (rt::trimLeft(occupation).empty()) continue;
      if (shared.empty()) shared = occupation;
      else if (!rt::equalNoCase(shared, occupation)) {
        agree = false;
        break;
      }
    }
  }
  // If every director row's occupation is blank, shared stays empty and nothing is written.
  if (agree && !shared.empty()) {
    PER.BUSINESS_OCCUPATION = shared;
    PERSON.put();
    for (int64_t at : rows) {
      if (DIRECTORS.getRecordNumber(at) != 0) continue;
      DIR.OVERRIDEOCCUPATION.clear();
      DIRECTORS.put();
    }
  }
  DIRECTORS.clear();
  DIR.DIRECTORID = current;
  DIRECTORS.get(DIR.DIRECTORIDKEY);
}

}  // namespace tq
