/*
 * Grades a company check by setting the own records beside the Companies House data.
 * compareCompany and compareSail shade the company-level fields, while shadeOfficer and
 * shadeHolding shade one linked pair. gradeOf, summariseOfficers and summariseMembers fold those
 * shades into area grades, and areaView and overallResult turn the area grades into captions,
 * icons and the result code. The two RuleSet constants carry everything that tells the rule sets
 * apart, so the comparisons branch on their flags rather than on the rule value. A running grade
 * only worsens, from kMatches to kAdvisory to kDiffers.
 */
#include "main/chcheck/chcheck_rules.h"

#include <algorithm>

#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/FUZZYMATCHUK.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {

// Codes and texts are paired by index; categoryText relies on each list holding exactly seven
// entries.
const RuleSet kCurrent{Rules::Current,
                       {"PLC", "BYSHR", "BYGUAR", "BYSHREXUNDSEC60", "BYGUAREXUNDSEC60", "UNLCWSHRCAP", "UNLCWOSHRCAP"},
                       {"PLC", "Private Company Limited by Shares", "Private Company Limited by Guarantee (no share cap)",
                        "Private Company Limited by Shares (exempt)", "Private Company Limited by Guarantee (exempt)",
                        "Private Unlimited Company with Share Capital",
                        "Private Unlimited Company without Share Capital"},
                       true,
                       true,
                       true};

const RuleSet kBefore2009{
    Rules::Before2009,
    {"PLC", "BYSHR", "BYGUARWOSHRCAP", "BYSHREXUNDSEC30", "BYGUAREXUNDSEC30", "UNLCWSHRCAP", "UNLCWOSHRCAP"},
    {"PLC", "Private Company Limited by Shares", "Private Company Limited by Guarantee (no share cap)",
     "Private Company Limited by Shares (s.30 exempt)", "Private Company Limited by Guarantee (s.30 exempt)",
     "Private Unlimited Company with Share Capital", "Private Unlimited Company without Share Capital"},
    false,
    false,
    false};

// Clips both sides and then compares them without regard to case, so "Acme Ltd" and "ACME LTD"
// agree.
bool equalNoCase(std::string_view a, std::string_view b) { return rt::equalNoCase(rt::clip(a), rt::clip(b)); }

// Agreement means COMPAREADDRESSES returns exactly 1 for the upper-cased texts; any other result
// counts as a difference.
bool addressesAgree(std::string_view a, std::string_view b) {
  return COMPAREADDRESSES(rt::upper(a), rt::upper(b)) == 1;
}

// Always drops the running state to kDiffers, whatever it held before.
void critical(uint8_t& state, Shade& shade) {
  shade = Shade::Critical;
  state = kDiffers;
}

// Only lifts a full match to kAdvisory; a kDiffers state stays where it is, so the order in which
// differences are found doesn't change the outcome.
void advisory(uint8_t& state, Shade& shade) {
  shade = Shade::Advisory;
  if (state == kMatches) state = kAdvisory;
}

}  // namespace

// The blank entry in kNames makes an empty or all-blank name count as the United Kingdom; after
// trimming and upper-casing, " uk" matches "UK".
bool ukName(std::string_view name, bool undefAllowed) {
  static const char* kNames[] = {"", "ENGLAND", "UNITED KINGDOM", "U.K.", "UK"};
  const std::string n = rt::upper(rt::clip(rt::trimLeft(name)));
  if (undefAllowed && n == "UNDEF") return true;
  for (auto* k : kNames)
    if (n == k) return true;
  return false;
}

rt::ui::Colour shadeColour(Shade shade) {
  switch (shade) {
    case Shade::Critical: return rt::ui::rgb(255, 255, 0);
    case Shade::Advisory: return rt::ui::rgb(162, 208, 255);
    default: return rt::ui::COLOUR_NONE;
  }
}

// Any value other than Rules::Current selects the earlier rules.
const RuleSet& ruleSet(Rules rules) { return rules == Rules::Current ? kCurrent : kBefore2009; }

