/*
 * Holds the rules of the authentication code window and the lookups that propose a signatory from
 * the DIRECTORS and PERSON tables. authCodeState derives everything the window shows from the
 * typed text and the stored registered flag.
 */
#include "main/chdata/auth_code_rules.h"

#include <vector>

#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

AuthCodeState authCodeState(std::string_view typed, bool registered) {
  AuthCodeState s;
  // For example, typed "ab1-x " becomes "AB1-X" after upper-casing and clipping, and is then cut
  // at '-' to "AB1" with refused set. That 3-character code then gets the length message and loses
  // the registered mark.
  s.code = rt::clip(rt::upper(typed));
  for (size_t i = 0; i < s.code.size(); ++i) {
    const char c = s.code[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
      s.code.resize(i);
      s.refused = true;
      break;
    }
  }
  s.registered = registered;
  // An empty code shows no message and keeps the incoming flag, but the registered check stays
  // disabled.
  if (!s.code.empty() && s.code.size() != 6) {
    s.status = "*** Code must be 6 characters in length ***";
    s.registered = false;
  } else {
    s.registeredEnabled = !s.code.empty();
  }
  // Only a 6-character code can reach this message, because a code of the wrong length has already
  // had its registered mark cleared.
  if (s.code.size() == 6 && !s.registered)
    s.status = "*** Cannot use Electronic Filing until code has been registered by Companies House ***";
  s.printEnabled = s.code.size() == 6;
  return s;
}

std::string proposedSignatory(int32_t companyId) {
  rt::TableUse directors(DIRECTORS), persons(PERSON);
  std::vector<int32_t> people;
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != 0) {
    rt::fileWarning(DIRECTORS.errorCode(), DIRECTORS.errorText(), "Directors");
    return {};
  }
  // Reading goes on while the key still matches the company, so the last serving secretary met is
  // the one proposed.
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == companyId)
    if (servingSecretary()) people.push_back(DIR.PERSONID);
  return people.empty() ? std::string() : signatoryName(people.back());
}

bool servingSecretary() { return DIR.DIRECTORFLAG.clip() == "Company Secretary" && DIR.DATE_LEFT == 0; }

std::string signatoryName(int32_t personId) {
  rt::TableUse persons(PERSON);
  PERSON.clear();
  PER.PERSONID = personId;
  // A person id of 0 is never looked up and gives a blank name.
  if (personId == 0 || PERSON.get(PER.BYPERSONID) != 0) return {};
  return PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
}

}  // namespace tq::chdata
