/*
 * Holds the company form rules that need no window: a traits table indexed by the Form enum, the
 * problem checks each form lists, the work rows built from a window's FormValues and the
 * instruction text for the e-filing log. formChecks joins the presenter checks shared by every
 * form with the form's own checks, reading the thread's PRE and COM buffers. Each problem is a
 * line ended by CR LF, so an empty result means nothing to report. workRow and form123Row store
 * dates as text through dmy. detailsLines and the form bodies read those rows back.
 */
#include "main/companyforms/form_rules.h"

#include <array>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "functions/text/ISNUMONLY.h"
#include "functions/text/MONTHNUMBERTONAME.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

namespace {

const std::string kFormCrLf = "\r\n";

// Every problem line ends with CR LF, so callers can concatenate check results directly.
void addFormLine(std::string& p, std::string_view line) { p += std::string(line) + kFormCrLf; }

// A zero date gives an empty text rather than a formatted zero, so unset dates leave their row
// fields blank.
std::string dmy(int32_t date) { return date ? rt::format(date, "@d06") : std::string(); }

std::string presenterLine() { return "Presenter " + PRE.NAME.clip() + " does not have address line 1."; }

std::string regnoProblem() {
  std::string digits, prefix;
  // Only the returned text is used; the digits and prefix outputs are discarded.
  return FORMATREGNOFOREFILING(COM.REGNO.clip(), digits, prefix);
}

bool blank(std::string_view s) { return rt::clip(s).empty(); }

// Line 1 always counts; each of the others that is not blank adds one.
int lineCount(const std::string* lines, size_t n) {
  int count = 1;
  for (size_t i = 1; i < n; ++i)
    if (!blank(lines[i])) ++count;
  return count;
}

std::string commonChecks(bool xmlEfiling) {
  std::string p;
  // Presenter checks apply only to the XM method; any other method gives no common problems.
  if (PRE.EFILEMETHOD.clip() == "XM") {
    const std::string id = PRE.CHEF_PRESENTERID.clip();
    // The ID must be exactly 11 characters and all digits; the auth code only needs the length.
    if (id.size() != 11 || !ISNUMONLY(id))
      addFormLine(p, "Presenter ID \"" + id + "\" format invalid - must be exactly 11 characters, all numeric.");
    if (PRE.CHEF_AUTHCODE.clip().size() != 11)
      addFormLine(p, "Presenter Auth Code format invalid - must be exactly 11 characters.");
    // The company number check runs only for XML e-filing, and only under the XM method.
    if (xmlEfiling) p += CheckCoNumberFormat();
  }
  return p;
}

// The check of a 2009-series address that names a UK country code.
void ukAddressChecks(std::string& p, std::string_view iso, std::string_view outside, const std::string& line1,
                     const std::string& town, std::string_view noLine1, std::string_view noTown) {
  const std::string code = rt::clip(iso);
  if (code == "NON-UK") {
    addFormLine(p, outside);
  } else if (!code.empty()) {
    if (PRE.ADD1.blank()) addFormLine(p, presenterLine());
    if (blank(line1)) addFormLine(p, noLine1);
    if (blank(town)) addFormLine(p, noTown);
  } else {
    addFormLine(p, "Country Code cannot be blank.");
  }
}

std::string ownChecks(Form form, const FormValues& v) {
  std::string p;
  switch (form) {
    case Form::AD01:
      ukAddressChecks(p, v.countryIso, "The Registered Office must be within the UK.", v.add[0], v.add[2],
                      "The Registered Office Address does not have address line 1.",
                      "The Registered Office Address does not have a Town.");
      p += regnoProblem();
      break;
    case Form::F287: {
      if (PRE.ADD1.blank()) addFormLine(p, presenterLine());
      if (blank(v.add[0])) addFormLine(p, "The Registered Office Address does not have address line 1.");
      // The country name is a sixth line here, so it counts toward the three lines; 190 and 353
      // count only the five address lines.
      const std::string lines[6] = {v.add[0], v.add[1], v.add[2], v.add[3], v.add[4], v.addCountry};
      if (lineCount(lines, 6) < 3)
        addFormLine(p, "The Registered Office Address must have at least 3 lines, including first line.");
      break;
    }
    case Form::AA01:
      if (PRE.ADD1.blank()) addFormLine(p, presenterLine());
      // With both dates zero, three messages follow: two for the missing dates and one because
      // they are equal.
      if (v.accRefDate == 0) addFormLine(p, "You must enter a valid date for the current Accounting Reference Date.");
      if (v.accRefNewDate == 0) addFormLine(p, "You must enter a valid date for the new Accounting Reference Date.");
      if (v.accRefNewDate == v.accRefDate)
        addFormLine(p, "The new Accounting Reference Date cannot be equal to the current one.");
      // Shortening allows only provision "NA". Extending with "c2" needs a 4-character authority
      // code, for example "c2" with "AB1" is reported.
      if (v.accRefNewDate < v.accRefDate) {
        if (rt::clip(v.provision) != "NA")
          addFormLine(p, "You cannot specify an \"extension reason\" if you are shortening the accounting period.");
      } else if (rt::clip(v.provision) == "c2" && rt::clip(v.authorityCode).size() != 4) {
        addFormLine(p, "You must supply a 4-character Authority Code if specifying authority from the Secretary of State.");
      }
      p += regnoProblem();
      break;
    case Form::F123: {
      if (PRE.ADD1.blank()) addFormLine(p, presenterLine());
      // Amounts are compared with a default-constructed Decimal.
      const rt::Decimal zero;
      // Any blank text, zero date or zero amount gives the single blue-entries message.
      if (v.dateResolution == 0 || v.dateAuthorised == 0 || blank(v.typeResolution) || blank(v.typeMeeting) ||
          blank(v.authoriser) || blank(v.conditions) || v.valuePerShare == zero || v.currentCapital == zero ||
          v.increase == zero || v.newNumberShares == zero)
        addFormLine(p, "All entries marked in blue must be filled in.");
      // A reduction is not an increase: it is never sent with its sign.
      if (v.increase < zero) addFormLine(p, "The INCREASE in Authorised Share Capital must be more than zero.");
      break;
    }
    case Form::F190:
    case Form::F353: {
      // The register's name goes into both messages, so each form reports its own register.
      const std::string reg = form == Form::F190 ? "Register of Debentures" : "Register of Members";
      if (PRE.ADD1.blank()) addFormLine(p, presenterLine());
      if (blank(v.add[0])) addFormLine(p, "The " + reg + " Address does not have address line 1.");
      if (lineCount(v.add, 5) < 3) addFormLine(p, "The " + reg + " Address must have at least 3 lines, including first line.");
      break;
    }
    case Form::AD02:
      ukAddressChecks(p, v.countryIso, "The SAIL address must be in the UK.", v.add[0], v.add[2],
                      "The SAIL address does not have address line 1.", "The SAIL address does not have a Town.");
      p += regnoProblem();
      break;
    case Form::AD03:
    case Form::AD04:
      if (PRE.ADD1.blank()) addFormLine(p, presenterLine());
      // The records text must hold at least one '1'; an empty text is reported too.
      if (v.records.find('1') == std::string::npos) addFormLine(p, "At least one record must be ticked.");
      p += regnoProblem();
      break;
  }
  return p;
}

// Left-aligned in 12 characters, thousands separated.
std::string amount12(const rt::Decimal& d, int places) {
  // rt::clip is applied first and leading spaces are then cut by hand. The result is padded on the
  // right to 12 characters, so 8 characters gain 4 spaces and longer amounts stay whole.
  std::string t = rt::clip(rt::format(d, places ? "@n-17.2" : "@n-17"));
  size_t first = t.find_first_not_of(' ');
  t = first == std::string::npos ? std::string() : t.substr(first);
  if (t.size() < 12) t.resize(12, ' ');
  return t;
}

}  // namespace