// The clipped code is compared exactly, case included; an unknown or blank code gives an empty
// string.
std::string categoryText(const RuleSet& set, std::string_view code) {
  const std::string c = rt::clip(code);
  for (int i = 0; i < 7; ++i)
    if (c == set.categoryCodes[i]) return set.categoryTexts[i];
  return {};
}

// Built once on first call; its length matches the thirteen flag slots that compareSail compares
// index by index.
const std::array<SailRegister, 13>& sailRegisters() {
  static const std::array<SailRegister, 13> kRegisters{{
      {"MEMBER", "Register of members"},
      {"DIR", "Register of directors"},
      {"DIRCONTRACT", "Directors' service contracts"},
      {"DIRINDEM", "Directors' indemnities"},
      {"SEC", "Register of secretaries"},
      {"RESMEET", "Records of resolutions etc."},
      {"OWNSHRPURCH", "Contracts re purchase of own shares"},
      {"OWNSHRCAP", "Documents re redemption/purchase of own shares out of capital"},
      {"DEB", "Register of debenture holders"},
      {"INVEST", "Report to members of outcome of investigation by PLC"},
      {"INTEREST", "Register of interests in shares disclosed to PLC"},
      {"CHARGEEWNI", "Instruments creating charges/register of charges: EW / NI"},
      {"CHARGESC", "Instruments creating charges/register of charges: Scotland"},
  }};
  return kRegisters;
}

// Each part is clipped and joined with one blank; trimLeft drops that blank when the first part is
// empty, so "" and "Jane" give "Jane", and two blanks give "".
std::string joined(std::string_view a, std::string_view b) { return rt::trimLeft(rt::clip(a) + " " + rt::clip(b)); }

// For a non-blank code the looked-up name is clipped and followed by the code in brackets; if the
// lookup yields nothing, only " (" code ")" remains.
std::string countryText(std::string_view code) {
  const std::string c = rt::clip(rt::trimLeft(code));
  if (c.empty()) return {};
  return rt::clip(LOOKUPUK_COUNTRYISO(c)) + " (" + c + ")";
}

// Blank slots are dropped and the rest are sorted as strings and packed to the front: {"",
// "62020", "", "47110"} becomes {"47110", "62020", "", ""}.
std::array<std::string, 4> sortedSic(const std::array<std::string, 4>& codes) {
  std::vector<std::string> filled;
  for (auto& c : codes) {
    std::string v = rt::clip(rt::trimLeft(c));
    if (!v.empty()) filled.push_back(v);
  }
  std::sort(filled.begin(), filled.end());
  std::array<std::string, 4> out;
  for (size_t i = 0; i < filled.size() && i < 4; ++i) out[i] = filled[i];
  return out;
}

CompanyComparison compareCompany(const CompanySides& s, const RuleSet& set, bool showCompanyTab,
                                 bool detailsMatched) {
  CompanyComparison c;
  if (!equalNoCase(s.ownName, s.chName)) critical(c.state, c.name);
  if (!equalNoCase(s.ownCategory, s.chCategory)) critical(c.state, c.category);
  // A different next return date is advisory only, whereas name and category differences are
  // critical.
  if (s.ownNextReturn != s.chNextReturn) advisory(c.state, c.nextReturn);
  // Slots are compared by position and with case, so both sides must already be in sortedSic
  // order; the same codes in another order would each count as differences.
  for (int i = 0; i < 4; ++i)
    if (rt::clip(s.ownSic[i]) != rt::clip(s.chSic[i])) advisory(c.state, c.sic[i]);
  // A differing registered office also sets regOfficeDiffers, and the country checks below can set
  // it too.
  if (!addressesAgree(s.ownRegOffice, s.chRegOffice)) {
    critical(c.state, c.regOffice);
    c.regOfficeDiffers = true;
  }
  // Under code rules the country differs only when the clipped texts differ and FUZZYMATCHUK
  // rejects the codes, with the Companies House code passed first.
  if (set.countryCodes) {
    if (rt::clip(s.ownCountry) != rt::clip(s.chCountry) && !FUZZYMATCHUK(s.chCountryCode, s.ownCountryCode)) {
      critical(c.state, c.country);
      c.regOfficeDiffers = true;
    }
  } else if (!equalNoCase(s.ownCountry, s.chCountry)) {
    const bool bothUk = ukName(s.ownCountry, false) && ukName(s.chCountry, true);
    if (bothUk || rt::upper(rt::clip(s.chCountry)) == "UNDEF") {
      advisory(c.state, c.country);
    } else {
      critical(c.state, c.country);
      c.regOfficeDiffers = true;
    }
  }
  // With the company tab hidden and the details unmatched, a full match is reported as advisory
  // while the shades stay Agree.
  if (!showCompanyTab && !detailsMatched && c.state == kMatches) c.state = kAdvisory;
  return c;
}

