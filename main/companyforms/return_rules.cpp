/*
 * Validation rules for the company returns (annual return, return of allotment and the officer
 * checks), run over plain values. Each check appends CRLF-ended lines to a text buffer through
 * addReturnLine. ar01Checks and sh01Checks run presenterChecks, the capital rows and the other
 * checks in a fixed order, and the order of their lines follows it. A `block` flag is raised when
 * filing must stop. Helpers map company-type texts to codes and back, and build the tab titles
 * with grouped share counts.
 */
#include "main/companyforms/return_rules.h"

#include "functions/capital/capital_text.h"
#include "functions/dialogs/WORKINGDAYS.h"
#include "functions/text/ISNUMONLY.h"
#include "main/annual_return/return_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

namespace {

const char* kReturnCrLf = "\r\n";
// Starts with two blanks, which survive because addReturnLine clips only the accumulated text,
// never the line being added.
const char* kPaper = "  This is a limit imposed by Companies House for XML eFiling. This Return must be submitted on paper.";

// Trailing blanks of the buffer are clipped before each line is appended, so a line always follows
// the previous text directly and ends with CRLF.
void addReturnLine(std::string& text, std::string_view line) {
  text = rt::clip(text);
  text += line;
  text += kReturnCrLf;
}

std::string lower(std::string_view s) { return rt::lower(rt::clip(s)); }

int32_t oct2009() { return annual_return::ar01Date(); }

// Rounds to six places first, so a payable of 0.0000004 counts as zero, and any negative value is
// caught too.
bool payableNotPositive(const rt::Decimal& v) { return v.round(6).sign() <= 0; }

}  // namespace

// Matching is case-insensitive on the clipped text and falls back to 2 when nothing matches.
int16_t returnCompanyType(std::string_view typeText) {
  const std::string t = lower(typeText);
  int16_t code = 2;
  // Any text beginning "public" maps to 1 as well as the exact "public limited company" and "plc".
  if (t == "public limited company" || t == "plc" || t.substr(0, 6) == "public") code = 1;
  else if (t == "private company limited by guarantee (no share capital)") code = 3;
  else if (t == "private company limited by shares (no share capital)") code = 4;
  else if (t == "private company limited by guarantee") code = 5;
  else if (t == "private unlimited company") code = 6;
  // The second chain assigns only when one of its texts matches, so otherwise the result of the
  // first chain stands; "llp" gives 8 and "private unlimited company without share capital" gives
  // 7.
  if (t == "plc") code = 1;
  else if (t == "private company limited by guarantee (no share cap)") code = 3;
  else if (t == "private company limited by shares (exempt)") code = 4;
  else if (t == "private company limited by guarantee (exempt)") code = 5;
  else if (t == "private unlimited company with share capital") code = 6;
  else if (t == "private unlimited company without share capital") code = 7;
  else if (t == "llp") code = 8;
  return code;
}

// Any code outside 1 and 3..8, including 2, gets the default text.
std::string returnCompanyTypeText(int16_t code, bool tradedShown) {
  switch (code) {
    case 1: return tradedShown ? "PLC (Traded on a Regulated Market)" : "PLC";
    case 3: return "Private Company Ltd by Guarantee (no share cap)";
    case 4: return "Private Company Ltd by Shares (exempt)";
    case 5: return "Private Company Ltd by Guarantee (exempt)";
    case 6: return "Private unlimited Company with Share Capital";
    case 7: return "Private unlimited Company without Share Capital";
    case 8: return "LLP";
    default: return "Private Company Limited by Shares";
  }
}

// Codes 3, 5, 7 and 8 have none, so they skip the member, class, currency and share-count checks.
bool hasShareCapital(int16_t code) { return code == 1 || code == 2 || code == 4 || code == 6; }

// For example, code 1 with tradedFlag set and a returnDate on or after revisedFormsDate() gives
// "9", while code 4 gives "4" whatever the flag.
std::string returnTypeDigit(int16_t code, bool tradedFlag, int32_t returnDate) {
  if (code == 1 && tradedFlag && returnDate >= annual_return::revisedFormsDate()) return "9";
  return std::to_string(code);
}

