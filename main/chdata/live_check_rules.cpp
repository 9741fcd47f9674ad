/*
 * Turns the Companies House answer in GLO::CH_DATA into values comparable with the COMPANY buffer,
 * compares them row by row and writes ticked rows back. prepareLiveCheck must run first: it tidies
 * CH_DATA in place and sorts the company's own SIC codes. Its LivePrepared result feeds
 * compareLive, applyLiveUpdate and liveRowTexts. compareLive's ticked flags decide what
 * applyLiveUpdate writes. detailedCheckRefusal separately gives the reason, if any, why the
 * detailed check cannot run.
 */
#include "main/chdata/live_check_rules.h"

#include <algorithm>
#include <cstdlib>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/EXTRACTPOSTCODE.h"
#include "functions/text/FIRSTCAP.h"
#include "functions/text/ISNUMONLY.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::chdata {

namespace {

// Joins with single spaces, adding none while the result is still empty.
std::string join(std::initializer_list<const std::string*> parts) {
  std::string out;
  for (const std::string* p : parts) out += (out.empty() ? "" : " ") + *p;
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// True only when the whole clipped, upper-cased line equals a listed name, not when it merely
// contains one.
bool isListedCity(std::string_view line) {
  static const char* const cities[] = {"LONDON",      "BIRMINGHAM", "LEEDS",      "BRISTOL",  "DERBY",     "SWANSEA",
                                       "MILTON KEYNES", "NORTHAMPTON", "PORTSMOUTH", "MANCHESTER", "LIVERPOOL",
                                       "CROYDON",     "EDINBURGH",  "GLASGOW",    "CARDIFF",  "NOTTINGHAM", "LEICESTER",
                                       "SHEFFIELD"};
  std::string u = rt::upper(rt::clip(line));
  for (const char* c : cities)
    if (u == c) return true;
  return false;
}

std::string lowerClip(std::string_view s) { return rt::lower(rt::clip(s)); }

}  // namespace

// Spreads up to eight first-capped lines over four slots, joining leading lines with spaces when
// there are more than four. Lines beyond eight are dropped and each slot is cut to 50 characters.
// With three lines, a listed city as the third line stays in slot 3. Example: "Unit 4", "Mill
// Lane", "LEEDS" fill slots 1 to 3, while a third line "Otley" shifts the last two lines to slots
// 3 and 4.
std::array<std::string, 4> distributeAddressLines(const std::vector<std::string>& in) {
  std::vector<std::string> l;
  for (const std::string& s : in) l.push_back(FIRSTCAP(rt::clip(s)));
  std::array<std::string, 4> out;
  switch (l.size()) {
    case 0: break;
    case 1: out = {l[0], "", "", ""}; break;
    case 2: out = {l[0], "", l[1], ""}; break;
    case 3:
      if (isListedCity(in[2])) out = {l[0], l[1], l[2], ""};
      else out = {l[0], "", l[1], l[2]};
      break;
    case 4: out = {l[0], l[1], l[2], l[3]}; break;
    case 5: out = {l[0], join({&l[1], &l[2]}), l[3], l[4]}; break;
    case 6: out = {join({&l[0], &l[1]}), join({&l[2], &l[3]}), l[4], l[5]}; break;
    case 7: out = {join({&l[0], &l[1]}), join({&l[2], &l[3], &l[4]}), l[5], l[6]}; break;
    default: out = {join({&l[0], &l[1]}), join({&l[2], &l[3], &l[4], &l[5]}), l[6], l[7]}; break;
  }
  for (std::string& s : out) s = rt::cut(s, 50);
  return out;
}

// Examples: "SC123456" gives Scotland, "01234567" gives England and Wales, and a number matching
// no rule gives blank.
std::string placeOfRegistration(std::string_view regNo) {
  std::string n = rt::clip(regNo);
  if (n.empty()) return {};
  if (n[0] == 'S') return "Scotland";
  if (rt::isNumeric(n) && n.find_first_not_of("0123456789") == std::string::npos) return "England and Wales";
  if (startsWith(n, "OC")) return "England and Wales";
  return {};
}

// Unmapped categories come back unchanged. Later tests override earlier ones, so each prefix test
// wins over the exact names above it.
std::string companyTypeFromCategory(std::string_view category) {
  std::string c = rt::clip(category);
  std::string t = c;
  if (c == "Private Limited Company") t = "Private Company Limited by Shares";
  else if (c == "Public Limited Company") t = "PLC";
  else if (c == "Limited Liability Partnership") t = "LLP";
  if (startsWith(c, "PRI/LTD BY GUAR/NSC")) t = "Private Company Limited by Guarantee (no share cap)";
  if (startsWith(c, "PRIV LTD")) t = "Private Company Limited by Shares (exempt)";
  if (startsWith(c, "PRI/LBG/NSC")) t = "Private Company Limited by Guarantee (exempt)";
  if (startsWith(c, "Private Unlimited Company")) t = "Private Unlimited Company with Share Capital";
  if (c == "Private Unlimited") t = "Private Unlimited Company without Share Capital";
  if (startsWith(c, "Limited Liability Partnership")) t = "LLP";
  return t;
}

// Compared upper-cased; "UNDEF" passes through, and any other text, blank included, gives "GBR".
std::string countryIsoOf(std::string_view country) {
  std::string c = rt::upper(rt::clip(country));
  if (c == "ENGLAND") return "GB-ENG";
  if (c == "WALES") return "GB-WLS";
  if (c == "SCOTLAND") return "GB-SCT";
  if (c == "NORTHERN IRELAND" || c == "NI" || c == "N.I." || c == "N. IRELAND" || c == "N.IRELAND" ||
      c == "N IRELAND")
    return "GB-NIR";
  if (c == "UNDEF") return "UNDEF";
  return "GBR";
}

// Non-blank codes come first in ascending text order and blanks last, e.g. {"", "5", "", "3"}
// becomes {"3", "5", "", ""}.
std::array<std::string, 4> sortSicCodes(std::array<std::string, 4> codes) {
  for (std::string& c : codes) c = rt::clip(c);
  std::stable_sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
    if (a.empty() != b.empty()) return b.empty();
    return a < b;
  });
  return codes;
}

