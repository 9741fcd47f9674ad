/*
 * Holds the fixed row tables of the company and LLP forms in both series, and the rules that the
 * Select Form window applies over them without touching any window. selectRows picks the rows to
 * show. efileAction and produceAction turn a row's label into the procedure to start and its
 * texts. startedFamily and closingFamilies give the reminder family that this use settles, and the
 * order in which families are removed. Only prerequisiteProblems reads shared state: the current
 * COMPANY and PRESENTERS buffers, which must be loaded first. Every other function reads only its
 * arguments and the static tables.
 */
#include "main/companyforms/forms_select_rules.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

namespace {

// Ends every line that prerequisiteProblems adds, so an empty result means there is no problem at
// all.
const std::string kSelectCrLf = "\r\n";
// Fills the description of a separator row. Such rows have an empty label and filter and neither
// flag, so a form number never matches them and selectButtons leaves both action buttons disabled
// on them.
const std::string kSeparator(200, '-');

// Each table is a function-local static, built on the first call and shared by every caller.
// selectRows copies rows out and never changes a table. The fields are label, description, print,
// efile and filter. A row with an empty filter appears only in the full list.
const std::vector<SelectRow>& preCompany() {
  static const std::vector<SelectRow> r = {
      {"Form 123", "Increase Nominal Capital", true, true, ""},
      {"Form 190", "Location of Register of Debenture Holders", true, true, "190"},
      {"Form 225", "Change of Accounting Reference Date", true, false, "225"},
      {"Form 287", "Change Registered Office", true, true, "287"},
      {"Form 288 a,b,c", "Directors/Secretaries Forms - accessed from Director/Secretary record", false, false, ""},
      {"Form 318", "Location of Directors Service Contracts", true, false, "318"},
      {"Form 353", "Register of Members", true, true, "353"},
      {"Form 363a", "Annual Return", true, true, "363a"},
      {"Form 391", "Notice of Passing of Resolution Removing an Auditor", true, false, ""},
      {"Form 88(2)", "Return of Allotments", true, true, "88(2)"},
      {"Stock T/F", "Stock Transfer Form", true, false, ""},
  };
  return r;
}

const std::vector<SelectRow>& preLlp() {
  static const std::vector<SelectRow> r = {
      {"Form LLP190", "Location of Register of Debenture Holders", true, false, "LLP190"},
      {"Form LLP225", "Change of Accounting Reference Date", true, false, "LLP225"},
      {"Form LLP287", "Change in situation or address of Registered Office", true, false, "LLP287"},
      {"Form LLP288 a,b,c", "Members Forms - accessed from Members record", false, false, ""},
      {"Form LLP363", "Annual Return", true, false, "LLP363"},
  };
  return r;
}

// Besides the forms, this table holds a separator and three rows that send the user to the
// Director/Secretary record. Both of their flags are false, so they can be highlighted but start
// nothing.
const std::vector<SelectRow>& company2009() {
  static const std::vector<SelectRow> r = {
      {"Form AA01", "Change of Accounting Reference Date", true, true, "AA01"},
      {"Form AD01", "Change of registered office address", true, true, "AD01"},
      {"Form AD02", "Notification of Single Alternative Inspection Location (SAIL)", true, true, "AD02"},
      {"Form AD03", "Change of location of the company records to the SAIL", true, true, "AD03"},
      {"Form AD04", "Change of location to the company records to the Registered Office", true, true, "AD04"},
      {"Form AR01", "Annual Return", true, true, "AR01"},
      {"Form SH01", "Return of Allotment of Shares", true, true, "SH01"},
      {"Stock T/F", "Stock Transfer Form", true, false, ""},
      {"", kSeparator, false, false, ""},
      {"Form AP01-04", "Directors/Secretaries Appointment Forms - accessed from Director/Secretary record", false,
       false, ""},
      {"Form TM01-02", "Directors/Secretaries Termination Forms - accessed from Director/Secretary record", false,
       false, ""},
      {"Form CH01-04", "Directors/Secretaries Change Forms - accessed from Director/Secretary record", false, false,
       ""},
  };
  return r;
}

const std::vector<SelectRow>& llp2009() {
  static const std::vector<SelectRow> r = {
      {"Form LL AA01", "Change of Accounting Reference Date [LLP]", true, true, "LL AA01"},
      {"Form LL AD01", "Change of registered office address [LLP]", true, true, "LL AD01"},
      {"Form LL AD02", "Notification of Single Alternative Inspection Location (SAIL) [LLP]", true, true, "LL AD02"},
      {"Form LL AD03", "Change of location of the company records to the SAIL [LLP]", true, true, "LL AD03"},
      {"Form LL AD04", "Change of location to the company records to the Registered Office [LLP]", true, true,
       "LL AD04"},
      {"Form LL AR01", "Annual Return [LLP]", true, true, "LL AR01"},
      {"", kSeparator, false, false, ""},
      {"Form LL AP01-02", "Member Appointment Forms - accessed from Member record [LLP]", false, false, ""},
      {"Form LL TM01", "Member Termination Form - accessed from Member record [LLP]", false, false, ""},
      {"Form LL CH01-02", "Member Change Forms - accessed from Member record [LLP]", false, false, ""},
  };
  return r;
}

// Strips a leading "Form " so that labels compare as codes. "Form LL AD01" gives "LL AD01", while
// "Stock T/F" and "Test" stay as they are. The label is clipped before the prefix test.
std::string codeOf(std::string_view label) {
  const std::string l = rt::clip(label);
  return l.rfind("Form ", 0) == 0 ? l.substr(5) : l;
}

// Builds a RowAction. The texts are the procedure's string parameters, and the caller passes an
// empty string for any that are not given.
RowAction newThread(std::string procedure, std::vector<std::string> texts = {}) {
  return {Start::NewThread, std::move(procedure), std::move(texts)};
}
RowAction thisThread(std::string procedure) { return {Start::ThisThread, std::move(procedure), {}}; }

}  // namespace

