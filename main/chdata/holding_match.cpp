/*
 * Builds the company's own holdings at the check date, one per current member and share class, and
 * pairs each with a CHDATA_SHAREHOLDINGS row over four passes that loosen the test step by step.
 * MatchCHShareholdings first resets the table, then HoldingMatching walks the holdings. For each
 * holding, run loads the MEMBERS and PERSON buffers, which rowFits, jointName, take, addOwnOnly
 * and SetShareholdingMatched all read, so these loads must come before the search. A holding still
 * unmatched after pass four is added as an own-only row.
 */
#include "main/chdata/holding_match.h"

#include <algorithm>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/text/ALPHANUMONLY.h"
#include "functions/text/CONVERTCURRENCYSYMBOL.h"
#include "functions/text/REPLACEBRACKETS.h"
#include "main/chcheck/chcheck_rules.h"
#include "main/chcheck/chcheck_run.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

namespace {

bool current(chcheck::Rules rules) { return rules == chcheck::Rules::Current; }

// Class key used on both sides: the description after CONVERTCURRENCYSYMBOL, clipped and
// upper-cased.
std::string holdingClassKey(std::string_view description) { return rt::upper(rt::clip(CONVERTCURRENCYSYMBOL(description))); }

struct Holding {
  // 1-based position when the holding was created, before the sort in ownHoldings; stored as
  // MEMSHQID.
  int32_t sequence = 0;
  std::string member;  // MEM:MEMBER_COMPANYID
  int32_t entered = 0, ceased = 0;
  std::string shareClass;
  int64_t shares = 0;
  bool matched = false;
};

// Companies House rows are kept but lose their own-side flag. Rows with EXISTSINCH 0, which
// addOwnOnly created on an earlier run, are deleted. Their record numbers are gathered first and
// deleted only after the walk, so no row is deleted while the table is being scanned.
void reset() {
  std::vector<int64_t> ownOnly;
  if (CHDATA_SHAREHOLDINGS.set(-1) == 0)
    while (CHDATA_SHAREHOLDINGS.next() == 0) {
      if (CHDSH.EXISTSINCH != 0) {
        CHDSH.EXISTSINOWN = 0;
        CHDATA_SHAREHOLDINGS.put();
      } else {
        ownOnly.push_back(CHDATA_SHAREHOLDINGS.recordNumber());
      }
    }
  for (int64_t r : ownOnly)
    if (CHDATA_SHAREHOLDINGS.getRecordNumber(r) == 0) CHDATA_SHAREHOLDINGS.deleteRecord();
}

// Only members entered on or before checkDate and not ceased by it count; a member ceased on the
// check date itself is left out.
std::vector<Holding> ownHoldings(int32_t companyId, int32_t checkDate) {
  struct Member {
    std::string key;
    int32_t entered, ceased;
  };
  std::vector<Member> members;
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0)
    while (MEMBERS.next() == 0 && MEM.COMPANYID == companyId) {
      if (MEM.DATE_ENTERED > checkDate) continue;
      if (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= checkDate) continue;
      members.push_back({MEM.MEMBER_COMPANYID.clip(), MEM.DATE_ENTERED, MEM.DATE_CEASED});
    }
  std::vector<Holding> list;
  for (const Member& m : members) {
    bool any = false;
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = m.key;
    if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) == 0)
      while (MOVEMENTS.next() == 0 && rt::equalNoCase(MOV.MEMBE_COMPANYRID.clip(), m.key)) {
        if (MOV.UNREGISTERED == 1) continue;
        any = true;
        SHARETYPES.clear();
        SHA.SHARETYPEID = MOV.SHARETYPEID;
        if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
        const std::string cls = holdingClassKey(SHA.DESCRIPTION.view());
        const int64_t shares = MOV.DATE <= checkDate ? MOV.NOSHARES.value().toInt64() : 0;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Holding& h) { return h.member == m.key && h.shareClass == cls; });
        if (it == list.end()) list.push_back({int32_t(list.size() + 1), m.key, m.entered, m.ceased, cls, shares});
        else it->shares += shares;
      }
    // A member with no registered movement still gets one holding with no class and 0 shares;
    // rowFits skips the class test for it.
    if (!any) list.push_back({int32_t(list.size() + 1), m.key, m.entered, m.ceased, "", 0});
  }
  std::stable_sort(list.begin(), list.end(), [](const Holding& a, const Holding& b) {
    return a.member != b.member ? a.member < b.member : a.shareClass < b.shareClass;
  });
  return list;
}

