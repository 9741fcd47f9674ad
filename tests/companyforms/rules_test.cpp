// The rules of the company forms without a window: each form's problems in
// order, the default accounting reference date, the instruction details,
// the work row of each form, the inspection records, and the forms that
// "Select Form" offers with its buttons and reminder families.
#include <gtest/gtest.h>

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/person/presenters.h"
#include "main/companyforms/form_rules.h"
#include "main/companyforms/forms_select_rules.h"
#include "main/companyforms/inspection_records.h"
#include "main/companyforms/llp_screen_rules.h"
#include "runtime/core/date.h"

namespace {

using namespace tq;
using namespace tq::companyforms;

// A presenter who e-files over XML with good credentials, and a company with a good number.
void goodBuffers() {
  // Each record is reset to its defaults first, so a test starts from the same presenter and
  // company whatever an earlier test changed.
  PRE = PRESENTERS_RECORD{};
  PRE.NAME = "Presenter 1";
  PRE.ADD1 = "1 Firm St";
  PRE.EFILEMETHOD = "XM";
  // An 11-digit presenter ID and an 11-character code pass the XML presenter checks.
  PRE.CHEF_PRESENTERID = "12345678901";
  PRE.CHEF_AUTHCODE = "AB12CD34EF5";
  COM = COMPANY_RECORD{};
  COM.NAME = "Acme Ltd";
  COM.REGNO = "01234567";
}

FormValues address(std::string a1, std::string a2, std::string town, std::string county, std::string postcode,
                   std::string country = "", std::string iso = "") {
  FormValues v;
  v.add[0] = a1;
  v.add[1] = a2;
  v.add[2] = town;
  v.add[3] = county;
  v.add[4] = postcode;
  v.addCountry = country;
  v.countryIso = iso;
  return v;
}

TEST(FormChecks, EachFormListsItsProblemsInOrder) {
  const std::string noPresenterAddress = "Presenter Presenter 1 does not have address line 1.\r\n";
  struct Case {
    const char* what;
    Form form;
    FormValues v;
    bool presenterAddress;
    const char* regno;
    std::string problems;
  } cases[] = {
      {"AD01 outside the UK: no address checks", Form::AD01, address("", "", "", "", "", "", "NON-UK"), false,
       "01234567", "The Registered Office must be within the UK.\r\n"},
      {"AD01 without a country code", Form::AD01, address("", "", "", "", ""), false, "01234567",
       "Country Code cannot be blank.\r\n"},
      {"AD01 in the UK without line 1 and town", Form::AD01, address("", "x", "", "", "", "", "GB-ENG"), false,
       "SC12X", noPresenterAddress + "The Registered Office Address does not have address line 1.\r\n"
                                     "The Registered Office Address does not have a Town.\r\n"
                                     "Company Registration Number SC12X starts \"EW\", \"SC\", \"OC\", \"NI\", \"SO\" "
                                     "or \"NC\", but contains other non-numeric characters.\r\n"},
      {"287 with line 1 and a town only", Form::F287, address("5 High St", "", "Leeds", "", ""), true, "1",
       "The Registered Office Address must have at least 3 lines, including first line.\r\n"},
      {"287 with line 1, town and postcode", Form::F287, address("5 High St", "", "Leeds", "", "LS1"), true, "1", ""},
      {"287 counts the country", Form::F287, address("5 High St", "", "", "", "", "England"), true, "1",
       "The Registered Office Address must have at least 3 lines, including first line.\r\n"},
      {"190 without a registers row", Form::F190, address("", "", "", "", ""), true, "1",
       "The Register of Debentures Address does not have address line 1.\r\n"
       "The Register of Debentures Address must have at least 3 lines, including first line.\r\n"},
      {"353 with line 1 blank and the rest filled", Form::F353, address("", "b", "c", "d", "e"), true, "1",
       "The Register of Members Address does not have address line 1.\r\n"},
      {"353 with line 1 and postcode", Form::F353, address("a", "", "", "", "e"), false, "1",
       noPresenterAddress + "The Register of Members Address must have at least 3 lines, including first line.\r\n"},
      {"AD02 outside the UK, nothing else", Form::AD02, address("", "", "", "", "", "", "NON-UK"), false, "1",
       "The SAIL address must be in the UK.\r\n"},
      {"AD02 in Scotland without line 1 and town", Form::AD02, address("", "", "", "", "", "", "GB-SCT"), true, "1",
       "The SAIL address does not have address line 1.\r\nThe SAIL address does not have a Town.\r\n"},
      {"AD02 blank number listed by the common check and its own", Form::AD02,
       address("a", "", "t", "", "", "", "GB-WLS"), true, "",
       "The Company Registration Number is blank.\r\nThe Company Registration Number is blank.\r\n"},
  };
  for (auto& c : cases) {
    goodBuffers();
    // In the AD01 cases with no UK country, the country problem is the only one listed, even
    // though the presenter has no address.
    if (!c.presenterAddress) PRE.ADD1 = "";
    COM.REGNO = c.regno;
    EXPECT_EQ(formChecks(c.form, c.v, true), c.problems) << c.what;
  }
}

// The presenter ID must be all digits, while the code may hold any 11 characters. Switching away
// from "XM" drops the presenter checks altogether.
TEST(FormChecks, ThePresenterChecksRunOnlyForXmlFiling) {
  goodBuffers();
  PRE.CHEF_PRESENTERID = "1234567890X";
  PRE.CHEF_AUTHCODE = "ABCDEFGHIJK";  // 11 characters of any kind are fine
  const FormValues ok = address("a", "b", "c", "", "", "", "GB-ENG");
  EXPECT_EQ(formChecks(Form::AD01, ok, true),
            "Presenter ID \"1234567890X\" format invalid - must be exactly 11 characters, all numeric.\r\n");
  PRE.EFILEMETHOD = "EM";
  COM.REGNO = "";  // only the form's own number check remains
  EXPECT_EQ(formChecks(Form::AD01, ok, true), "The Company Registration Number is blank.\r\n");
}

// The dates are day numbers, so ±90 moves the new date 90 days. Shortening refuses the "c1"
// extension reason, and extending under "c2" needs a 4-character authority code, so "AB1" is
// refused. With both dates 0, each date is reported as invalid and they also count as equal.
TEST(FormChecks, AccountingReferenceDate) {
  const int32_t current = rt::makeDate(31, 3, 2025);
  struct Case {
    const char* what;
    int32_t from, to;
    const char* provision;
    const char* code;
    std::string problems;
  } cases[] = {
      {"defaults: the same date", current, current, "NA", "",
       "The new Accounting Reference Date cannot be equal to the current one.\r\n"},
      {"no dates", 0, 0, "NA", "",
       "You must enter a valid date for the current Accounting Reference Date.\r\n"
       "You must enter a valid date for the new Accounting Reference Date.\r\n"
       "The new Accounting Reference Date cannot be equal to the current one.\r\n"},
      {"shortening with a reason", current, current - 90, "c1", "",
       "You cannot specify an \"extension reason\" if you are shortening the accounting period.\r\n"},
      {"shortening without one", current, current - 90, "NA", "", ""},
      {"extending with a short code", current, current + 90, "c2", "AB1",
       "You must supply a 4-character Authority Code if specifying authority from the Secretary of State.\r\n"},
      {"extending with a code", current, current + 90, "c2", "AB12", ""},
  };
  for (auto& c : cases) {
    goodBuffers();
    FormValues v;
    v.accRefDate = c.from;
    v.accRefNewDate = c.to;
    v.provision = c.provision;
    v.authorityCode = c.code;
    EXPECT_EQ(formChecks(Form::AA01, v, true), c.problems) << c.what;
  }
}

// A negative increase is refused by name. A zero increase with a blank authoriser gives only the
// blue-entries message after the presenter's.
TEST(FormChecks, Form123ListsMissingEntriesAndRefusesAReduction) {
  goodBuffers();
  FormValues v;
  v.dateResolution = v.dateAuthorised = rt::makeDate(1, 4, 2024);
  v.authoriser = "Director";
  v.conditions = "None";
  v.valuePerShare = rt::Decimal::fromText("1");
  v.currentCapital = rt::Decimal::fromText("1000");
  v.increase = rt::Decimal::fromText("500");
  v.newNumberShares = rt::Decimal::fromText("1500");
  EXPECT_EQ(formChecks(Form::F123, v, true), "");
  v.increase = rt::Decimal::fromText("-500");
  EXPECT_EQ(formChecks(Form::F123, v, true), "The INCREASE in Authorised Share Capital must be more than zero.\r\n");
  v.increase = rt::Decimal();
  v.authoriser = "";
  PRE.ADD1 = "";
  EXPECT_EQ(formChecks(Form::F123, v, true),
            "Presenter Presenter 1 does not have address line 1.\r\nAll entries marked in blue must be filled in.\r\n");
}

// From 15/4/2024 the next 31 March is in 2025. On 31/3/2024 itself that same day is the end. An
// unknown month name or a day of 0 gives 0.
TEST(AccountingReferenceDate, TheCurrentPeriodEndsAtTheNextYearEnd) {
  EXPECT_EQ(currentPeriodEnd("March", 31, rt::makeDate(15, 4, 2024)), rt::makeDate(31, 3, 2025));
  EXPECT_EQ(currentPeriodEnd("March", 31, rt::makeDate(31, 3, 2024)), rt::makeDate(31, 3, 2024));
  EXPECT_EQ(currentPeriodEnd("Sometime", 31, rt::makeDate(31, 3, 2024)), 0);
  EXPECT_EQ(currentPeriodEnd("June", 0, rt::makeDate(31, 3, 2024)), 0);
}

// The contact reference loses its trailing spaces. Filled address lines are separated by blank
// lines, and the empty ADD2 and ADD4 are skipped. The country follows the postcode after a single
// line break on AD01 but is left out on 353.
TEST(InstructionDetails, TheFormsLinesFollowTheContactLine) {
  EFILE_COMPANY_CSV_RECORD row{};
  row.ADD1 = "5 High St";
  row.ADD3 = "Leeds";
  row.ADD5 = "LS1 1AA";
  row.ADDCOUNTRY = "England";
  EFILE_123_CSV_RECORD f{};
  EXPECT_EQ(instructionDetails("", "AD01", "Job 7  ", detailsLines(Form::AD01, row, f, 0, 0)),
            "eFile Form AD01 (XML) direct with Companies House\r\n\r\nContact Name/Reference: Job 7\r\n\r\n"
            "Change in situation of Registered Office to:\r\n\r\n5 High St\r\n\r\nLeeds\r\n\r\nLS1 1AA\r\nEngland");
  EXPECT_EQ(detailsLines(Form::F353, row, f, 0, 0),
            "Change in location of Register of Members to:\r\n\r\n5 High St\r\n\r\nLeeds\r\n\r\nLS1 1AA");
  EXPECT_EQ(detailsLines(Form::AA01, row, f, rt::makeDate(31, 3, 2025), rt::makeDate(30, 6, 2025)),
            "Change of accounting reference date from: 31/03/2025 to:30/06/2025");
  EXPECT_EQ(detailsLines(Form::AD02, row, f, 0, 0), "Notification of single alternative inspection location (SAIL)");
  FormValues v;
  v.dateResolution = rt::makeDate(1, 4, 2024);
  v.dateAuthorised = rt::makeDate(2, 4, 2024);
  v.authoriser = "Receiver Manager";
  v.currentCapital = rt::Decimal::fromText("1000");
  v.increase = rt::Decimal::fromText("500.50");
  v.newNumberShares = rt::Decimal::fromText("1500");
  v.currency = "EUR";
  // Amounts are formatted with two decimals and thousands separators and padded with spaces to a
  // fixed width; the share count has no decimals.
  EXPECT_EQ(detailsLines(Form::F123, row, form123Row(v), 0, 0),
            "Notice of increase in nominal capital:\r\nDate Resolution: 01/04/2024\r\n\r\n"
            "Type of Resolution: Special\r\n\r\nType of Meeting: Extraordinary\r\n\r\n"
            "Date Authorised: 02/04/2024\r\n\r\nAuthorised By: 4\r\n\r\nCurrency: EUR\r\n\r\n"
            "Capital Increased by: 500.50      \r\n\r\nOriginal Capital Value: 1,000.00    \r\n\r\n"
            "New No. Shares: 1,500       \r\n");
}

TEST(WorkRows, EachFormFillsItsOwnFields) {
  goodBuffers();
  tq::filing::HandOver h;
  h.ref = "ACC1";
  h.cac = "AB12CD";
  h.conumber = "1234";
  h.coname = "Acme Ltd";
  FormValues v = address("5 High St", "", "Leeds", "", "LS1", "England", "GB-ENG");
  v.accRefDate = rt::makeDate(31, 3, 2025);
  v.accRefNewDate = rt::makeDate(30, 6, 2025);
  v.provision = "c2";
  v.authorityCode = "AB12";
  v.records = "0100000010000";
  auto ad01 = workRow(Form::AD01, h, v, "ACC1/5", "Secretary");
  EXPECT_EQ(ad01.FORMREF.clip(), "AD01");
  EXPECT_EQ(ad01.EFILEREF.clip(), "ACC1/5");
  EXPECT_EQ(ad01.ADDCOUNTRYISO.clip(), "GB-ENG");
  EXPECT_EQ(ad01.AUTHORISERDESIGNATION.clip(), "Secretary");
  EXPECT_EQ(ad01.CHARGE_TOTAL.toString(), "1.18");
  // The 353 row carries the address but not the country.
  auto f353 = workRow(Form::F353, h, v, "ACC1/6", "");
  EXPECT_EQ(f353.ADD1.clip(), "5 High St");
  EXPECT_EQ(f353.ADDCOUNTRY.clip(), "");
  // AA01 carries no address; provision "c2" sets OTHER_CHANGE to "STATE" and stores the authority
  // code, while "c1" leaves the text empty.
  auto aa01 = workRow(Form::AA01, h, v, "ACC1/7", "");
  EXPECT_EQ(aa01.ADD1.clip(), "");
  EXPECT_EQ(aa01.OTHER_CHANGE.clip(), "STATE");
  EXPECT_EQ(aa01.OTHER_CHANGE_TEXT.clip(), "AB12");
  EXPECT_EQ(aa01.DATEFROM.clip(), "31/03/2025");
  EXPECT_EQ(aa01.DATETO.clip(), "30/06/2025");
  v.provision = "c1";
  EXPECT_EQ(workRow(Form::AA01, h, v, "", "").OTHER_CHANGE_TEXT.clip(), "");
  // AD04 stores the inspection record string in OTHER_CHANGE.
  auto ad04 = workRow(Form::AD04, h, v, "", "");
  EXPECT_EQ(ad04.OTHER_CHANGE.clip(), "0100000010000");
  EXPECT_EQ(ad04.FORMREF.clip(), "AD04");
}

// An LLP filing AD01 uses the "LL AD01" code, but 287 keeps its own code. isLlp accepts trailing
// spaces but is case-sensitive. The wait text for AD02 and AD03 has no LL prefix, while AD04 has
// one.
TEST(FormCodes, AnLlpFilesUnderItsVariantsCode) {
  EXPECT_EQ(formCode(Form::AD01, true), "LL AD01");
  EXPECT_EQ(formCode(Form::F287, true), "287");
  EXPECT_TRUE(isLlp("LLP   "));
  EXPECT_FALSE(isLlp("llp"));
  EXPECT_EQ(waitText(Form::AD02, true), "Submitting Form AD02\r\nPlease wait ...");
  EXPECT_EQ(waitText(Form::AD03, true), "Submitting Form AD03\r\nPlease wait ...");
  EXPECT_EQ(waitText(Form::AD04, true), "Submitting Form LL AD04\r\nPlease wait ...");
  EXPECT_EQ(authorityDescription(Form::AA01, true), "LL AA01 (Change of accounting reference date)");
  EXPECT_EQ(authorityDescription(Form::F190, false), "190 (Location of register of debenture holders)");
}

// Passing true gives the AD03 string and false the AD04 string, with one character per record.
// Marking with the AD03 string sets the AD03-filed flags of the two marked records and leaves
// REGMEM's AD04 flag alone. Afterwards nothing is left for AD03, and marking an all-zero string
// returns false.
TEST(InspectionRecords, TheRecordsOnEachForm) {
  REGISTERS_RECORD r{};
  r.SAIL_REGDIR = 1;                 // on AD03
  r.SAIL_REGDEB = 1;                 // on AD03
  r.SAIL_REGSEC = 1;                 // kept there, AD03 filed: on neither
  r.SAIL_REGSEC_AD03_FILED = 1;
  r.SAIL_REGMEM_AD03_FILED = 1;      // returned, notified on AD03: on AD04
  r.SAIL_DIRSERV_AD03_FILED = 1;     // returned and AD04 filed: on neither
  r.SAIL_DIRSERV_AD04_FILED = 1;
  r.SAIL_INVESTIGATE_AD04_FILED = 0; // never notified: on neither
  EXPECT_EQ(recordString(r, true), "0100000010000");
  EXPECT_EQ(recordString(r, false), "1000000000000");
  EXPECT_TRUE(markRecords(r, recordString(r, true), true));
  EXPECT_EQ(r.SAIL_REGDIR_AD03_FILED, 1);
  EXPECT_EQ(r.SAIL_REGDEB_AD03_FILED, 1);
  EXPECT_EQ(r.SAIL_REGMEM_AD04_FILED, 0);
  EXPECT_EQ(recordString(r, true), "0000000000000");
  EXPECT_FALSE(markRecords(r, "0000000000000", false));
}

std::vector<std::string> labels(const std::vector<SelectRow>& rows) {
  std::vector<std::string> out;
  for (auto& r : rows) out.push_back(r.label);
  return out;
}

// A date before 1/10/2009 counts as the 2009 series only when the second argument is 2. Asking for
// a form narrows the rows to that one form or to none. An LLP may file AD01 only under its LL
// code. The company type has its trailing spaces trimmed in the refusal text.
TEST(SelectForm, TheRowsBySeriesKindAndAskedForm) {
  EXPECT_FALSE(series2009(rt::makeDate(30, 9, 2009), 1));
  EXPECT_TRUE(series2009(rt::makeDate(30, 9, 2009), 2));
  EXPECT_TRUE(series2009(rt::makeDate(1, 10, 2009), 1));
  const auto pre = labels(selectRows("", false, false));
  EXPECT_EQ(pre.front(), "Test");
  EXPECT_EQ(pre.size(), 12u);
  EXPECT_EQ(labels(selectRows("", true, false)),
            (std::vector<std::string>{"Test", "Form LLP190", "Form LLP225", "Form LLP287", "Form LLP288 a,b,c",
                                      "Form LLP363"}));
  const auto llp = selectRows("", true, true);
  // Row 7 of the LLP list is a separator, with an empty label and 200 dashes.
  EXPECT_EQ(llp[7].label, "");
  EXPECT_EQ(llp[7].description, std::string(200, '-'));
  EXPECT_EQ(labels(selectRows("LL AD01", true, true)), (std::vector<std::string>{"Form LL AD01"}));
  EXPECT_EQ(labels(selectRows("287", false, true)), (std::vector<std::string>{"Form 287"}));
  EXPECT_TRUE(selectRows("123", false, false).empty());
  EXPECT_TRUE(selectRows("391", false, true).empty());
  EXPECT_FALSE(formSuits("AD01", true));
  EXPECT_TRUE(formSuits("LL AD01", true));
  EXPECT_EQ(notValidText("AD01", "LLP  "),
            "The form AD01 is not valid for this type of company|(LLP).||The company type may have changed since|"
            "the Filing Action Reminder was created.");
}

// With problems, an e-file row hides the e-file button and shows info, while a paper row shows the
// e-file button disabled. Produce stays enabled in all four cases.
TEST(SelectForm, TheButtonTable) {
  const SelectRow efile{"Form AD01", "", true, true, "AD01"}, paper{"Form 318", "", true, false, "318"};
  const struct {
    bool problems;
    const SelectRow* row;
    bool efileShown, efileEnabled, infoShown, produce;
  } cases[] = {
      {true, &efile, false, false, true, true},
      {true, &paper, true, false, false, true},
      {false, &efile, true, true, false, true},
      {false, &paper, true, false, false, true},
  };
  for (auto& c : cases) {
    const auto b = selectButtons(c.problems, c.row, true, true, false);
    EXPECT_EQ(b.efileShown, c.efileShown);
    EXPECT_EQ(b.efileEnabled, c.efileEnabled);
    EXPECT_EQ(b.infoShown, c.infoShown);
    EXPECT_EQ(b.produceEnabled, c.produce);
  }
  // A false third argument disables e-filing, a false fourth disables producing, and a true fifth
  // disables both.
  EXPECT_FALSE(selectButtons(false, &efile, false, true, false).efileEnabled);
  EXPECT_FALSE(selectButtons(false, &efile, true, false, false).produceEnabled);
  const auto running = selectButtons(false, &efile, true, true, true);
  EXPECT_FALSE(running.efileEnabled);
  EXPECT_FALSE(running.produceEnabled);
}

// Problems are listed with the presenter first and the authentication code second. An empty
// presenter record gives "has no Presenter" instead of the address problem.
TEST(SelectForm, ThePrerequisitesOfEfiling) {
  goodBuffers();
  COM.ADD1 = "5 High St";
  COM.ADD3 = "Leeds";
  COM.ADD_COUNTRY = "England";
  COM.EF_TAG = "AB12CD";
  COM.EF_TAG_ACCEPTED = 1;
  EXPECT_EQ(prerequisiteProblems(), "");
  PRE.ADD1 = "";
  COM.EF_TAG_ACCEPTED = 0;
  EXPECT_EQ(prerequisiteProblems(),
            "Presenter Presenter 1 does not have address line 1.\r\n"
            "Company Acme Ltd Authentication Code not marked as accepted.\r\n");
  PRE = PRESENTERS_RECORD{};
  EXPECT_EQ(prerequisiteProblems(),
            "Company Acme Ltd has no Presenter.\r\nCompany Acme Ltd Authentication Code not marked as accepted.\r\n");
}

// The same LL AD01 row starts Efile_AD01 and settles the "AD01" family when e-filed, but
// FORM_LLAD01 and "LL AD01" when produced. Rows without a family, such as 363a, AR01, 123 and 391,
// settle none. "Form 288 a,b,c" starts nothing.
TEST(SelectForm, WhatEachRowStartsAndTheFamilyItSettles) {
  const struct {
    const char* label;
    bool efiled;
    const char* procedure;
    Start start;
    const char* family;
  } cases[] = {
      {"Form LL AD01", true, "Efile_AD01", Start::NewThread, "AD01"},
      {"Form LL AD01", false, "FORM_LLAD01", Start::NewThread, "LL AD01"},
      {"Form AD03", false, "Efile_AD03", Start::NewThread, "AD03"},
      {"Form LL AD03", false, "FORM_LLAD03", Start::NewThread, "LL AD03"},
      {"Form 363a", true, "Efile_363a", Start::ThisThread, ""},
      {"Form 123", true, "Efile_123", Start::NewThread, ""},
      {"Form LLP225", false, "Screen_AA01", Start::ThisThread, "LLP225"},
      {"Form AR01", false, "ProduceAnnualReturn", Start::ThisThread, ""},
      {"Form 391", false, "Screen_391", Start::NewThread, ""},
      {"Form 88(2)", true, "Efile_882", Start::NewThread, "88(2)"},
      {"Form 288 a,b,c", false, "", Start::Nothing, ""},
  };
  for (auto& c : cases) {
    const RowAction a = c.efiled ? efileAction(c.label) : produceAction(c.label);
    EXPECT_EQ(a.procedure, c.procedure) << c.label;
    EXPECT_EQ(a.start, c.start) << c.label;
    EXPECT_EQ(startedFamily(c.label, c.efiled), c.family) << c.label;
  }
  // Producing AD03 passes the single text "1" to its procedure.
  EXPECT_EQ(produceAction("Form AD03").texts, std::vector<std::string>{"1"});
  EXPECT_FALSE(produceAction("Test").takesFlag);
  EXPECT_TRUE(produceAction("Stock T/F").printingFlag);
}

// Ticked reasons are joined with ", ". A change is complete only with something ticked and a
// change date. A person also needs the previous forename, while a corporate member does not. Blank
// address lines are dropped before joining. An empty link gives the "LL CH0x" family and a
// non-empty one "CH0xLink". With its first argument true, the heading covers all companies.
TEST(LlpChange, TheDescriptionAndWhenItMayBeFiled) {
  EXPECT_EQ(llpChangeReason(true, false), "Change of Name");
  EXPECT_EQ(llpChangeReason(false, true), "Change of Address");
  EXPECT_EQ(llpChangeReason(true, true), "Change of Name, Address");
  EXPECT_EQ(llpChangeReason(false, false), "");
  LlpChange c;
  c.dateChange = rt::makeDate(1, 4, 2024);
  EXPECT_FALSE(llpChangeComplete(c));  // nothing ticked (the company details never count)
  c.name = true;
  c.oldName = "Jones";
  EXPECT_FALSE(llpChangeComplete(c));  // a person needs the previous forename
  c.corporate = true;
  EXPECT_TRUE(llpChangeComplete(c));
  c.dateChange = 0;
  EXPECT_FALSE(llpChangeComplete(c));
  EXPECT_EQ(joinedAddressLines("1 Low Rd", "Flat 2", "Bramley"), "1 Low Rd, Flat 2, Bramley");
  EXPECT_EQ(joinedAddressLines("", "Flat 2", ""), "Flat 2");
  EXPECT_EQ(joinedAddressLines("", "", "Bramley"), "Bramley");
  EXPECT_EQ(llpChangeFamily(""), "LL CH0x");
  EXPECT_EQ(llpChangeFamily("LINK-9"), "CH0xLink");
  EXPECT_EQ(llpChangeHeading(false, true, "Acme LLP"), "Designated Member of Acme LLP");
  EXPECT_EQ(llpChangeHeading(true, true, "Acme LLP"), "for all companies");
}

}  // namespace