// `block` is only ever raised here, never cleared, so a caller can pass a flag already set by
// earlier checks.
std::string presenterChecks(const PresenterFacts& p, bool& block) {
  std::string t;
  const std::string name = rt::clip(p.name);
  // With no presenter name the other presenter fields are not examined at all.
  if (name.empty()) {
    addReturnLine(t, "Company " + rt::clip(p.companyName) + " has no Presenter.");
    block = true;
    return t;
  }
  if (rt::clip(p.add1).empty()) addReturnLine(t, "Presenter " + name + " does not have address line 1.");
  const std::string id = rt::clip(p.presenterId), code = rt::clip(p.authCode);
  // A missing ID or auth code raises `block` but the checks go on, so an empty ID also produces
  // the format line below.
  if (id.empty()) {
    addReturnLine(t, "Presenter " + name + " has no Companies House Presenter ID.");
    block = true;
  }
  if (code.empty()) {
    addReturnLine(t, "Presenter " + name + " has no Companies House \"Auth Code\".");
    block = true;
  }
  // Requires exactly 11 characters, all accepted by ISNUMONLY; the auth code below is checked for
  // length only.
  if (id.size() != 11 || !ISNUMONLY(id))
    addReturnLine(t, "Presenter ID \"" + id + "\" format invalid - must be exactly 11 characters, all numeric.");
  if (code.size() != 11) addReturnLine(t, "Presenter Auth Code format invalid - must be exactly 11 characters.");
  return t;
}

namespace {

// Appends problems and warnings for each statement-of-capital row, in row order.
void capitalChecks(const Ar01Input& in, Ar01Result& r) {
  for (const auto& c : in.capital) {
    const std::string cls = rt::clip(c.shareClass);
    // A negative share count is reported instead of a negative aggregate; the two never both
    // appear for one row.
    if (c.shares.sign() < 0)
      addReturnLine(r.problems, "Negative number of shares for " + cls + " - see 'Statement of Capital' tab for details.");
    else if (c.aggregate.sign() < 0)
      addReturnLine(r.problems,
          "Aggregate Nominal Value for " + cls + " must be positive - see 'Statement of Capital' tab for details.");
    // A zero aggregate is a problem only when shares are held; a row with no shares and no value
    // passes.
    if (c.aggregate.isZero() && !c.shares.isZero())
      addReturnLine(r.problems,
          "Aggregate Nominal Value for " + cls + " must be at least 0.01 - see 'Statement of Capital' tab for details.");
    if (capital::tooLongForGateway(c.paid))
      addReturnLine(r.problems, "Share Capital for " + cls + " has a \"paid per share\" value of " + capital::plainNumber(c.paid) +
                          " which is larger than Companies House will accept electronically. You should file this "
                          "return on paper.");
    if (capital::tooLongForGateway(c.unpaid))
      addReturnLine(r.problems, "Share Capital for " + cls + " has an \"unpaid per share\" value of " +
                          capital::plainNumber(c.unpaid) +
                          " which is larger than Companies House will accept electronically. You should file this "
                          "return on paper.");
    // The nil-paid problem comes with step-by-step guidance, and the extra CRLF leaves a blank
    // line after the block.
    if (payableNotPositive(c.payable)) {
      addReturnLine(r.problems, "All share transactions (excluding transfers) for " + cls +
                          " must have an \"Amount payable per share\" greater than zero.");
      addReturnLine(r.problems, "NB: You can treat these as fully paid at par without affecting the underlying data by ticking "
                      "the box on the Summary or Statement of Capital tabs.");
      addReturnLine(r.problems, "Alternatively, if you wish to automatically change the share transactions with a zero amount "
                      "Payable per Share to fully paid at par, this can be done as follows:");
      addReturnLine(r.problems, "  Go to Share Types tab");
      addReturnLine(r.problems, "  Open " + cls);
      addReturnLine(r.problems, "  Click \"Change Payable/Share for Nil-Paid Entries\" button");
      r.problems += kReturnCrLf;
    }
    // A zero paid value gives the zero-paid warning in place of the not-fully-paid one.
    if (c.paid.isZero())
      addReturnLine(r.warnings, "Warning: One or more share transactions (excluding transfers) for " + cls +
                          " has an \"Amount Paid per Share\" of zero - see 'Statement of Capital' tab for details.");
    else if (!c.unpaid.isZero())
      addReturnLine(r.warnings, "Warning: One or more share transactions (excluding transfers) for " + cls +
                          " are not fully paid - see 'Statement of Capital' tab for details.");
  }
}

// The branch depends on whether in.code carries share capital. A company without share capital
// that has no issued shares, and is not an LLP lacking members, sets noShareCapitalList instead of
// reporting.
void shareCapitalChecks(const Ar01Input& in, Ar01Result& r) {
  if (hasShareCapital(in.code)) {
    // Compares the clipped type text with "PLC" exactly, so a traded PLC from revisedFormsDate()
    // is excused from the members check.
    const bool tradedPlc = rt::clip(in.typeText) == "PLC" && in.traded &&
                           in.returnDate >= annual_return::revisedFormsDate();
    if (in.members == 0 && !tradedPlc) addReturnLine(r.problems, "No members/shareholdings at Date of Return.");
    if (in.shareTypes == 0) addReturnLine(r.problems, "No Share Classes at Date of Return.");
    if (in.currencies.isZero()) addReturnLine(r.problems, "No Currencies at Date of Return.");
    if (in.totalShares.isZero()) addReturnLine(r.problems, "No Shares Issued at Date of Return.");
  } else if (!in.totalShares.isZero() && !in.llp) {
    addReturnLine(r.problems, "Shares Issued for Company without Share Capital.");
  } else if (in.llp && in.directors == 0) {
    addReturnLine(r.problems, "No LLP members at Date of Return.");
  } else {
    r.noShareCapitalList = true;
  }
}

// The address fields are required only once any of the seven lines holds text; an all-blank
// address passes the first block.
void sailChecks(const Ar01Input& in, Ar01Result& r) {
  bool any = false;
  for (const auto& l : in.sailLines) any = any || !rt::clip(l).empty();
  if (any) {
    if (rt::clip(in.sailLines[0]).empty()) addReturnLine(r.problems, "SAIL address - Line 1 cannot be blank.");
    if (rt::clip(in.sailLines[2]).empty()) addReturnLine(r.problems, "SAIL address - Town cannot be blank.");
    if (rt::clip(in.sailLines[5]).empty()) addReturnLine(r.problems, "SAIL address - Country cannot be blank.");
  }
  if (in.anySailRecord && rt::clip(in.sailLines[0]).empty())
    addReturnLine(r.problems, "Cannot have records at SAIL address if SAIL address is blank.");
}

}  // namespace