// Test mode (xmlMode 2) forces the later series whatever the date. Otherwise today, as the
// runtime's integer date, is compared with the date built by rt::makeDate.
bool series2009(int32_t today, int xmlMode) { return today >= rt::makeDate(1, 10, 2009) || xmlMode == 2; }

// With a form asked for, both series of the company's kind are searched, and each row whose
// non-empty filter equals it is returned, without the Test row. For example, "190" for a company
// gives only the Form 190 row, and an unknown number gives an empty list. Without a form, the list
// is the Test row followed by the whole table of the chosen series.
std::vector<SelectRow> selectRows(std::string_view asked, bool llp, bool secondSeries) {
  std::vector<SelectRow> out;
  const std::string form = rt::clip(asked);
  if (!form.empty()) {
    for (const auto* set : {llp ? &preLlp() : &preCompany(), llp ? &llp2009() : &company2009()})
      for (const auto& r : *set)
        if (!r.filter.empty() && r.filter == form) out.push_back(r);
    return out;
  }
  // Row 1 of the full list is always this print-only test page.
  out.push_back({"Test", "Test Form", true, false, ""});
  const auto& set = secondSeries ? (llp ? llp2009() : company2009()) : (llp ? preLlp() : preCompany());
  out.insert(out.end(), set.begin(), set.end());
  return out;
}

// Compares the result of the "LL" prefix test with llp. "LL AD01" suits only an LLP and "AD01"
// only a company. "LLP190" also begins with "LL", so it counts as an LLP form.
bool formSuits(std::string_view asked, bool llp) { return (rt::clip(asked).rfind("LL", 0) == 0) == llp; }

// The text shown when an asked-for form fails formSuits. Both the form number and the company type
// are clipped, and the type is shown in brackets.
std::string notValidText(std::string_view asked, std::string_view typeCompany) {
  return "The form " + rt::clip(asked) + " is not valid for this" + " type of company|(" + rt::clip(typeCompany) +
         ")." + "||The company type may have changed since|the" + " Filing Action Reminder was created.";
}

