/*
 * Holds the rules behind the Location of Registers window: the fixed table of records that may be
 * kept at the inspection location, the test that picks the newer or older set of forms, and
 * remindersFor, which compares the stored record with the one first read. The table's order fixes
 * control IDs and event decoding in the window code, and its llp flags decide which rows an LLP
 * may tick. clearNonLlpRecords and tickRecord change a record's held flag and filed dates through
 * the same member pointers.
 */
#include "main/share_capital/registers_rules.h"

#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "runtime/core/date.h"

namespace tq::share_capital {

const std::vector<SailRecord>& sailRecords() {
  using R = REGISTERS_RECORD;
  // Built once on first call and shared after that; four entries (members, debenture holders and
  // both charges entries) have llp true. Appending a row keeps earlier rows' control IDs, while
  // inserting one shifts every later row.
  static const std::vector<SailRecord> records = {
      {"Register of members", &R::SAIL_REGMEM, &R::SAIL_REGMEM_AD03_FILED, &R::SAIL_REGMEM_AD04_FILED, true},
      {"Register of directors", &R::SAIL_REGDIR, &R::SAIL_REGDIR_AD03_FILED, &R::SAIL_REGDIR_AD04_FILED, false},
      {"Directors' service contracts", &R::SAIL_DIRSERV, &R::SAIL_DIRSERV_AD03_FILED, &R::SAIL_DIRSERV_AD04_FILED,
       false},
      {"Directors' indemnities", &R::SAIL_DIRINDEM, &R::SAIL_DIRINDEM_AD03_FILED, &R::SAIL_DIRINDEM_AD04_FILED,
       false},
      {"Register of secretaries", &R::SAIL_REGSEC, &R::SAIL_REGSEC_AD03_FILED, &R::SAIL_REGSEC_AD04_FILED, false},
      {"Records of resolutions etc.", &R::SAIL_RECRESOL, &R::SAIL_RECRESOL_AD03_FILED, &R::SAIL_RECRESOL_AD04_FILED,
       false},
      {"Contracts re purchase own shares", &R::SAIL_PURCHOWNSH, &R::SAIL_PURCHOWNSH_AD03_FILED,
       &R::SAIL_PURCHOWNSH_AD04_FILED, false},
      {"Documents re redemption/purchase of own|shares out of capital by private company", &R::SAIL_REDPURCHSH,
       &R::SAIL_REDPURCHSH_AD03_FILED, &R::SAIL_REDPURCHSH_AD04_FILED, false},
      {"Register of debenture holders", &R::SAIL_REGDEB, &R::SAIL_REGDEB_AD03_FILED, &R::SAIL_REGDEB_AD04_FILED, true},
      {"Report to members of outcome of investigation|by public company into interests in its shares",
       &R::SAIL_INVESTIGATE, &R::SAIL_INVESTIGATE_AD03_FILED, &R::SAIL_INVESTIGATE_AD04_FILED, false},
      {"Register of interests in shares disclosed to|public company", &R::SAIL_INTERESTPLC,
       &R::SAIL_INTERESTPLC_AD03_FILED, &R::SAIL_INTERESTPLC_AD04_FILED, false},
      {"Instruments creating charges && register of|charges: England/Wales/Northern Ireland", &R::SAIL_INSTCHARGEEWNI,
       &R::SAIL_INSTCHARGEEWNI_AD03_FILED, &R::SAIL_INSTCHARGEEWNI_AD04_FILED, true},
      {"Instruments creating charges && register of|charges: Scotland", &R::SAIL_INSTCHARGESCOT,
       &R::SAIL_INSTCHARGESCOT_AD03_FILED, &R::SAIL_INSTCHARGESCOT_AD04_FILED, true},
  };
  return records;
}

bool sailRulesApply(int32_t today, uint8_t xmlMode) { return xmlMode == 2 || today >= rt::makeDate(1, 10, 2009); }

bool addressChanged(std::string_view a1, std::string_view a2, std::string_view a3, std::string_view a4,
                    std::string_view a5, std::string_view b1, std::string_view b2, std::string_view b3,
                    std::string_view b4, std::string_view b5) {
  const std::string a = CONCATADDRESS(a1, a2, a3, a4, a5), b = CONCATADDRESS(b1, b2, b3, b4, b5);
  // Two addresses of only spaces, CR and LF count as unchanged. Once either side has text, only a
  // COMPAREADDRESSES result of 1 counts as the same, so filling in a blank address counts as a
  // change.
  if (a.find_first_not_of(" \r\n") == std::string::npos && b.find_first_not_of(" \r\n") == std::string::npos)
    return false;
  return COMPAREADDRESSES(a, b) != 1;
}

std::vector<std::string> remindersFor(const REGISTERS_RECORD& r, const REGISTERS_RECORD& o, bool llp, int32_t today,
                                      uint8_t xmlMode) {
  std::vector<std::string> forms;
  // The newer rules return early, so the older forms are never mixed with AD02, AD03 and AD04.
  if (sailRulesApply(today, xmlMode)) {
    // For an LLP each form gets the prefix "LL ", giving for example "LL AD02".
    const std::string prefix = llp ? "LL " : "";
    if (addressChanged(r.SAIL_ADD1.view(), r.SAIL_ADD2.view(), r.SAIL_TOWN.view(), r.SAIL_COUNTY.view(),
                       r.SAIL_POSTCODE.view(), o.SAIL_ADD1.view(), o.SAIL_ADD2.view(), o.SAIL_TOWN.view(),
                       o.SAIL_COUNTY.view(), o.SAIL_POSTCODE.view()))
      forms.push_back(prefix + "AD02");
    // At most one AD03 and one AD04 are added, however many records qualify: AD03 when a ticked
    // record has no AD03 date, AD04 when an unticked record has an AD03 date but no AD04 date.
    // Unticking a record already filed on AD03 leaves its date in place, so AD04 is asked for.
    bool ad03 = false, ad04 = false;
    for (const SailRecord& s : sailRecords()) {
      if (r.*s.held && r.*s.ad03 == 0) ad03 = true;
      if (!(r.*s.held) && r.*s.ad03 != 0 && r.*s.ad04 == 0) ad04 = true;
    }
    if (ad03) forms.push_back(prefix + "AD03");
    if (ad04) forms.push_back(prefix + "AD04");
    return forms;
  }
  // Under the older rules an LLP gets only the debenture holders' form, as LLP190; 353 and 318 are
  // added only for companies.
  if (!llp && addressChanged(r.MEMBER_ADD1.view(), r.MEMBER_ADD2.view(), r.MEMBER_TOWN.view(), r.MEMBER_COUNTY.view(),
                             r.MEMBER_POSTCODE.view(), o.MEMBER_ADD1.view(), o.MEMBER_ADD2.view(),
                             o.MEMBER_TOWN.view(), o.MEMBER_COUNTY.view(), o.MEMBER_POSTCODE.view()))
    forms.push_back("353");
  if (addressChanged(r.DEB_ADD1.view(), r.DEB_ADD2.view(), r.DEB_TOWN.view(), r.DEB_COUNTY.view(),
                     r.DEB_POSTCODE.view(), o.DEB_ADD1.view(), o.DEB_ADD2.view(), o.DEB_TOWN.view(),
                     o.DEB_COUNTY.view(), o.DEB_POSTCODE.view()))
    forms.push_back(llp ? "LLP190" : "190");
  if (!llp && addressChanged(r.DIRSERVCONT_ADD1.view(), r.DIRSERVCONT_ADD2.view(), r.DIRSERVCONT_TOWN.view(),
                             r.DIRSERVCONT_COUNTY.view(), r.DIRSERVCONT_POSTCODE.view(), o.DIRSERVCONT_ADD1.view(),
                             o.DIRSERVCONT_ADD2.view(), o.DIRSERVCONT_TOWN.view(), o.DIRSERVCONT_COUNTY.view(),
                             o.DIRSERVCONT_POSTCODE.view()))
    forms.push_back("318");
  return forms;
}

TwoLines splitFirstLine(std::string_view add1) {
  // Splits at the first comma only: "A, B, C" gives "A" and "B, C", "A," gives "A" and an empty
  // line, and no comma gives the whole line and an empty second line.
  std::size_t comma = add1.find(',');
  if (comma == std::string_view::npos) return {std::string(add1), {}};
  std::string_view rest = add1.substr(comma + 1);
  std::size_t b = rest.find_first_not_of(' ');
  return {std::string(add1.substr(0, comma)), b == std::string_view::npos ? std::string() : std::string(rest.substr(b))};
}

// Zeroing the held flag and both dates means remindersFor later finds nothing to remind about for
// those records.
void clearNonLlpRecords(REGISTERS_RECORD& r) {
  for (const SailRecord& s : sailRecords())
    if (!s.llp) {
      r.*s.held = 0;
      r.*s.ad03 = 0;
      r.*s.ad04 = 0;
    }
}

void tickRecord(REGISTERS_RECORD& r, const SailRecord& s, bool on) {
  r.*s.held = on ? 1 : 0;
  // Unticking leaves the dates as they are, so a record with an AD03 date then calls for AD04.
  if (on) {
    r.*s.ad03 = 0;
    r.*s.ad04 = 0;
  }
}

}  // namespace tq::share_capital