// The order of steps fixes the order of lines in `problems`: officer lines first, then presenter,
// registration and XML limits, dates, SIC, office address, officers, share capital, extracts,
// capital rows, share classes, transfers and inspection location.
Ar01Result ar01Checks(const Ar01Input& in, const std::string& officerLines) {
  Ar01Result r;
  r.problems = officerLines;
  if (in.capitalFailed)
    addReturnLine(r.problems, "The Statement of Capital could not be calculated as there are one or more share transfers with "
                    "problems - each transfer must consist of just one positive and one negative entry that net off "
                    "to zero shares.");
  r.problems += presenterChecks(in.presenter, r.block);
  if (!in.regNoProblem.empty()) r.problems += in.regNoProblem;
  if (in.xmlFiling) {
    r.problems += in.coNumberProblem;
    // The 200-disposal and 5000-combination limits apply only to XML filing, each followed by the
    // paper-filing note.
    if (in.maxTransfers > 200) {
      addReturnLine(r.problems, "One or more shareholders has exceeded the limit of 200 share transfer disposals for a single "
                      "share type.");
      addReturnLine(r.problems, kPaper);
    }
    if (in.members > 5000) {
      addReturnLine(r.problems,
          "The number of shareholder/share class combinations for this company has exceeded the limit of 5000.");
      addReturnLine(r.problems, kPaper);
    }
  }
  // Dates are compared as day numbers, so any returnDate before ar01Date(), including 0, gets this
  // line.
  if (in.returnDate < oct2009())
    addReturnLine(r.problems, "You cannot file an Annual Return made up to a date prior to 1st October 2009.  Please use a "
                    "\"Pre Oct 09\" Form 363a.");
  if (in.returnDate > in.today && !in.testMode) addReturnLine(r.problems, "The Annual Return Date cannot be in the future.");
  // A nextReturnDate of 0 means none was given and skips the check.
  if (in.nextReturnDate != 0 && (in.returnDate >= in.nextReturnDate || in.today >= in.nextReturnDate))
    addReturnLine(r.problems, "The Next Annual Return Date cannot be before the current Annual Return Date, or before today.");
  if (in.movementsFrom != 0 && in.movementsFrom >= in.returnDate)
    addReturnLine(r.problems, "You must enter a \"from\" date for share transactions which must be BEFORE the Date of this "
                    "return.");
  // A missing return date is the only date problem here that raises `block`.
  if (in.returnDate == 0) {
    addReturnLine(r.problems, "Annual Return Date not entered.");
    r.block = true;
  }
  // An LLP counts as having SIC codes even with all four blank, giving just "SIC Codes:".
  bool anySic = in.llp;
  for (const auto& s : in.sic) anySic = anySic || !rt::clip(s).empty();
  if (anySic) {
    r.sicText = "SIC Codes:";
    // Each code is joined with one space and the trailing blanks are clipped, so
    // {"62020","","",""} gives "SIC Codes: 62020".
    for (const auto& s : in.sic) r.sicText += " " + rt::clip(s);
    r.sicText = rt::clip(r.sicText);
  } else {
    addReturnLine(r.problems, "No Trade Classifications have been entered.");
    r.sicText = "*** No Trade Classifications have been entered.  Annual Return cannot be filed. ***";
  }
  if (rt::clip(in.conumber).empty()) addReturnLine(r.problems, "Company Registration Number must be entered.");
  if (rt::clip(in.add1).empty()) addReturnLine(r.problems, "The Registered Office Address does not have address line 1.");
  if (rt::clip(in.add3).empty()) addReturnLine(r.problems, "The Registered Office Address does not have a Town.");
  if (rt::clip(in.addCountry).empty()) addReturnLine(r.problems, "The Registered Office Address does not have a Country.");
  if (rt::clip(in.countryIso) == "NON-UK") addReturnLine(r.problems, "The Registered Office must be within the UK.");
  if (in.directors == 0 && !in.llp) addReturnLine(r.problems, "No directors as at Date of Return.");
  // A secretary is required only when today is before 6 April 2008 or the clipped type text is
  // exactly "PLC".
  if (in.secretaries == 0 && (in.today < rt::makeDate(6, 4, 2008) || rt::clip(in.typeText) == "PLC"))
    addReturnLine(r.problems, "No secretary as at Date of Return.");
  if (in.negative) addReturnLine(r.problems, "One or more members have negative holdings.");
  shareCapitalChecks(in, r);
  // The extract texts are appended after clipping, so they follow the previous line's text with no
  // separator of their own.
  if (!in.errorLog4.empty()) r.problems = rt::clip(r.problems) + in.errorLog4;
  if (!in.membersLeft.empty()) r.problems = rt::clip(r.problems) + in.membersLeft;
  capitalChecks(in, r);
  for (const auto& c : in.classes) {
    const std::string cls = rt::clip(c.description);
    if (c.votingRightsBlank) {
      addReturnLine(r.problems, "\"Voting Rights\" for " + cls + " cannot be blank.");
      addReturnLine(r.problems, "Please edit the \"" + cls +
                          "\" Share Type on the Share Types tab, and click on the Prescribed Particulars (Voting "
                          "Rights) tab.");
      r.problems += kReturnCrLf;
    }
    if (c.nominalZero) addReturnLine(r.problems, "Par/nominal value for " + cls + " cannot be zero.");
  }
  if (!in.transfers.empty()) r.problems = rt::clip(r.problems) + in.transfers;
  sailChecks(in, r);
  // A buffer holding only blanks becomes empty, so callers can treat an empty `problems` as
  // passing.
  if (rt::clip(r.problems).empty()) r.problems.clear();
  // Both texts are limited to 10000 characters.
  r.problems = rt::cut(r.problems, 10000);
  r.warnings = rt::cut(r.warnings, 10000);
  return r;
}