const FormTraits& traits(Form form) {
  // The table is indexed by size_t(form), so entries must stay in enum order. A new Form needs its
  // entry at the same position and a larger array. The columns follow the FormTraits fields.
  static const std::array<FormTraits, 9> all = {{
      {Form::AD01, "AD01", true, "Efile_AD01", "eFile Change of Registered Office Address", "eFile",
       "Change of Registered Office Address", "Change in situation of Registered Office to:",
       " (Change of Registered Office Address)", false, false, "FORM_AD01", "FORM_LLAD01"},
      {Form::F287, "287", false, "Efile_287", "E-File Form 287", "e-FILE", "Notice of Change of Registered Office Address",
       "Change in situation of Registered Office to:", " (Change in situation or address of Registered Office)", false,
       true, "F287", "F287"},
      {Form::AA01, "AA01", true, "Efile_AA01", "eFile Change of accounting reference date", "eFile",
       "Change of accounting reference date", "", " (Change of accounting reference date)", false, false, "FORM_AA01",
       "FORM_LLAA01"},
      {Form::F123, "123", false, "Efile_123", "E-File Form 123", "e-FILE", "Notice of Increase in Nominal Capital",
       "Notice of increase in nominal capital:", " (Notice of increase in nominal capital)", false, true, "F123",
       "F123"},
      {Form::F190, "190", false, "Efile_190", "e-FILE Form 190", "e-FILE", "Location of Register of Debenture Holders",
       "Change in location of Register of Debenture Holders:", " (Location of register of debenture holders)", false,
       true, "F190", "F190"},
      {Form::F353, "353", false, "Efile_353", "e-FILE Form 353", "e-FILE", "Location of Register of Members",
       "Change in location of Register of Members to:", " (Location of register of members)", false, true, "F353",
       "F353"},
      {Form::AD02, "AD02", true, "Efile_AD02", "eFile Notification of single alternative inspection location (SAIL)",
       "eFile", "Notification of single alternative inspection location (SAIL)",
       "Notification of single alternative inspection location (SAIL)",
       " (Notification of single alternative inspection location (SAIL))", true, false, "FORM_AD02", "FORM_LLAD02"},
      {Form::AD03, "AD03", true, "Efile_AD03",
       "eFile Change of location of company records to single alternative inspection location (SAIL)", "eFile",
       "Change of location of company records to single alternative inspection location (SAIL)",
       "Change of location of the company records to the single alternative inspection location (SAIL)",
       " (Change of location of the company records to the single alternative inspection location (SAIL))", true,
       false, "FORM_AD03", "FORM_LLAD03"},
      {Form::AD04, "AD04", true, "Efile_AD04",
       "eFile Change of location of the company records to the registered office", "eFile",
       "Change of location of the company records to the registered office",
       "Change of location of the company records to the registered office",
       " (Change of location of the company records to the registered office)", false, false, "FORM_AD04",
       "FORM_LLAD04"},
  }};
  return all[size_t(form)];
}

