/*
 * Rules and text conversions for dividends with no screen: form defaults and checks, waiver
 * normalising, money and words for the mail-merge line, names, and the company folder name. Most
 * functions only map their arguments. companySecretarySignature is an exception: it walks
 * DIRECTORS and PERSON, then restores both buffers before applying secretarySignature. The two
 * list views return PagedView callbacks. These prime the key at the start and just past the end of
 * one company's or dividend's range, tell which side of that range a record lies, and build
 * display rows. Each build restores the buffers it borrows.
 */
#include "main/members/dividend_rules.h"

#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/paths/URLENCODE.h"
#include "functions/words/NUMBER2TEXT2.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::members {

namespace {

// Trims only spaces, not tabs. An all-blank string gives "".
std::string trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// An empty word is shown as Zero, so starred("") gives "****Zero****".
std::string starred(const std::string& word) { return "****" + (word.empty() ? std::string("Zero") : word) + "****"; }

std::string wordsOf(long long n) { return trimmed(NUMBER2TEXT2(rt::Decimal(n))); }

rt::ui::Cell cell(std::string text) {
  rt::ui::Cell c;
  c.text = std::move(text);
  return c;
}

}  // namespace

// Only trailing blanks are removed; leading ones are kept.
std::string defaultDividendDescription(std::string_view yearEndText) {
  std::string_view y = yearEndText;
  while (!y.empty() && y.back() == ' ') y.remove_suffix(1);
  return "Final dividend for the year ended " + std::string(y) + " xxxx";
}

// Both ends count as valid: 0 and 100 pass, and -0.01 and 100.01 fail.
bool taxRateInRange(const rt::Decimal& rate) { return rate.sign() >= 0 && rate <= rt::Decimal(100); }

// Rows that are not current secretaries (another flag or a non-zero dateLeft) are passed over.
// Each remaining one overwrites the result, so the last wins. "John Paul" "Smith" gives "J. Smith
// (Company Secretary)". Only a found secretary's text is cut to `width`.
std::string secretarySignature(const std::vector<OfficerForSignature>& officers, size_t width) {
  std::string out = "Company Secretary";
  for (const auto& o : officers) {
    if (trimmed(o.flag) != "Company Secretary" || o.dateLeft != 0) continue;
    const std::string forenames = trimmed(o.forenames), surname = trimmed(o.surname);
    std::string name = forenames.empty() ? surname : forenames.substr(0, 1) + ". " + surname;
    out = rt::cut(name + " (Company Secretary)", width);
  }
  return out;
}

// DIR and PER are saved and restored, so the caller's buffers survive the walk. The loop stops at
// the first row of another company. A secretary whose person cannot be read is left out entirely.
// Other rows are kept with empty names and ignored by secretarySignature.
std::string companySecretarySignature(int32_t companyId, size_t width) {
  std::vector<OfficerForSignature> officers;
  rt::TableUse d(DIRECTORS), p(PERSON);
  const DIRECTORS_RECORD keptOfficer = DIR;
  const PERSON_RECORD keptPerson = PER;
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  if (DIRECTORS.set(DIR.COMPANYIDKEY) == rt::kNoError) {
    while (DIRECTORS.next() == rt::kNoError && DIR.COMPANYID == companyId) {
      OfficerForSignature o{DIR.DIRECTORFLAG.clip(), DIR.DATE_LEFT, {}, {}};
      if (trimmed(o.flag) == "Company Secretary" && o.dateLeft == 0) {
        PERSON.clear();
        PER.PERSONID = DIR.PERSONID;
        if (PERSON.get(PER.BYPERSONID) != rt::kNoError) continue;  // no name to sign with
        o.forenames = PER.FORENAMES.clip();
        o.surname = PER.SURNAME.clip();
      }
      officers.push_back(std::move(o));
    }
  }
  DIR = keptOfficer;
  PER = keptPerson;
  return secretarySignature(officers, width);
}

// For 2024 this gives 6 April 2023 to 5 April 2024.
std::pair<int32_t, int32_t> taxYearDates(int year) {
  return {rt::makeDate(6, 4, year - 1), rt::makeDate(5, 4, year)};
}