int serviceAddressOption(int stored) { return stored == 0 ? 1 : stored; }

// Returns the problem lines for one officer; an officer with nothing missing gives an empty
// string.
std::string officerCheckLines(const OfficerFacts& o) {
  std::string t;
  const std::string sur = rt::clip(o.surname), fore = rt::clip(o.forenames), both = sur + ", " + fore;
  // An LLP member is checked as a director, with the "Member: " label.
  const bool director = o.llpMember || o.flag == "Director";
  const std::string role = o.llpMember ? "Member: " : director ? "Director: " : "Secretary: ";
  // Name, birth date, nationality, occupation and residence checks apply only to individuals who
  // are directors, members or company secretaries.
  if (!o.corporate && (director || o.flag == "Company Secretary")) {
    if (fore.empty()) addReturnLine(t, role + sur + " - missing Forenames");
    if (!rt::clip(o.previousForename).empty() && rt::clip(o.previousSurname).empty())
      addReturnLine(t, role + both + " - Previous Forename specified without Previous Surname");
    if (director) {
      if (o.dateOfBirth == 0) addReturnLine(t, role + both + " - missing Date of Birth");
      // Nationality and occupation are not required of LLP members.
      if (!o.llpMember && rt::clip(o.nationality).empty()) addReturnLine(t, role + both + " - missing Nationality");
      if (!o.llpMember && rt::clip(o.occupation).empty()) addReturnLine(t, role + both + " - missing Occupation");
      if (rt::clip(o.country).empty() || rt::clip(o.countryIso).empty())
        addReturnLine(t, role + both + " - Residential Address \"Country\" (Country of Residence) is blank.");
    }
  }
  const std::string who = (o.llpMember ? "Member: " : "Director/Secretary: ") + both;
  // Option 1 checks the officer's own address, called the registered office address for a
  // corporate officer. Option 3 checks the separate service address, and option 2 adds no address
  // lines.
  if (o.serviceOption == 1) {
    const std::string kind = o.corporate ? " - Registered Office Address" : " - Residential Address";
    if (rt::clip(o.address1).empty()) addReturnLine(t, who + kind + " line 1 is blank.");
    if (rt::clip(o.town).empty()) addReturnLine(t, who + kind + " \"Town\" is blank.");
    if (rt::clip(o.country).empty() || rt::clip(o.countryIso).empty()) addReturnLine(t, who + kind + " \"Country\" is blank.");
  } else if (o.serviceOption == 3) {
    if (rt::clip(o.service1).empty()) addReturnLine(t, who + " - Service Address line 1 is blank.");
    if (rt::clip(o.serviceTown).empty()) addReturnLine(t, who + " - Service Address \"Town\" is blank.");
    if (rt::clip(o.serviceCountry).empty()) addReturnLine(t, who + " - Service Address \"Country\" is blank.");
  }
  if (o.corporate) {
    const std::string corp = (o.llpMember ? "Member: " : "Director/Secretary ") + sur;
    // EEA corporate officers need place and number of registration; others need governing law and
    // legal form.
    if (o.eea && (rt::clip(o.placeRegistered).empty() || rt::clip(o.regNo).empty()))
      addReturnLine(t, corp + " is a Company within the EEA, so must have \"Place of Registration\" and \"Registration No.\".");
    if (!o.eea && (rt::clip(o.lawGoverned).empty() || rt::clip(o.legalForm).empty()))
      addReturnLine(t, corp + " is a Company not within the EEA, so must have \"Governing Law\" and \"Legal Form\".");
  }
  return t;
}