// When the presenter has no name, every presenter check is skipped and only the company checks
// follow. The ID and auth-code checks run only when the e-filing method clips to "XM"; any other
// method yields the single no-account line instead. The company authentication code must clip to
// exactly 6 characters and must also be marked accepted. A 5-character unaccepted code therefore
// yields two lines.
std::string prerequisiteProblems() {
  std::string p;
  auto add = [&p](const std::string& line) { p += line + kSelectCrLf; };
  const std::string name = COM.NAME.clip(), presenter = PRE.NAME.clip();
  if (presenter.empty()) {
    add("Company " + name + " has no Presenter.");
  } else {
    if (PRE.ADD1.blank()) add("Presenter " + presenter + " does not have address line 1.");
    if (PRE.EFILEMETHOD.clip() != "XM") {
      add("Presenter " + presenter + " has no eFiling Account.");
    } else {
      if (PRE.CHEF_PRESENTERID.blank()) add("Presenter " + presenter + " has no Companies House Presenter ID.");
      if (PRE.CHEF_AUTHCODE.blank()) add("Presenter " + presenter + " has no Companies House \"Auth Code\".");
    }
  }
  if (COM.REGNO.blank()) add("Company " + name + " has no Company Registration Number.");
  if (COM.ADD1.blank()) add("Company " + name + " Registered Office Address does not have Address Line 1.");
  if (COM.ADD3.blank()) add("Company " + name + " Registered Office Address does not have a Post Town.");
  if (COM.ADD_COUNTRY.blank()) add("Company " + name + " Registered Office Address does not have a Country.");
  if (COM.EF_TAG.clip().size() != 6) add("Company " + name + " Authentication Code must be 6 characters.");
  if (COM.EF_TAG_ACCEPTED == 0) add("Company " + name + " Authentication Code not marked as accepted.");
  return p;
}

// With problems and an e-fileable row, the e-File button is swapped for the info button, and
// efileEnabled keeps its false default. Otherwise e-File stays shown and is enabled only when
// there are no problems, the row is e-fileable, the Efile right is held and no form is running.
// Produce ignores the problems: it needs the print flag, the Print right and no running form. A
// null row disables both buttons.
SelectButtons selectButtons(bool problems, const SelectRow* row, bool efileRight, bool printRight,
                            bool formRunning) {
  SelectButtons b;
  const bool efile = row && row->efile;
  if (problems && efile) {
    b.efileShown = false;
    b.infoShown = true;
  } else {
    b.efileEnabled = !problems && efile && efileRight && !formRunning;
  }
  b.produceEnabled = row && row->print && printRight && !formRunning;
  return b;
}

// The company and LLP codes of one form share a procedure, so "Form LL AD01" gives Efile_AD01.
// AD03, AD04, AR01 and SH01 get one empty text. 363a runs on the calling thread. A code that is
// not listed, such as a separator's, gives the default Start::Nothing.
RowAction efileAction(std::string_view label) {
  const std::string code = codeOf(label);
  if (code == "AA01" || code == "LL AA01") return newThread("Efile_AA01");
  if (code == "123") return newThread("Efile_123");
  if (code == "190") return newThread("Efile_190");
  if (code == "287") return newThread("Efile_287");
  if (code == "353") return newThread("Efile_353");
  if (code == "88(2)") return newThread("Efile_882");
  if (code == "AD01" || code == "LL AD01") return newThread("Efile_AD01");
  if (code == "AD02" || code == "LL AD02") return newThread("Efile_AD02");
  if (code == "AD03" || code == "LL AD03") return newThread("Efile_AD03", {""});
  if (code == "AD04" || code == "LL AD04") return newThread("Efile_AD04", {""});
  if (code == "AR01" || code == "LL AR01") return newThread("Efile_AR01", {""});
  if (code == "SH01") return newThread("Efile_SH01", {""});
  if (code == "363a") return thisThread("Efile_363a");
  return {};
}