// Any type but "M", including "" or "p", becomes "P". A percentage waiver of 0 is taken as the
// whole dividend, and the unused amount of the other kind is zeroed.
void normaliseWaiver(std::string& type, rt::Decimal& percentage, rt::Decimal& money) {
  if (type != "M") type = "P";
  if (type == "P") {
    if (percentage.isZero()) percentage = rt::Decimal(100);
    money = rt::Decimal();
  } else {
    percentage = rt::Decimal();
  }
}

// 0 and 100 per cent and zero money are accepted. Other types are not checked.
std::string waiverProblem(std::string_view type, const rt::Decimal& percentage, const rt::Decimal& money) {
  if (type == "P" && (percentage > rt::Decimal(100) || percentage.sign() < 0))
    return "The percentage waived must be between 0 and 100.";
  if (type == "M" && money.sign() < 0) return "The monetary value waived cannot be negative.";
  return {};
}

// Unlike normaliseWaiver, the type is kept as given and money is not zeroed; only a "P" with 0 per
// cent becomes 100.
DefaultWaiver defaultWaiverOf(std::string_view memberType, const rt::Decimal& memberPercent,
                              const rt::Decimal& memberMoney) {
  DefaultWaiver w{std::string(memberType), memberPercent, memberMoney};
  if (w.type == "P" && w.percentage.isZero()) w.percentage = rt::Decimal(100);
  return w;
}

std::string figures(const rt::Decimal& value, std::string_view picture) { return trimmed(rt::format(value, picture)); }

std::string moneyText(const rt::Decimal& amount) { return figures(amount.round(2), "@n-20.2"); }

// Stars pad only up to 12 characters: "1,234.05" gives "****1,234.05", while "1,234,567.89" is
// already 12 and gets none.
std::string paddedMoneyText(const rt::Decimal& amount) {
  std::string s = moneyText(amount);
  if (s.size() < 12) s.insert(0, 12 - s.size(), '*');
  return s;
}

// Example: 1234.567 rounds to 1234.57, giving 1234 pounds and pence 57. The digit words are Four,
// Three, Two and One, ten thousands is wordsOf(0), and millions is wordsOf(0). Pence are not
// zero-padded, so 0.05 gives "5". Digits use the absolute pounds below a thousand million, and
// millions is the whole count of millions, up to 999, not a single digit.
NetInWords netInWords(const rt::Decimal& net) {
  NetInWords w;
  const rt::Decimal rounded = net.round(2);
  const rt::Decimal whole = rounded.truncate(0);
  const long long pounds = whole.toInt64();
  const long long pence = ((rounded - whole) * rt::Decimal(100)).round(0).toInt64();
  w.pounds = wordsOf(pounds);
  if (w.pounds.empty()) w.pounds = "Zero";
  w.pence = pence == 0 ? "00" : std::to_string(pence < 0 ? -pence : pence);
  const long long n = (pounds < 0 ? -pounds : pounds) % 1000000000LL;
  auto digit = [n](int place) {  // place 0 = units
    long long d = n;
    for (int i = 0; i < place; ++i) d /= 10;
    return d % 10;
  };
  w.units = starred(wordsOf(digit(0)));
  w.tens = starred(wordsOf(digit(1)));
  w.hundreds = starred(wordsOf(digit(2)));
  w.thousands = starred(wordsOf(digit(3)));
  w.tenThousands = starred(wordsOf(digit(4)));
  w.hundredThousands = starred(wordsOf(digit(5)));
  w.millions = starred(wordsOf(n / 1000000));
  return w;
}

