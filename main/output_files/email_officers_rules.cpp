/*
 * Builds e-mail recipient lists from a company's officers and turns them into a mailto link.
 * addOfficerAddresses gathers the person ids of the directors, secretaries or members in office on
 * a date. addPersonAddress then looks each one up in PERSON and appends its address through
 * appendRecipient, using the caller's set to skip addresses already added. mailtoLink rejects
 * control characters and percent-encodes the result.
 */
#include "main/output_files/email_officers_rules.h"

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/paths/URLENCODE.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::output_files {

namespace {

// Bytes 0x00 to 0x1F and 0x7F count as control characters, while bytes from 0x80 up pass, so UTF-8
// text is accepted.
bool hasControl(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

// Percent-encodes all but letters, digits and -._~@;,!$'()*+=:
std::string encodeAddressPart(const std::string& s) {
  static const std::string keep = "-._~@;,!$'()*+=:";
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || keep.find(char(c)) != std::string::npos) {
      out += char(c);
    } else {
      // Each other byte becomes % followed by two upper-case hex digits: a space gives %20, so "a
      // b@c" becomes "a%20b@c".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void addPersonAddress(int32_t personId, std::set<std::string>& added, std::string& recipients) {
  PERSON.clear();
  PER.PERSONID = personId;
  if (PERSON.get(PER.BYPERSONID) != 0) return;
  std::string email = PER.EMAIL.clip();
  // Duplicates are matched on the exact clipped text, so the same address written in another case
  // is added twice.
  if (rt::trimLeft(email).empty() || added.count(email)) return;
  added.insert(email);
  appendRecipient(recipients, email);
}

}  // namespace

// For example, "a@x" followed by "b@y" gives "a@x; b@y", and a blank list simply takes the new
// address with its leading spaces removed.
void appendRecipient(std::string& recipients, const std::string& address) {
  if (rt::clip(recipients).empty())
    recipients = rt::trimLeft(address);
  else
    recipients = rt::trimLeft(rt::clip(recipients) + "; " + rt::clip(address));
}

void addOfficerAddresses(Officers kind, int32_t companyId, int32_t asAt, std::set<std::string>& added,
                         std::string& recipients) {
  rt::TableUse persons(PERSON);
  std::vector<int32_t> people;
  if (kind == Officers::Members) {
    rt::TableUse members(MEMBERS);
    MEMBERS.clear();
    MEM.COMPANYID = companyId;
    for (MEMBERS.setAt(MEM.COMPANYIDKEY); MEMBERS.next() == 0 && MEM.COMPANYID == companyId;)
      if (MEM.DATE_ENTERED <= asAt && (MEM.DATE_CEASED == 0 || MEM.DATE_CEASED >= asAt)) people.push_back(MEM.PERSONID);
  } else {
    const char* flag = kind == Officers::Directors ? "Director" : "Company Secretary";
    rt::TableUse directors(DIRECTORS);
    DIRECTORS.clear();
    DIR.COMPANYID = companyId;
    for (DIRECTORS.setAt(DIR.COMPANYIDKEY); DIRECTORS.next() == 0 && DIR.COMPANYID == companyId;)
      if (DIR.DATE_APPOINTED <= asAt && (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT >= asAt) && DIR.DIRECTORFLAG == flag)
        people.push_back(DIR.PERSONID);
  }
  for (int32_t id : people) addPersonAddress(id, added, recipients);
}

bool mailtoLink(const std::string& recipients, bool bcc, const std::string& subject, const std::string& body,
                std::string& link, std::string& error) {
  const std::string to = rt::clip(rt::trimLeft(recipients));
  if (hasControl(to) || hasControl(subject)) {
    error = "The recipients or the subject hold a character that cannot be sent (a line break or a control "
            "character).";
    return false;
  }
  const std::string tail = "subject=" + encodeAddressPart(rt::clip(subject)) + "&body=" + URLENCODE(body);
  // With Bcc the link has no To part and the recipients go in a bcc parameter. The body goes
  // through URLENCODE instead of encodeAddressPart.
  link = bcc ? "?bcc=" + encodeAddressPart(to) + "&" + tail : encodeAddressPart(to) + "?" + tail;
  return true;
}

}  // namespace tq::output_files