// Blank text and text starting with "none" in any case give blank.
std::string sicCodeOfText(std::string_view text) {
  std::string t = rt::clip(text);
  if (t.empty() || rt::lower(rt::left(t, 4)) == "none") return {};
  return rt::clip(rt::left(t, 4));
}

// Needs two positive numbers of 12 characters each, taken by rt::sub from positions 1 and 13.
bool transactionIdUsable(std::string_view id) {
  auto half = [&](size_t from) {
    std::string part = rt::sub(id, long(from) + 1, 12);
    return rt::isNumeric(part) && std::atoll(part.c_str()) > 0;
  };
  return half(0) && half(12);
}

LivePrepared prepareLiveCheck() {
  auto& d = GLO::CH_DATA;
  LivePrepared p;
  const rt::Text<50>* src[] = {&d.ADDRESSLINE1, &d.ADDRESSLINE2, &d.ADDRESSLINE3, &d.ADDRESSLINE4,
                               &d.ADDRESSLINE5, &d.ADDRESSLINE6, &d.ADDRESSLINE7, &d.ADDRESSLINE8};
  std::vector<std::string> lines;
  // Blank lines are skipped. The last line in which EXTRACTPOSTCODE finds a postcode sets
  // p.postcode, which is appended after the four slots.
  for (const rt::Text<50>* s : src) {
    std::string line = s->clip();
    if (line.empty()) continue;
    std::string postcode = EXTRACTPOSTCODE(line);
    if (!postcode.empty()) p.postcode = postcode;
    if (!rt::clip(line).empty()) lines.push_back(rt::clip(line));
  }
  p.country = d.ADDRESSCOUNTRY.clip();
  p.lines = distributeAddressLines(lines);
  // Joined with CR LF, like ownAddress below; the upper-cased copy goes into CH_DATA.ADDRESS.
  p.chAddress = p.lines[0];
  for (const std::string* s : {&p.lines[1], &p.lines[2], &p.lines[3], &p.postcode})
    if (!rt::clip(*s).empty()) p.chAddress += "\r\n" + rt::clip(*s);
  d.ADDRESS = rt::upper(p.chAddress);
  p.ownAddress = COM.ADD1.clip();
  for (const rt::Text<50>* s : {&COM.ADD2, &COM.ADD3, &COM.ADD4, &COM.ADD5})
    if (!s->blank()) p.ownAddress += "\r\n" + s->clip();
  p.placeReg = placeOfRegistration(COM.REGNO.view());
  p.typeCompany = companyTypeFromCategory(d.COMPANYCATEGORY.view());
  d.COMPANYNAME = FIRSTCAP(d.COMPANYNAME.clip());

  // Own codes are sorted and written back into COM before comparing, so codes held in another
  // order do not show as differences. The CH texts are reduced to codes and sorted the same way.
  auto own = sortSicCodes({COM.SICODE.clip(), COM.SICODE2.clip(), COM.SICODE3.clip(), COM.SICODE4.clip()});
  COM.SICODE = own[0], COM.SICODE2 = own[1], COM.SICODE3 = own[2], COM.SICODE4 = own[3];
  auto ch = sortSicCodes({sicCodeOfText(d.SICCODESSICTEXT1.view()), sicCodeOfText(d.SICCODESSICTEXT2.view()),
                          sicCodeOfText(d.SICCODESSICTEXT3.view()), sicCodeOfText(d.SICCODESSICTEXT4.view())});
  d.SICCODESSICTEXT1 = ch[0], d.SICCODESSICTEXT2 = ch[1], d.SICCODESSICTEXT3 = ch[2], d.SICCODESSICTEXT4 = ch[3];
  // Example: a due date of N gives a made-up date of N minus 28; a zero due date stays zero.
  d.RETURNSNEXTMADEUPTODATE = d.RETURNSNEXTDUEDATE != 0 ? d.RETURNSNEXTDUEDATE - 28 : 0;
  std::string memo = rt::clip(COM.CORRESPADDRESS.view());
  // A non-blank CORRESPADDRESS holds the full name of a long name (see applyLiveUpdate), so it is
  // compared in place of NAME.
  p.ownLongName = memo.empty() ? COM.NAME.clip() : memo;
  return p;
}