// Blank parts are skipped, so "Mr", "", "Smith" gives "Mr Smith".
std::string joinedName(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string out;
  for (std::string_view part : {title, forenames, surname}) {
    std::string p = trimmed(part);
    if (p.empty()) continue;
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

// The member name is used untrimmed. With no member name the result starts "& ", for example "&
// Jane Smith".
std::string shareholderName(std::string_view memberName, std::string_view jointName) {
  std::string out(memberName);
  if (!trimmed(jointName).empty()) out += (out.empty() ? "& " : " & ") + trimmed(jointName);
  return oneLine(out);
}

// Only CR and LF are replaced; commas and quotes are left as they are.
std::string oneLine(std::string_view value) {
  std::string out(value);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// An encoded name that is empty, "." or ".." would name the companies folder or its parent, so it
// becomes "_".
std::string companyFolderName(std::string_view companyName) {
  std::string name = URLENCODE(trimmed(companyName), 1);
  if (name.empty() || name == "." || name == "..") return "_";
  return name;
}

// The range is one company's dividends: primeStart keys at COID, and primeEnd keys at COID+1 so
// the end sits just past the last of them.
common::PagedView dividendListView(int32_t companyId) {
  common::PagedView v;
  v.table = &DIVIDENDS;
  v.key = DIV.COIDKEY;
  v.primeStart = [companyId] {
    DIVIDENDS.clear();
    DIV.COID = companyId;
  };
  v.primeEnd = [companyId] {
    DIVIDENDS.clear();
    DIV.COID = companyId + 1;
  };
  v.side = [companyId] { return DIV.COID < companyId ? -1 : DIV.COID > companyId ? 1 : 0; };
  v.build = [] {
    rt::ui::Row r;
    r.key = DIVIDENDS.recordNumber();
    // The class lookup borrows SHA and restores it, so the caller's share class is unchanged after
    // each row.
    SHARETYPES_RECORD kept = SHA;
    SHARETYPES.clear();
    SHA.SHARETYPEID = DIV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    r.cells.push_back(cell(rt::format(int64_t(DIV.DATE), "@d06b")));
    r.cells.push_back(cell(rt::format(int64_t(DIV.REGISTERED_DATE), "@d06b")));
    r.cells.push_back(cell(SHA.DESCRIPTION.clip()));
    r.cells.push_back(cell(DIV.DESCRIPTION.clip()));
    r.cells.push_back(cell(trimmed(rt::format(DIV.RATE.value(), "@n~£~19.8"))));
    SHA = kept;
    return r;
  };
  return v;
}

common::PagedView waiverListView(int32_t diviId) {
  common::PagedView v;
  v.table = &DIVI_WAIVERS;
  v.key = DIVW.DIVIID_MEMBERCOIDKEY;
  v.primeStart = [diviId] {
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = diviId;
  };
  v.primeEnd = [diviId] {
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = diviId + 1;
  };
  v.side = [diviId] { return DIVW.DIVIID < diviId ? -1 : DIVW.DIVIID > diviId ? 1 : 0; };
  v.sortField = [] { return common::SortValue(rt::upper(DIVW.MEMBER_CO_ID.clip())); };
  // With `high`, twenty DEL characters, which sort above printable ASCII, place the locator after
  // every reference beginning with `text`.
  v.primeLocator = [diviId](const std::string& text, bool high) {
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = diviId;
    DIVW.MEMBER_CO_ID = high ? text + std::string(20, '\x7f') : text;
  };
  v.build = [] {
    rt::ui::Row r;
    r.key = DIVI_WAIVERS.recordNumber();
    // MEM and PER are saved and restored around the lookup, so building a row does not change the
    // caller's member or person.
    MEMBERS_RECORD keptMember = MEM;
    PERSON_RECORD keptPerson = PER;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = DIVW.MEMBER_CO_ID;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    r.cells.push_back(cell(MEM.MEMBERID.clip()));
    r.cells.push_back(cell(PER.SURNAME.clip()));
    r.cells.push_back(cell(PER.FORENAMES.clip()));
    // A zero percentage or amount shows as a blank cell rather than 0.
    r.cells.push_back(cell(DIVW.PERCENTAGE.value().isZero() ? "" : trimmed(rt::format(DIVW.PERCENTAGE.value(), "@n7.2")) + "%"));
    r.cells.push_back(cell(DIVW.MONETARYVALUE.value().isZero() ? "" : moneyText(DIVW.MONETARYVALUE.value())));
    MEM = keptMember;
    PER = keptPerson;
    return r;
  };
  return v;
}

}  // namespace tq::members