// A filed date of 0 means never filed and is never recent.
bool filedRecently(int32_t filed, int32_t today) { return filed != 0 && WORKINGDAYS(filed, today, 2) == 1; }

// Builds the allotment-return problem text in order: presenter, registration number, dates,
// totals, capital rows, allotment rows, transfers. The result is limited to 10000 characters.
std::string sh01Checks(const Sh01Input& in) {
  std::string t;
  bool block = false;
  t += presenterChecks(in.presenter, block);
  if (!in.regNoProblem.empty()) t += in.regNoProblem;
  // Missing dates and a To before From are reported separately, so both lines can appear.
  if (in.from == 0 || in.to == 0) addReturnLine(t, "You must enter both From and To dates.");
  if (in.to < in.from) addReturnLine(t, "The To date cannot be earlier than the From date.");
  if (rt::clip(in.conumber).empty()) addReturnLine(t, "Company Registration Number must be entered.");
  if (in.totalShares.isZero())
    addReturnLine(t, "Total Share Capital as at " + annual_return::dmy(in.to) + " cannot be zero.");
  if (in.totalAllotted.isZero())
    addReturnLine(t, "Total number of Share Allotted for the period " + annual_return::dmy(in.from) + "-" +
               annual_return::dmy(in.to) + " cannot be zero.");
  const char* nb = "NB: If you wish to automatically change the share transactions with a zero amount Payable per "
                   "Share to fully paid at par, this can be done as follows:";
  // Writes the nil-paid problem with its fix-up guidance and a blank line after it, for capital
  // and allotment rows alike.
  auto nilPaid = [&](const std::string& start, const std::string& cls) {
    addReturnLine(t, start + " must have Amount Payable per Share greater than zero.");
    addReturnLine(t, nb);
    addReturnLine(t, "  Go to Share Types tab");
    addReturnLine(t, "  Open " + cls);
    addReturnLine(t, "  Click \"Change Payable/Share for Nil-Paid Entries\" button");
    t += kReturnCrLf;
  };
  for (const auto& c : in.capital) {
    const std::string cls = rt::clip(c.shareClass), start = "Share Capital after Allotments for " + cls;
    if (c.shares.sign() < 0) addReturnLine(t, start + " cannot have negative number of shares.");
    else if (c.aggregate.sign() < 0) addReturnLine(t, start + " must have Aggregate Nominal Value greater than zero.");
    // Unlike the annual return, a zero aggregate is reported even when the row holds no shares.
    if (c.aggregate.isZero()) addReturnLine(t, start + " must have Aggregate Nominal Value of at least 0.01.");
    if (capital::tooLongForGateway(c.paid))
      addReturnLine(t, start + " has a \"paid per share\" value of " + capital::plainNumber(c.paid) +
                 " which is larger than Companies House will accept electronically. You should file this return on "
                 "paper.");
    if (capital::tooLongForGateway(c.unpaid))
      addReturnLine(t, start + " has an \"unpaid per share\" value of " + capital::plainNumber(c.unpaid) +
                 " which is larger than Companies House will accept electronically. You should file this return on "
                 "paper.");
    if (rt::clip(c.rights).empty()) {
      addReturnLine(t, "Prescribed Particulars (Voting Rights) for " + cls + " cannot be blank.");
      addReturnLine(t, "Please edit the \"" + cls +
                 "\" Share Type on the Share Types tab, and click on the Prescribed Particulars (Voting Rights) tab.");
      t += kReturnCrLf;
    }
    if (payableNotPositive(c.payable)) nilPaid(start, cls);
  }
  for (const auto& a : in.allotments) {
    const std::string cls = rt::clip(a.shareClass), start = "Allotments for " + cls;
    // A negative share count is reported instead of a negative nominal value, but a zero nominal
    // is reported in every case.
    if (a.shares.sign() < 0) addReturnLine(t, start + " cannot have negative number of shares .");
    else if (a.nominal.sign() < 0) addReturnLine(t, start + " must have Nominal Value per Share greater than zero.");
    if (a.nominal.isZero()) addReturnLine(t, start + " cannot have Nominal Value per Share of zero.");
    if (payableNotPositive(a.payable)) nilPaid(start, cls);
  }
  t += in.transfers;
  return rt::cut(t, 10000);
}