// Reads the PERSON and CHDSH buffers. When both postcodes are non-blank after ALPHANUMONLY, they
// alone decide. Otherwise the first 10 characters of the ALPHANUMONLY forms of own ADDRESS1 and of
// CH premise plus street are compared.
bool sameAddress() {
  const std::string own = ALPHANUMONLY(PER.ADDRESSPOSTCODE.view()), ch = ALPHANUMONLY(CHDSH.POSTCODE.view());
  if (!own.empty() && !ch.empty()) return own == ch;
  const std::string chLine = rt::trimLeft(CHDSH.PREMISE.clip() + " " + CHDSH.STREET.clip());
  return ALPHANUMONLY(PER.ADDRESS1.view()).substr(0, 10) == ALPHANUMONLY(chLine).substr(0, 10);
}

class HoldingMatching {
 public:
  HoldingMatching(chcheck::Rules rules, int32_t date) : rules_(rules), date_(date) {}

  void run(int32_t companyId) {
    std::vector<Holding> list = ownHoldings(companyId, date_);
    // Strict passes come first, so exact fits claim rows before looser tests can. Pass 1 needs
    // address and share count, pass 2 address only, pass 3 share count only, and pass 4 neither,
    // comparing only the first four forename characters.
    for (int pass = 1; pass <= 4; ++pass)
      for (Holding& h : list) {
        if (h.matched) continue;
        MEMBERS.clear();
        MEM.MEMBER_COMPANYID = h.member;
        if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
        PERSON.clear();
        PER.PERSONID = MEM.PERSONID;
        // A missing person leaves a cleared buffer with PERSONID set back, so take and addOwnOnly
        // still write the member's person id.
        if (PERSON.get(PER.BYPERSONID) != 0) {
          PERSON.clear();
          PER.PERSONID = MEM.PERSONID;
        }
        if (findRow(h, pass)) {
          take(h);
        } else if (pass == 4) {
          addOwnOnly(h);
        }
      }
  }

 private:
  // A joint holding fits only a non-corporate row with no forename whose surname equals the joint
  // name, with or without " (JOINTLY)". Any other holding refuses such one-name rows and needs the
  // same surname, ignoring case, and agreeing forenames.
  bool rowFits(const Holding& h, int pass, const std::string& joint) const {
    const bool oneName = CHDSH.CORPORATEINDICATOR == 0 && CHDSH.FORENAME.clip().empty();
    if (!joint.empty()) {
      if (CHDSH.CORPORATEINDICATOR == 1 || !CHDSH.FORENAME.clip().empty()) return false;
      const std::string j = ALPHANUMONLY(joint), s = ALPHANUMONLY(CHDSH.SURNAME.view());
      if (j != s && ALPHANUMONLY(joint + " (JOINTLY)") != s) return false;
    } else {
      if (oneName) return false;
      if (!rt::equalNoCase(PER.SURNAME.clip(), CHDSH.SURNAME.clip())) return false;
      const std::string own = ALPHANUMONLY(PER.FORENAMES.view()), ch = ALPHANUMONLY(CHDSH.FORENAME.view());
      const bool shortTest = pass == 4 || !current(rules_);
      if (shortTest ? own.substr(0, 4) != ch.substr(0, 4) : own != ch) return false;
    }
    if (!h.shareClass.empty()) {
      const std::string ch = holdingClassKey(CHDSH.SHARECLASS.view());
      if (current(rules_) ? ALPHANUMONLY(ch) != ALPHANUMONLY(h.shareClass)
                          : REPLACEBRACKETS(ch) != REPLACEBRACKETS(h.shareClass))
        return false;
    }
    if ((pass == 1 || pass == 2) && !sameAddress()) return false;
    if ((pass == 1 || pass == 3) && CHDSH.NUMSHARES.value().toInt64() != h.shares) return false;
    return true;
  }

  // Rows with EXISTSINOWN 1 are already taken. The buffer is left on the first fitting row, which
  // take updates and puts.
  bool findRow(const Holding& h, int pass) {
    const std::string joint = jointName();
    if (CHDATA_SHAREHOLDINGS.set(-1) != 0) return false;
    while (CHDATA_SHAREHOLDINGS.next() == 0) {
      if (CHDSH.EXISTSINOWN == 1) continue;
      if (rowFits(h, pass, joint)) return true;
    }
    return false;
  }

  void take(Holding& h) {
    h.matched = true;
    // Only a holding with a class claims the row. A class-less holding marks the member as known
    // but leaves the row open for another holding.
    if (!h.shareClass.empty()) {
      CHDSH.EXISTSINOWN = 1;
      CHDSH.MEMSHQID = h.sequence;
    }
    CHDSH.MEMBEREXISTSINOWN = 1;
    CHDSH.OWNNUMSHARES = rt::Decimal(static_cast<long long>(h.shares));
    CHDSH.FOLIO = MEM.MEMBERID.clip();
    CHDSH.MEMBER_COMPANYID = h.member;
    CHDSH.PERSONID = PER.PERSONID;
    CHDSH.DATE_ENTERED = h.entered;
    CHDSH.DATE_CEASED = h.ceased;
    SetShareholdingMatched(rules_, h.shares);
    CHDATA_SHAREHOLDINGS.put();
  }