bool isLlp(std::string_view typeCompany) { return rt::clip(typeCompany) == "LLP"; }

std::string formCode(Form form, bool llp) {
  // The "LL " prefix needs both an LLP and an llpVariant form. Example: AD01 for an LLP is "LL
  // AD01", while 287 stays "287".
  const FormTraits& t = traits(form);
  return (llp && t.llpVariant ? "LL " : "") + std::string(t.code);
}

std::string formLabel(Form form, bool llp) { return "Form " + formCode(form, llp); }

std::string authorityDescription(Form form, bool llp) {
  // Example: an LLP's AA01 gives "LL AA01 (Change of accounting reference date)".
  return formCode(form, llp) + std::string(traits(form).authorityText);
}

std::string waitText(Form form, bool llp) {
  // AD02 and AD03 set fixedWaitCode, so an LLP still sees "Submitting Form AD02" with no "LL "
  // prefix.
  const std::string code = traits(form).fixedWaitCode ? std::string(traits(form).code) : formCode(form, llp);
  return "Submitting Form " + code + kFormCrLf + "Please wait ...";
}

std::string formChecks(Form form, const FormValues& v, bool xmlEfiling) {
  // The common presenter problems come first, then the form's own, in that order.
  return commonChecks(xmlEfiling) + ownChecks(form, v);
}

std::string extensionReason(std::string_view provision) {
  // "NA", "c4" and anything else give empty, which leaves AA01 without extension details.
  const std::string p = rt::clip(provision);
  if (p == "c1") return "ADMIN";
  if (p == "c2") return "STATE";
  if (p == "c3") return "EEAPAR";
  return {};
}