LiveComparison compareLive(const LivePrepared& p) {
  const auto& d = GLO::CH_DATA;
  LiveComparison c;
  // A differing row is marked and ticked and raises the critical or advisory flag; name,
  // registered office and type are critical.
  auto row = [&](int r, bool equal, bool critical) {
    if (equal) return;
    c.differs[r] = c.ticked[r] = true;
    (critical ? c.critical : c.advisory) = true;
  };
  auto dateRow = [&](int r, int32_t own, int32_t ch) {
    row(r, own == ch, false);
    // When the Companies House date is the earlier one, the row is left unticked with a warning,
    // so the later own date is not overwritten by default.
    if (own != ch && ch < own) c.ticked[r] = false, c.dateWarning[r] = true;
  };
  row(kRowName, rt::lower(p.ownLongName) == lowerClip(d.COMPANYNAME.view()), true);
  row(kRowRegOffice, COMPAREADDRESSES(rt::upper(p.ownAddress), rt::upper(p.chAddress)) == 1, true);
  // With REG_OFFICE_FLAG 1, a differing registered office is left unticked and flagged
  // regOfficeAtPresenter.
  if (c.differs[kRowRegOffice] && COM.REG_OFFICE_FLAG == 1) c.ticked[kRowRegOffice] = false, c.regOfficeAtPresenter = true;
  row(kRowType, lowerClip(COM.TYPECOMPANY.view()) == rt::lower(p.typeCompany), true);
  row(kRowPlaceReg, lowerClip(COM.PLACEREG.view()) == rt::lower(p.placeReg), false);
  row(kRowIncorp, COM.DATEINCORP == d.INCORPORATIONDATE, false);
  row(kRowYearEnd, COM.YEAR_END_DAY == d.ACCOUNTSACCOUNTREFDATE_DAY &&
                       COM.YEAR_END_MONTH.clip() == d.ACCOUNTSACCOUNTREFDATE_MONTH.clip(), false);
  dateRow(kRowAccNext, COM.N1, d.ACCOUNTSNEXTDUEDATE);
  dateRow(kRowLastAcc, COM.DATE_LAST_ACS, d.ACCOUNTSLASTMADEUPDATE);
  dateRow(kRowLastAr, COM.DATE_LAST_AR, d.RETURNSLASTMADEUPDATE);
  dateRow(kRowNextAr, COM.NEXTARDUEDATE, d.RETURNSNEXTDUEDATE);
  dateRow(kRowNextArMadeUp, COM.NEXTARTODATE, d.RETURNSNEXTMADEUPTODATE);
  dateRow(kRowLastFullMembers, COM.LASTFULLMEMDATE, d.LASTFULLMEMDATE);
  row(kRowSic1, COM.SICODE.clip() == d.SICCODESSICTEXT1.clip(), false);
  row(kRowSic2, COM.SICODE2.clip() == d.SICCODESSICTEXT2.clip(), false);
  row(kRowSic3, COM.SICODE3.clip() == d.SICCODESSICTEXT3.clip(), false);
  row(kRowSic4, COM.SICODE4.clip() == d.SICCODESSICTEXT4.clip(), false);
  c.grade = c.critical ? kLiveCritical : c.advisory ? kLiveAdvisory : kLiveMatches;
  return c;
}

