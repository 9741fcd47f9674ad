/*
 * Loads a member and its person from the thread's MEMBERS and PERSON buffers into a Holder and
 * formats its name and address for printing. Company helpers read COMPANY the same way. A buffer
 * that cannot be read is cleared, so no earlier record shows through.
 */
#include "reports/sharedocs/holder.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "reports/sharedocs/dividend_rules.h"
#include "runtime/core/text.h"

namespace tq::sharedocs {

// Example: name "Mr A Smith", a blank joint line and address parts "1 High St" and "Leeds" give
// "Mr A Smith\r\n1 High St\r\nLeeds". No separator leads when the name is blank.
std::string Holder::nameAndAddress() const {
  std::string out = name;
  auto line = [&out](const std::string& part) {
    if (part.empty()) return;
    if (!out.empty()) out += "\r\n";
    out += part;
  };
  line(joint);
  for (const std::string& a : address) line(a);
  return out;
}

std::string Holder::addressText() const {
  std::string out;
  for (const std::string& a : address)
    if (!a.empty()) out += a + "\r\n";
  return out;
}

void takePerson(Holder& h) {
  h.personId = PER.PERSONID;
  h.title = PER.TITLE.clip();
  h.forenames = PER.FORENAMES.clip();
  h.surname = PER.SURNAME.clip();
  h.name = personName(h.title, h.forenames, h.surname);
  h.address = {PER.ADDRESS1.clip(),      PER.ADDRESS2.clip(),        PER.ADDRESS3.clip(),
               PER.ADDRESSTOWN.clip(),   PER.ADDRESSCOUNTY.clip(),   PER.ADDRESSPOSTCODE.clip(),
               PER.ADDRESSCOUNTRY.clip()};
  h.niNumber = PER.NI_NUMBER.clip();
}

Holder readHolder(std::string_view memberCompanyId) {
  Holder h;
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = rt::clip(memberCompanyId);
  // A blank identifier is not looked up. With no member, found stays false and every field stays
  // blank.
  if (rt::clip(memberCompanyId).empty() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) {
    MEMBERS.clear();
    PERSON.clear();
    return h;
  }
  h.found = true;
  h.folio = MEM.MEMBERID.clip();
  h.memberCompanyId = MEM.MEMBER_COMPANYID.clip();
  h.joint = jointHolderLine(MEM.USER_1.clip(), MEM.USER_2.clip(), MEM.USER_3.clip());
  std::string payee = MEM.PAYEENAME.clip();
  if (!payee.empty()) h.payee = "(Dividend paid to: " + payee + ")";
  // Only an S_1 value of exactly "1" sets noTax.
  h.noTax = MEM.S_1.clip() == "1";
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  // A member without a readable person keeps its folio, joint line and payee but has a blank name,
  // address and NI number.
  if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) {
    PERSON.clear();
    return h;
  }
  takePerson(h);
  return h;
}

std::string companyFullName() {
  std::string full = rt::clip(COM.CORRESPADDRESS.str());
  // Leading spaces of the memo are dropped. A memo of only spaces falls back to COM:NAME.
  size_t first = full.find_first_not_of(' ');
  return first == std::string::npos ? COM.NAME.clip() : full.substr(first);
}

bool readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  // Id 0 is never looked up; it returns false with a cleared buffer.
  if (id != 0 && COMPANY.get(COM.COMPANYIDKEY) == 0) return true;
  COMPANY.clear();
  return false;
}

}  // namespace tq::sharedocs