SailComparison compareSail(const CompanySides& s, const RuleSet& set) {
  SailComparison c;
  // The earlier rules compare only the members and debenture addresses and return early, leaving
  // the other shades at Agree.
  if (!set.inspectionLocation) {
    if (!addressesAgree(s.ownMembersAddress, s.chMembersAddress)) critical(c.state, c.membersAddress);
    if (!addressesAgree(s.ownDebentureAddress, s.chDebentureAddress)) critical(c.state, c.debentureAddress);
    return c;
  }
  if (!addressesAgree(s.ownSail, s.chSail)) critical(c.state, c.address);
  if (rt::clip(s.ownSailCountry) != rt::clip(s.chSailCountry) &&
      !FUZZYMATCHUK(s.chSailCountryCode, s.ownSailCountryCode))
    critical(c.state, c.country);
  // Every differing flag is critical, so a SailComparison state is only ever kMatches or kDiffers.
  for (int i = 0; i < 13; ++i)
    if (s.ownFlags[i] != s.chFlags[i]) critical(c.state, c.flags[i]);
  return c;
}

// Yields the worst grade seen, where kDiffers is worse than kAdvisory: {1, 2, 1, 0} runs 1, 2, 2,
// 0. Once at kDiffers it stays there, and an empty list gives kMatches.
uint8_t summariseOfficers(const std::vector<uint8_t>& grades) {
  uint8_t state = kMatches;
  for (uint8_t g : grades) {
    if (state == kMatches) {
      state = g;
    } else if (state == kAdvisory && g == kDiffers) {
      state = kDiffers;
    }
  }
  return state;
}

// Entered on the check date counts as current; ceased on it does not, and a ceased date of 0 means
// still held.
bool isHoldingCurrent(int32_t entered, int32_t ceased, int32_t checkDate) {
  return entered <= checkDate && (ceased == 0 || ceased > checkDate);
}

// Only current holdings graded kDiffers matter, so the result is never kAdvisory.
uint8_t summariseMembers(const std::vector<HoldingState>& holdings, int32_t checkDate) {
  for (auto& h : holdings)
    if (isHoldingCurrent(h.entered, h.ceased, checkDate) && h.matched == kDiffers) return kDiffers;
  return kMatches;
}

// Any grade other than kMatches or kAdvisory reads as a difference.
std::string gradeText(uint8_t grade) {
  switch (grade) {
    case kMatches: return "Data matches";
    case kAdvisory: return "Data matches, with exception of non-critical information";
    default: return "Own data does not match Companies House";
  }
}

AreaView areaView(Area area, uint8_t state) {
  AreaView v;
  const bool tabbed = area == Area::Company || area == Area::Registers;
  // Members show any non-match as the difference text with the advisory icon and blue caption, and
  // never get a tab icon or an enabled update.
  if (area == Area::Members) {
    if (state == kMatches) {
      v = {gradeText(kMatches), "", "~f_accept_grn_sml.ico", rt::ui::COLOUR_NONE, "", false};
    } else {
      v = {gradeText(kDiffers), "Non-critical as Companies House data replaced on next Annual Return",
           "~f_bluebulb_sml.ico", rt::ui::rgb(0, 0, 255), "", false};
    }
    return v;
  }
  v.text = gradeText(state);
  switch (state) {
    case kMatches:
      v.smallIcon = "~f_accept_grn_sml.ico";
      if (tabbed) v.tabIcon = "F_accept_grn.ico";
      break;
    case kAdvisory:
      v.smallIcon = "~f_bluebulb_sml.ico";
      v.captionColour = rt::ui::rgb(0, 0, 255);
      break;
    default:
      v.smallIcon = "~f_reject_sml.ico";
      v.captionColour = rt::ui::rgb(255, 0, 0);
      if (tabbed) v.tabIcon = "F_reject.ico";
  }
  // Only company and registers, and only when not fully matched, enable the update; an advisory
  // state also leaves tabIcon blank.
  v.updateEnabled = tabbed && state != kMatches;
  return v;
}