  // The added row has EXISTSINCH 0, so the next reset deletes it.
  void addOwnOnly(Holding& h) {
    h.matched = true;
    CHDATA_SHAREHOLDINGS.clear();
    CHDSH.EXISTSINCH = 0;
    CHDSH.EXISTSINOWN = 1;
    CHDSH.MATCHED = 0;
    CHDSH.MEMSHQID = h.sequence;
    CHDSH.MEMBER_COMPANYID = h.member;
    CHDSH.PERSONID = PER.PERSONID;
    CHDSH.FOLIO = MEM.MEMBERID.clip();
    CHDSH.SHARECLASS = h.shareClass;
    CHDSH.OWNNUMSHARES = rt::Decimal(static_cast<long long>(h.shares));
    CHDSH.SURNAME = PER.SURNAME.clip();
    CHDSH.FORENAME = PER.FORENAMES.clip();
    CHDATA_SHAREHOLDINGS.add();
  }

  chcheck::Rules rules_;
  int32_t date_;
};

}  // namespace

// Example: forenames F, surname S, USER_2 G and USER_3 T give "F S & G T", cut to 150 characters.
std::string jointName() {
  if (MEM.USER_2.clip().empty() && MEM.USER_3.clip().empty()) return {};
  std::string name = PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " & " + MEM.USER_2.clip() + " " +
                     MEM.USER_3.clip();
  return rt::cut(rt::trimLeft(name), 150);
}

void SetShareholdingMatched(chcheck::Rules rules, int64_t ownShares) {
  // Starts matched and drops to 0 when the forenames differ (ignoring case) or the Companies House
  // and own share counts differ.
  CHDSH.MATCHED = 1;
  if (!rt::equalNoCase(CHDSH.FORENAME.clip(), PER.FORENAMES.clip()) || CHDSH.NUMSHARES.value().toInt64() != ownShares)
    CHDSH.MATCHED = 0;
  std::string chCountry, ownCountry;
  // Current rules add the country to both addresses: by name when CH has one, else by ISO code.
  // Older rules add it only when the two sides are not both UK names.
  if (current(rules)) {
    const bool names = !CHDSH.COUNTRY.clip().empty();
    chCountry = names ? CHDSH.COUNTRY.clip() : CHDSH.COUNTRYISO.clip();
    ownCountry = names ? PER.ADDRESSCOUNTRY.clip() : PER.COUNTRYISO.clip();
  } else if (!(chcheck::ukName(CHDSH.COUNTRY.view(), false) && chcheck::ukName(PER.ADDRESSCOUNTRY.view(), false))) {
    chCountry = CHDSH.COUNTRY.clip();
    ownCountry = PER.ADDRESSCOUNTRY.clip();
  }
  const std::string ch = CONCATADDRESS(CHDSH.PREMISE.view(), CHDSH.STREET.view(), CHDSH.THOROUGHFARE.view(),
                                       CHDSH.POSTTOWN.view(), CHDSH.COUNTY.view(), CHDSH.POSTCODE.view(), chCountry);
  const std::string own = CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                        PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(),
                                        ownCountry);
  // A COMPAREADDRESSES result of 1 counts as the same address. Current rules unmatch on any
  // difference when the CH address is not blank; older rules also need the own address not blank.
  const bool differ = COMPAREADDRESSES(rt::upper(ch), rt::upper(own), 0) != 1;
  if (current(rules)) {
    if (differ && !ch.empty()) CHDSH.MATCHED = 0;
  } else if (!ch.empty() && !own.empty() && differ) {
    CHDSH.MATCHED = 0;
  }
}

void MatchCHShareholdings(chcheck::Rules rules, int32_t checkDate) {
  rt::TableUse holdings(CHDATA_SHAREHOLDINGS), companies(COMPANY), members(MEMBERS), movements(MOVEMENTS),
      types(SHARETYPES), persons(PERSON);
  // reset must come first, or stale EXISTSINOWN flags would make findRow skip rows and own-only
  // rows from an earlier run would remain.
  reset();
  HoldingMatching(rules, checkDate).run(COM.COMPANYID);
}

namespace {

// Static object whose constructor gives chcheck MatchCHShareholdings as its member matcher during
// static initialisation.
struct PlugMemberMatcher {
  PlugMemberMatcher() {
    chcheck::setMemberMatcher([](const chcheck::MatchRequest& r) { MatchCHShareholdings(r.rules, r.checkDate); });
  }
} plugMemberMatcher;

}  // namespace

}  // namespace tq::chdata