// Each warning appears at most once however many rows trigger it, followed by the transfers text
// unchanged.
std::string sh01ProduceWarnings(const std::vector<CapitalRow>& capital, const std::string& transfers) {
  std::string t;
  bool blankRights = false, nil = false;
  for (const auto& c : capital) {
    blankRights = blankRights || rt::clip(c.rights).empty();
    nil = nil || payableNotPositive(c.payable);
  }
  if (blankRights)
    t += std::string("One or more share classes included in this return have a blank entry for \"Voting Rights\". ") +
         "If this return is filed without completing this information it will be rejected by Companies House." +
         kReturnCrLf + kReturnCrLf;
  if (nil)
    t += std::string("One or more share transactions included in this return have a \"payable\" value of nil. ") +
         "If this return is filed as-is, it will be rejected by Companies House. You need to correct your data." +
         kReturnCrLf +
         "NB: If you wish to automatically change the share transactions with a zero amount Payable per Share to "
         "fully paid at par, this can be done as follows:" +
         kReturnCrLf +
         "  Go to Share Types tab, open the Share Type, and click the \"Change Payable/Share for Nil-Paid Entries\" "
         "button." +
         kReturnCrLf + kReturnCrLf;
  return t + transfers;
}

// Rounds to a whole number and inserts a comma before every third digit from the right, so
// 1234567.4 gives "1,234,567" and -1500 gives "-1,500"; -0.4 rounds to 0 and gives "0".
std::string groupedShares(const rt::Decimal& v) {
  std::string digits = v.round(0).abs().toString(0);
  std::string out;
  int n = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++n) {
    if (n && n % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
  }
  return (v.round(0).sign() < 0 ? "-" : "") + out;
}

// For example "Statement of Capital" with 1 entry and 100 shares gives "Statement of Capital (1
// entry, 100 shares)"; only exactly one share reads "share".
std::string countTitle(std::string_view heading, int32_t entries, const rt::Decimal& shares) {
  return std::string(heading) + " (" + std::to_string(entries) + (entries == 1 ? " entry, " : " entries, ") +
         groupedShares(shares) + (shares == rt::Decimal(1) ? " share)" : " shares)");
}

}  // namespace tq::companyforms