void applyLiveUpdate(const LivePrepared& p, const LiveComparison& c, bool upperCaseName) {
  const auto& d = GLO::CH_DATA;
  const auto& t = c.ticked;
  if (t[kRowName]) {
    std::string name = d.COMPANYNAME.clip();
    if (upperCaseName) name = rt::upper(name);
    // Names over 50 characters keep the full text in CORRESPADDRESS and the first 50 in NAME;
    // shorter names blank CORRESPADDRESS. Example: a 60-character name gives 50 in NAME and all 60
    // in CORRESPADDRESS.
    COM.CORRESPADDRESS = rt::cut(name, 50) != name ? name : std::string();
    COM.NAME = rt::cut(name, 50);
  }
  if (t[kRowRegOffice]) {
    // The postcode goes into ADD5, which prepareLiveCheck reads back into ownAddress.
    COM.ADD1 = p.lines[0], COM.ADD2 = p.lines[1], COM.ADD3 = p.lines[2], COM.ADD4 = p.lines[3];
    COM.ADD5 = p.postcode;
    COM.ADD_COUNTRY = p.country;
    COM.COUNTRYISO = countryIsoOf(p.country);
  }
  if (t[kRowType]) COM.TYPECOMPANY = p.typeCompany;
  if (t[kRowPlaceReg]) COM.PLACEREG = rt::cut(p.placeReg, 20);
  if (t[kRowIncorp]) COM.DATEINCORP = d.INCORPORATIONDATE;
  if (t[kRowYearEnd]) COM.YEAR_END_DAY = d.ACCOUNTSACCOUNTREFDATE_DAY, COM.YEAR_END_MONTH = d.ACCOUNTSACCOUNTREFDATE_MONTH;
  if (t[kRowAccNext]) COM.N1 = d.ACCOUNTSNEXTDUEDATE;
  if (t[kRowLastAcc]) COM.DATE_LAST_ACS = d.ACCOUNTSLASTMADEUPDATE;
  if (t[kRowLastAr]) COM.DATE_LAST_AR = d.RETURNSLASTMADEUPDATE;
  if (t[kRowNextAr]) COM.NEXTARDUEDATE = d.RETURNSNEXTDUEDATE;
  if (t[kRowNextArMadeUp]) COM.NEXTARTODATE = d.RETURNSNEXTMADEUPTODATE;
  if (t[kRowLastFullMembers]) COM.LASTFULLMEMDATE = d.LASTFULLMEMDATE;
  if (t[kRowSic1]) COM.SICODE = d.SICCODESSICTEXT1;
  if (t[kRowSic2]) COM.SICODE2 = d.SICCODESSICTEXT2;
  if (t[kRowSic3]) COM.SICODE3 = d.SICCODESSICTEXT3;
  if (t[kRowSic4]) COM.SICODE4 = d.SICCODESSICTEXT4;
}

}  // namespace tq::chdata