// The Test row starts without taking the statutory-form flag. Company AD03, AD04 and SH01 reuse
// their e-filing procedure with the text "1". Screen_AA01 and ProduceAnnualReturn run on the
// calling thread and serve both series. The stock transfer row also asks for PRINTOREMAIL to be
// set before it starts. Unlisted rows, such as Form 288 or a separator, start nothing.
RowAction produceAction(std::string_view label) {
  const std::string l = rt::clip(label), code = codeOf(label);
  if (l == "Test") {
    RowAction a = newThread("PRINT_TEST_FORM");
    a.takesFlag = false;
    return a;
  }
  if (code == "AD01") return newThread("FORM_AD01", {"", "", ""});
  if (code == "AD02") return newThread("FORM_AD02", {"", "", ""});
  if (code == "LL AD01") return newThread("FORM_LLAD01", {"", "", ""});
  if (code == "LL AD02") return newThread("FORM_LLAD02", {"", "", ""});
  if (code == "LL AD03") return newThread("FORM_LLAD03", {"", ""});
  if (code == "LL AD04") return newThread("FORM_LLAD04", {"", ""});
  if (code == "AD03") return newThread("Efile_AD03", {"1"});
  if (code == "AD04") return newThread("Efile_AD04", {"1"});
  if (code == "SH01") return newThread("Efile_SH01", {"1"});
  if (code == "AA01" || code == "LL AA01" || code == "225" || code == "LLP225") return thisThread("Screen_AA01");
  if (code == "AR01" || code == "LL AR01" || code == "363a" || code == "LLP363") return thisThread("ProduceAnnualReturn");
  if (code == "88(2)") return newThread("Screen_882");
  if (code == "123") return newThread("Screen_123");
  if (code == "391") return newThread("Screen_391");
  if (l == "Stock T/F") {
    RowAction a = newThread("SelectTransfer");
    a.printingFlag = true;
    return a;
  }
  if (code == "190") return newThread("F190", {"", ""});
  if (code == "287") return newThread("F287", {"", ""});
  if (code == "353") return newThread("F353", {"", ""});
  if (code == "LLP190") return newThread("LLP190", {"", ""});
  if (code == "LLP287") return newThread("LLP287", {"", ""});
  if (code == "318") return newThread("F318");
  return {};
}

// After e-filing, the "LL " prefix is stripped, so "Form LL AD01" settles "AD01", while 123, 363a
// and AR01 settle nothing. After producing a form, company and LLP codes stay apart, and the
// earlier-series families 225, LLP225, LLP287, LLP190 and 318 count as well.
std::string startedFamily(std::string_view label, bool efiled) {
  std::string code = codeOf(label);
  if (efiled) {
    if (code.rfind("LL ", 0) == 0) code = code.substr(3);
    for (const char* f : {"AA01", "AD01", "AD02", "AD03", "AD04", "SH01", "190", "287", "353", "88(2)"})
      if (code == f) return code;
    return {};
  }
  for (const char* f : {"AA01", "AD01", "AD02", "AD03", "AD04", "SH01", "LL AA01", "LL AD01", "LL AD02", "LL AD03",
                        "LL AD04", "190", "287", "353", "88(2)", "225", "LLP225", "LLP287", "LLP190", "318"})
    if (code == f) return code;
  return {};
}

// Holds every family that startedFamily can return. Each started family is therefore offered once
// at closing, in this order rather than the order in which the families were started.
const std::vector<std::string>& closingFamilies() {
  static const std::vector<std::string> f = {"225",  "287",  "190",  "LLP225", "LLP287", "LLP190",  "318",
                                             "353",  "88(2)", "AA01", "AD01",   "AD02",   "AD03",    "AD04",
                                             "SH01", "LL AA01", "LL AD01", "LL AD02", "LL AD03", "LL AD04"};
  return f;
}

}  // namespace tq::companyforms