int32_t currentPeriodEnd(std::string_view yearEndMonth, int yearEndDay, int32_t today) {
  int month = 0;
  // Every one of the twelve names is compared and the last match wins; an unmatched name leaves
  // month 0 and the result is 0.
  for (int m = 1; m <= 12; ++m)
    if (rt::clip(yearEndMonth) == MONTHNUMBERTONAME(uint8_t(m))) month = m;
  if (month == 0 || yearEndDay <= 0) return 0;
  int32_t d = rt::makeDate(yearEndDay, month, rt::yearOf(today));
  // Only a date earlier than today rolls to next year, so a year end falling on today counts as
  // current.
  if (d < today) d = rt::makeDate(yearEndDay, month, rt::yearOf(today) + 1);
  return d;
}

std::string authorisedByDigit(std::string_view authoriser) {
  const std::string a = rt::clip(authoriser);
  if (a == "Secretary") return "1";
  if (a == "Administrator") return "2";
  if (a == "Administrative Receiver") return "3";
  if (a == "Receiver Manager") return "4";
  if (a == "Receiver") return "5";
  // Any designation not listed, blank included, files as "0".
  return "0";
}

EFILE_123_CSV_RECORD form123Row(const FormValues& v) {
  EFILE_123_CSV_RECORD r{};
  r.DATE_RESOLUTION = dmy(v.dateResolution);
  r.ORIGINAL_CAPITAL = v.currentCapital.toString();
  r.AMOUNT_INCREASED = v.increase.toString();
  // The revised capital is summed from the stored texts, not the window's values, so it matches
  // what is filed. Example: 1000 plus 500 gives 1500.
  r.REVISED_CAPITAL =
      (rt::Decimal::fromText(r.ORIGINAL_CAPITAL.view()) + rt::Decimal::fromText(r.AMOUNT_INCREASED.view())).toString();
  r.REVISED_NUMBER_SHARES = v.newNumberShares.toString();
  r.SHARE_VALUE = v.valuePerShare.toString();
  // A blank currency files as GBP; any other is clipped and kept as entered.
  r.CURRENCY = blank(v.currency) ? std::string("GBP") : rt::clip(v.currency);
  r.CONDITIONS = v.conditions;
  r.AUTHORISED_BY = authorisedByDigit(v.authoriser);
  r.DATE_AUTHORISED = dmy(v.dateAuthorised);
  r.TYPE_RESOLUTION = v.typeResolution;
  r.TYPE_MEETING = v.typeMeeting;
  return r;
}

EFILE_COMPANY_CSV_RECORD workRow(Form form, const filing::HandOver& h, const FormValues& v,
                                 std::string_view reference, std::string_view designation) {
  EFILE_COMPANY_CSV_RECORD r{};
  // The firm reference is cut to 20 characters and the CAC to 6, whatever the hand-over holds.
  r.FIRMACCOUNTNO = rt::cut(h.ref, 20);
  r.FIRMNAME = h.firmName;
  r.EFILEREF = reference;
  r.CACNO = rt::cut(h.cac, 6);
  r.FORMREF = traits(form).code;
  r.EMAIL = h.email;
  r.SOFTWAREPACKAGE = "TSLPP " + GLO::VERSION.clip();
  r.COMPANYNAME = h.coname;
  r.COMPANYNUMBER = h.conumber;
  // Every form files the same fixed charges: 1.00 filing, 0.00 fees, 0.18 VAT, 1.18 total.
  r.CHARGE_FILING = rt::Decimal::fromText("1.00");
  r.CHARGE_FEES = rt::Decimal::fromText("0.00");
  r.CHARGE_VAT = rt::Decimal::fromText("0.18");
  r.CHARGE_TOTAL = rt::Decimal::fromText("1.18");
  r.REFERENCE = h.contactRef;
  r.AUTHORISERDESIGNATION = designation;
  // The five address lines are always copied; the country only when asked, so 190 and 353 leave
  // ADDCOUNTRY unset.
  auto address = [&](bool country) {
    r.ADD1 = v.add[0];
    r.ADD2 = v.add[1];
    r.ADD3 = v.add[2];
    r.ADD4 = v.add[3];
    r.ADD5 = v.add[4];
    if (country) r.ADDCOUNTRY = v.addCountry;
  };
  switch (form) {
    case Form::AD01:
      address(true);
      r.ADDCOUNTRYISO = v.countryIso;
      break;
    case Form::F287:
    case Form::F123:
      address(true);
      break;
    case Form::F190:
    case Form::F353:
      address(false);
      break;
    case Form::AD02:
      address(true);
      r.ADDCOUNTRYISO = v.countryIso;
      break;
    case Form::AA01:
      // The AA01 dates go to DATEFROM and DATETO as dmy text, and the authority code is kept only
      // with provision "c2".
      r.OTHER_CHANGE = extensionReason(v.provision);
      r.OTHER_CHANGE_TEXT = rt::clip(v.provision) == "c2" ? v.authorityCode : std::string();
      r.DATEFROM = dmy(v.accRefDate);
      r.DATETO = dmy(v.accRefNewDate);
      break;
    case Form::AD03:
    case Form::AD04:
      // The records string is stored as entered; bodyRecordsMoved reads it back by position.
      r.OTHER_CHANGE = v.records;
      break;
  }
  return r;
}