namespace tq::chdata {

// Own and Companies House texts for one row, from p and CH_DATA. Dates use the "@d06b" picture,
// each CR LF in an address becomes ", ", and an unknown row gives two blanks.
std::pair<std::string, std::string> liveRowTexts(const LivePrepared& p, int row) {
  const auto& d = GLO::CH_DATA;
  auto date = [](int32_t v) { return rt::format(v, "@d06b"); };
  auto joinedLines = [](const std::string& text) {
    std::string out = text;
    for (size_t i; (i = out.find("\r\n")) != std::string::npos;) out.replace(i, 2, ", ");
    return out;
  };
  switch (row) {
    case kRowName: return {p.ownLongName, d.COMPANYNAME.clip()};
    case kRowRegOffice: return {joinedLines(p.ownAddress), joinedLines(p.chAddress)};
    case kRowType: return {COM.TYPECOMPANY.clip(), p.typeCompany};
    case kRowPlaceReg: return {COM.PLACEREG.clip(), p.placeReg};
    case kRowIncorp: return {date(COM.DATEINCORP), date(d.INCORPORATIONDATE)};
    case kRowYearEnd:
      return {std::to_string(COM.YEAR_END_DAY) + " " + COM.YEAR_END_MONTH.clip(),
              std::to_string(d.ACCOUNTSACCOUNTREFDATE_DAY) + " " + d.ACCOUNTSACCOUNTREFDATE_MONTH.clip()};
    case kRowAccNext: return {date(COM.N1), date(d.ACCOUNTSNEXTDUEDATE)};
    case kRowLastAcc: return {date(COM.DATE_LAST_ACS), date(d.ACCOUNTSLASTMADEUPDATE)};
    case kRowLastAr: return {date(COM.DATE_LAST_AR), date(d.RETURNSLASTMADEUPDATE)};
    case kRowNextAr: return {date(COM.NEXTARDUEDATE), date(d.RETURNSNEXTDUEDATE)};
    case kRowNextArMadeUp: return {date(COM.NEXTARTODATE), date(d.RETURNSNEXTMADEUPTODATE)};
    case kRowLastFullMembers: return {date(COM.LASTFULLMEMDATE), date(d.LASTFULLMEMDATE)};
    case kRowSic1: return {COM.SICODE.clip(), d.SICCODESSICTEXT1.clip()};
    case kRowSic2: return {COM.SICODE2.clip(), d.SICCODESSICTEXT2.clip()};
    case kRowSic3: return {COM.SICODE3.clip(), d.SICCODESSICTEXT3.clip()};
    case kRowSic4: return {COM.SICODE4.clip(), d.SICCODESSICTEXT4.clip()};
    default: return {};
  }
}

// Returns a title and message for the first failing condition in this order, or two blanks when
// none fails; reads COM, CH_DATA and the PRE buffer.
std::pair<std::string, std::string> detailedCheckRefusal() {
  const std::string lead = "The detailed Companies House data check of|Officers/Members/Share Types etc. ";
  const std::string notAvailable = "Data Check Not Available";
  if (COM.TYPECOMPANY.clip() == "LLP")
    return {"Detailed Data Check not Available", "Detailed Data Check is not available for LLPs."};
  if (rt::upper(rt::clip(GLO::CH_DATA.COMPANYSTATUS.view())).rfind("DISSOLVED", 0) == 0)
    return {notAvailable, lead + "is not available|as this company has been dissolved."};
  if (COM.EF_TAG.clip().size() != 6)
    return {notAvailable, lead + "is not available|as this company does not have a 6 character |Company "
                                 "Authentication Code entered."};
  if (COM.EF_TAG_ACCEPTED != 1)
    return {notAvailable, lead + "is not available|as this company does not have its 6 character |Company "
                                 "Authentication Code marked as accepted|by Companies House."};
  if (PRE.EFILEMETHOD.clip() != "XM")
    return {notAvailable, lead + "works in conjunction|with Electronic Filing direct with Companies House.||The "
                                 "\"Presenter\" for this company is not set up for|eFiling, therefore the detailed "
                                 "data check is not available."};
  const std::string id = PRE.CHEF_PRESENTERID.clip(), code = PRE.CHEF_AUTHCODE.clip();
  // The presenter ID must be 11 characters that ISNUMONLY accepts; the auth code only needs length
  // 11.
  if (id.size() != 11 || ISNUMONLY(id) != 1 || code.size() != 11)
    return {notAvailable, lead + "is not available|as the \"Presenter ID\" must be exactly 11 characters,|all "
                                 "numeric, and the \"Presenter Auth Code\" must be|exactly 11 characters, letters "
                                 "and/or numbers."};
  return {};
}

}  // namespace tq::chdata