// Members alone never make the result critical: (1, 1, 1, 0) gives kAdvisory with code 20. The
// match branch needs no registers test, since registers are only kMatches or kDiffers and kDiffers
// has already returned.
Overall overallResult(uint8_t company, uint8_t registers, uint8_t officers, uint8_t members) {
  if (company == kDiffers || registers == kDiffers || officers == kDiffers)
    return {kDiffers, kResultCritical, gradeText(kDiffers), "F_reject.ico"};
  if (company == kMatches && officers == kMatches && members == kMatches)
    return {kMatches, kResultMatch, gradeText(kMatches), "F_accept_grn.ico"};
  return {kAdvisory, kResultAdvisory, gradeText(kAdvisory), "f_bluebulb.ico"};
}

std::string officerTypeText(bool corporate, bool eea, const RuleSet& set) {
  if (!corporate) return "Person";
  if (!set.countryCodes) return "Company";
  return eea ? "Company (EEA)" : "Company (non-EEA)";
}

OfficerShades shadeOfficer(const OfficerSide& own, const OfficerSide& ch, const std::string& ownRegOffice,
                           const RuleSet& set, int32_t checkDate, int32_t criticalMonths) {
  OfficerShades s;
  // crit makes any difference critical; optional softens it to advisory when one side is blank, so
  // a missing title is advisory but "Mr" against "Dr" is critical.
  auto crit = [](bool differs) { return differs ? Shade::Critical : Shade::Agree; };
  s.kind = crit(own.kind != ch.kind);
  s.type = crit(own.typeText != ch.typeText);
  s.surname = crit(!equalNoCase(own.surname, ch.surname));
  s.forenames = crit(!equalNoCase(own.forenames, ch.forenames));
  auto optional = [](const std::string& a, const std::string& b) {
    if (equalNoCase(a, b)) return Shade::Agree;
    return rt::clip(a).empty() || rt::clip(b).empty() ? Shade::Advisory : Shade::Critical;
  };
  s.title = optional(own.title, ch.title);
  s.honours = optional(own.honours, ch.honours);
  // Nationality, occupation and birth date are compared only when either side is a director;
  // otherwise they stay Agree.
  if (ch.kind == "Director" || own.kind == "Director") {
    s.nationality = crit(!equalNoCase(own.nationality, ch.nationality));
    s.occupation = crit(!equalNoCase(own.occupation, ch.occupation));
    s.dob = crit(own.dob != ch.dob);
  }
  if (set.countryCodes) {
    s.left = crit(own.left != ch.left);
    // A text difference that FUZZYMATCHUK accepts is advisory, or Agree when Companies House has
    // no country text; a rejected one is critical.
    if (rt::clip(own.countryText) != rt::clip(ch.countryText)) {
      if (FUZZYMATCHUK(ch.countryCode, own.countryCode))
        s.country = rt::clip(ch.countryText).empty() ? Shade::Agree : Shade::Advisory;
      else
        s.country = Shade::Critical;
    }
    // An own officer at the registered office agrees when Companies House says the same or gives
    // an address matching ownRegOffice; this overwrites the country shade set just above.
    if (own.registeredOffice) {
      const bool agrees = ch.registeredOffice || addressesAgree(ownRegOffice, ch.address);
      s.address = s.country = agrees ? Shade::Agree : Shade::Critical;
    } else {
      s.address = crit(!addressesAgree(own.address, ch.address));
    }
  } else {
    // Differing dates are advisory only when both, moved on by criticalMonths, fall before
    // checkDate. With bothSet, as for leaving dates, both must also be non-zero, so a difference
    // where one side is still serving is critical.
    auto dateShade = [&](int32_t a, int32_t b, bool bothSet) {
      if (a == b) return Shade::Agree;
      auto moved = [&](int32_t d) {
        // Adds the months with a year carry and clamps the day to the new month: 31 January 2008
        // plus one month gives 29 February 2008, and month 11 plus 3 gives m 14, one year on,
        // month 2.
        int m = rt::monthOf(d) + criticalMonths, y = rt::yearOf(d) + (m - 1) / 12;
        m = (m - 1) % 12 + 1;
        return rt::makeDate(std::min(rt::dayOf(d), rt::daysInMonth(m, y)), m, y);
      };
      const bool old = moved(a) < checkDate && moved(b) < checkDate && (!bothSet || (a && b));
      return old ? Shade::Advisory : Shade::Critical;
    };
    s.appointed = dateShade(own.appointed, ch.appointed, false);
    s.left = dateShade(own.left, ch.left, true);
    // Unless both sides name the UK, each country is appended on its own line, so a country
    // difference becomes an address difference and both share one shade.
    const bool uk = ukName(own.countryText, false) && ukName(ch.countryText, false);
    const std::string a = uk ? own.address : own.address + "\r\n" + own.countryText;
    const std::string b = uk ? ch.address : ch.address + "\r\n" + ch.countryText;
    s.address = s.country = crit(!addressesAgree(a, b));
  }
  // Corporate details count only under code rules, and gradeOf ignores them.
  s.corporateDifferences = set.countryCodes && (!equalNoCase(own.corporatePlace, ch.corporatePlace) ||
                                                !equalNoCase(own.corporateRegNo, ch.corporateRegNo) ||
                                                !equalNoCase(own.corporateLaw, ch.corporateLaw) ||
                                                !equalNoCase(own.corporateForm, ch.corporateForm));
  return s;
}