std::string detailsLines(Form form, const EFILE_COMPANY_CSV_RECORD& row, const EFILE_123_CSV_RECORD& f,
                         int32_t accRefDate, int32_t accRefNewDate) {
  const std::string heading(traits(form).detailsHeading);
  switch (form) {
    case Form::AD01:
    case Form::F287:
      // Each address line is clipped and kept even when blank, so an empty line still gives an
      // empty row in the details.
      return heading + kFormCrLf + kFormCrLf + row.ADD1.clip() + kFormCrLf + row.ADD2.clip() + kFormCrLf + row.ADD3.clip() + kFormCrLf +
             row.ADD4.clip() + kFormCrLf + row.ADD5.clip() + kFormCrLf + row.ADDCOUNTRY.clip();
    case Form::F190:
    case Form::F353:
      return heading + kFormCrLf + kFormCrLf + row.ADD1.clip() + kFormCrLf + row.ADD2.clip() + kFormCrLf + row.ADD3.clip() + kFormCrLf +
             row.ADD4.clip() + kFormCrLf + row.ADD5.clip();
    case Form::AA01:
      return "Change of accounting reference date from: " + dmy(accRefDate) + " to:" + dmy(accRefNewDate);
    case Form::F123: {
      const std::string lines[] = {
          "Date Resolution: " + f.DATE_RESOLUTION.clip(),
          "Type of Resolution: " + f.TYPE_RESOLUTION.clip(),
          "Type of Meeting: " + f.TYPE_MEETING.clip(),
          "Date Authorised: " + f.DATE_AUTHORISED.clip(),
          "Authorised By: " + f.AUTHORISED_BY.clip(),
          "Currency: " + f.CURRENCY.clip(),
          "Capital Increased by: " + amount12(rt::Decimal::fromText(f.AMOUNT_INCREASED.view()), 2),
          "Original Capital Value: " + amount12(rt::Decimal::fromText(f.ORIGINAL_CAPITAL.view()), 2),
          "New No. Shares: " + amount12(rt::Decimal::fromText(f.REVISED_NUMBER_SHARES.view()), 0),
      };
      std::string t = heading + kFormCrLf;
      // Each line ends with CR LF, and every line after the first is preceded by one more, leaving
      // a blank line between items.
      for (size_t i = 0; i < std::size(lines); ++i) t += (i ? kFormCrLf : std::string()) + lines[i] + kFormCrLf;
      return t;
    }
    case Form::AD02:
    case Form::AD03:
    case Form::AD04:
      return heading;
  }
  // Reached only for a value outside the enum; the heading alone is returned.
  return heading;
}

std::string instructionDetails(std::string_view userLine, std::string_view code, std::string_view contactRef,
                               std::string_view lines) {
  // userLine is joined straight to "eFile Form" with no separator, and the whole text is cut to
  // 10000 characters.
  return rt::cut(std::string(userLine) + "eFile Form " + std::string(code) + " (XML) direct with Companies House" +
                     kFormCrLf + kFormCrLf + "Contact Name/Reference: " + rt::clip(contactRef) + kFormCrLf + kFormCrLf +
                     std::string(lines),
                 10000);
}

}  // namespace tq::companyforms