// The first Critical shade returns kDiffers; otherwise any Advisory shade gives kAdvisory.
uint8_t gradeOf(const OfficerShades& s) {
  const Shade all[] = {s.kind,    s.type,     s.surname,    s.forenames, s.title, s.honours,  s.nationality,
                       s.occupation, s.dob, s.appointed, s.left,      s.country, s.address};
  uint8_t grade = kMatches;
  for (Shade x : all) {
    if (x == Shade::Critical) return kDiffers;
    if (x == Shade::Advisory) grade = kAdvisory;
  }
  return grade;
}

HoldingShades shadeHolding(const HoldingSide& own, const HoldingSide& ch, const RuleSet& set) {
  HoldingShades s;
  // A holding is never critical: every difference is at worst advisory.
  auto adv = [](bool differs) { return differs ? Shade::Advisory : Shade::Agree; };
  s.type = adv(own.typeText != ch.typeText);
  s.surname = adv(!equalNoCase(own.surname, ch.surname));
  s.forenames = adv(!equalNoCase(own.forenames, ch.forenames));
  s.shareClass = adv(!equalNoCase(own.shareClass, ch.shareClass));
  s.shares = adv(own.shares != ch.shares);
  if (set.countryCodes) {
    // Under code rules a blank Companies House country or address is not counted as a difference.
    s.country = adv(rt::clip(own.countryText) != rt::clip(ch.countryText) && !rt::clip(ch.countryText).empty());
    s.address = adv(!addressesAgree(own.address, ch.address) && !rt::clip(ch.address).empty());
  } else {
    const bool uk = ukName(own.countryText, false) && ukName(ch.countryText, false);
    const std::string a = uk ? own.address : own.address + "\r\n" + own.countryText;
    const std::string b = uk ? ch.address : ch.address + "\r\n" + ch.countryText;
    s.address = s.country = adv(COMPAREADDRESSES(rt::upper(a), rt::upper(b), 1) != 1);
  }
  return s;
}

}  // namespace tq::chcheck
