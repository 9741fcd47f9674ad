/*
 * Runs one e-filing window shared by the simple company forms AD01, 287, AA01, 123, 190, 353,
 * AD02, AD03 and AD04. runFormWindow reads the company and its REGISTERS row, seeds FormValues
 * from the hand-over and the registers, and lays out only the sections the form needs through
 * Layout. After each event, takeFormEvent runs, then runChecks and setFormButtons. fileForm takes
 * an instruction number, writes the work row (and the Form 123 row), and then goes one of two
 * ways. In produce mode it prints AD03 or AD04 directly; otherwise it runs the kept-form filing
 * steps. After either, it may update the company's year end or mark the filed records in the
 * registers.
 */
#include "main/companyforms/efile_form_window.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/text/MONTHNUMBERTONAME.h"
#include "main/companyforms/form_start.h"
#include "main/companyforms/inspection_records.h"
#include "main/companyforms/submission.h"
#include "main/filing/kept_form_filing.h"
#include "main/filing/submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/theme.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using companyforms::Form;
using companyforms::FormValues;
namespace of = filing;

// runChecks cuts the problem text to this many characters.
constexpr size_t kProblemsLimit = 1000;
constexpr int kWideWidth = 472;  // AD03 and AD04: the records and their notes side by side
const char* kFormWindowTitle = "Companies House eFiling";
const char* kDesignationTip = "The authoriser designation can be changed in this company's 'More Info' tab";

// The state of one window. produce is true only for AD03 and AD04 opened with a mode, and records
// mirrors the characters of v.records as 0 or 1 for the check boxes.
struct FormWindow {
  Form form;
  bool produce = false;  // AD03, AD04: produce the printed form
  filing::HandOver h;
  FormValues v;
  int await = 0;
  bool llp = false;
  std::string problems, designation, contactRef;
  std::vector<std::pair<std::string, std::string>> currencies;  // code, description
  int records[companyforms::kInspectionRecords] = {};
};

// Forms whose address lines the user can edit; the next predicate lists forms whose address is
// only shown.
bool hasAddressEntries(Form f) { return f == Form::AD01 || f == Form::F287; }
bool hasAddressDisplay(Form f) { return f == Form::F190 || f == Form::F353 || f == Form::AD02; }
// Forms that show the authoriser designation near the foot of the window. Form 123 shows it inside
// its resolution group instead.
bool hasDesignation(Form f) { return f == Form::F287 || f == Form::F190 || f == Form::F353; }
bool recordsForm(Form f) { return f == Form::AD03 || f == Form::AD04; }

// The company id is the hand-over's coid text parsed as a base-10 number. Text with no leading
// digits gives 0.
void readFormCompany(const FormWindow& s) {
  filing::readCompanyAndPresenter(int32_t(std::strtol(rt::clip(s.h.coid).c_str(), nullptr, 10)));
}

// The company's REGISTERS row; a cleared buffer when it has none. True when it has one.
bool readFormRegisters() {
  // On a miss the buffer is cleared again but keeps the company id, so later readers still see
  // which company it belongs to.
  const int32_t id = COM.COMPANYID;
  REGISTERS.clear();
  REG.COMPANYID = id;
  if (REGISTERS.get(REG.COMPANYIDKEY) == 0) return true;
  REGISTERS.clear();
  REG.COMPANYID = id;
  return false;
}

bool consentryAvailable() { return PRE.EFILEMETHOD.clip() == "XM" && PRE.USECONSENTRY == 1; }

// The values shown from the registers (190, 353, AD02, AD03, AD04).
void takeRegisterValues(FormWindow& s) {
  FormValues& v = s.v;
  switch (s.form) {
    case Form::F190:
      T_ADD1 = REG.DEB_ADD1.view();
      T_ADD2 = REG.DEB_ADD2.view();
      T_ADD3 = REG.DEB_TOWN.view();
      T_ADD4 = REG.DEB_COUNTY.view();
      T_ADD5 = REG.DEB_POSTCODE.view();
      break;
    case Form::F353:
      T_ADD1 = REG.MEMBER_ADD1.view();
      T_ADD2 = REG.MEMBER_ADD2.view();
      T_ADD3 = REG.MEMBER_TOWN.view();
      T_ADD4 = REG.MEMBER_COUNTY.view();
      T_ADD5 = REG.MEMBER_POSTCODE.view();
      break;
    case Form::AD02:
      v.add[0] = REG.SAIL_ADD1.str();
      v.add[1] = REG.SAIL_ADD2.str();
      v.add[2] = REG.SAIL_TOWN.str();
      v.add[3] = REG.SAIL_COUNTY.str();
      v.add[4] = REG.SAIL_POSTCODE.str();
      v.addCountry = REG.SAIL_COUNTRY.str();
      v.countryIso = REG.SAIL_COUNTRYISO.str();
      // AD02 returns here, so the copy from the T_ADD globals below is skipped.
      return;
    case Form::AD03:
    case Form::AD04:
      v.records = companyforms::recordString(REG, s.form == Form::AD03);
      for (size_t n = 0; n < companyforms::kInspectionRecords; ++n) s.records[n] = v.records[n] == '1';
      return;
    default:
      return;
  }
  v.add[0] = T_ADD1.str();
  v.add[1] = T_ADD2.str();
  v.add[2] = T_ADD3.str();
  v.add[3] = T_ADD4.str();
  v.add[4] = T_ADD5.str();
  v.addCountry.clear();
}

// In produce mode there is nothing to check, so the problem text stays empty and Produce Form is
// never disabled.
void runChecks(FormWindow& s) {
  if (s.produce) {
    s.problems.clear();
    return;
  }
  // For AD01 the country ISO code is taken from the company record again before every check.
  if (s.form == Form::AD01) s.v.countryIso = COM.COUNTRYISO.str();
  s.problems = companyforms::formChecks(s.form, s.v, GLO::XMLEFILING != 0);
  if (s.problems.size() > kProblemsLimit) s.problems.resize(kProblemsLimit);
}

rt::ui::Control& bindFormDate(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

// A zero value is shown blank. Blank input sets the value to zero. Text that does not parse leaves
// the value unchanged, unlike the Form 88(2) amount field.
rt::ui::Control& bindDecimal(rt::ui::Control& c, rt::Decimal& d, int places) {
  return c.use(
      [&d, places] { return d.isZero() ? std::string() : rt::format(d, places ? "@n-17.2" : "@n-12"); },
      [&d](const std::string& v) {
        const std::string t = rt::clip(rt::trimLeft(v));
        if (t.empty()) d = rt::Decimal(0);
        else if (auto parsed = rt::Decimal::parse(t)) d = *parsed;
      });
}

// Lays the controls of the window out from top to bottom.
struct Layout {
  rt::ui::Window& w;
  int y = 8;
  void prompt(int id, std::string text, int x = 12, int width = 110) {
    w.add(rt::ui::Kind::Prompt, id, std::move(text), {x, y, width, 10});
  }
  rt::ui::Control& field(rt::ui::Kind kind, int id, int x, int width, int height = 10) {
    return w.add(kind, id, "", {x, y, width, height});
  }
  void next(int dy = 13) { y += dy; }
};

// Editable entries for AD01 and 287, and read-only strings for 190, 353 and AD02; all are bound to
// v.add.
void declareAddress(Layout& l, FormWindow& s) {
  using namespace rt::ui;
  const bool editable = hasAddressEntries(s.form);
  const Kind kind = editable ? Kind::Entry : Kind::String;
  std::string heading = "New situation of registered office:";
  if (s.form == Form::F190) heading = "Location of Register of Debenture Holders:";
  if (s.form == Form::F353) heading = "Location of Register of Members:";
  if (s.form == Form::AD02) heading = "Address of the single alternative inspection location (SAIL):";
  l.prompt(ECF_ADDRESS_HEADING, heading, 12, 300);
  l.next();
  const int ids[5] = {ECF_ADD1, ECF_ADD2, ECF_TOWN, ECF_COUNTY, ECF_POSTCODE};
  // The second address line has no prompt, so its entry sits under the "Address:" line.
  const int prompts[5] = {ECF_ADD1_PROMPT, 0, ECF_TOWN_PROMPT, ECF_COUNTY_PROMPT, ECF_POSTCODE_PROMPT};
  const char* texts[5] = {"Address:", "", "Post Town:", "County / Region:", "Postcode:"};
  for (int i = 0; i < 5; ++i) {
    if (prompts[i]) l.prompt(prompts[i], texts[i]);
    l.field(kind, ids[i], 124, 200).use(s.v.add[i]);
    l.next();
  }
  // AD01 shows the ISO code read-only beside an editable country, 287 has only an editable
  // country, and AD02 shows both read-only.
  if (s.form == Form::AD01) {
    l.prompt(ECF_COUNTRY_PROMPT, "Country:");
    l.field(Kind::String, ECF_COUNTRYISO, 124, 50).use(s.v.countryIso);
    l.field(Kind::Entry, ECF_COUNTRY, 178, 146).use(s.v.addCountry);
    l.next();
  } else if (s.form == Form::F287) {
    l.prompt(ECF_COUNTRY_PROMPT, "Country:");
    l.field(Kind::Entry, ECF_COUNTRY, 124, 200).use(s.v.addCountry);
    l.next();
  } else if (s.form == Form::AD02) {
    l.prompt(ECF_COUNTRY_PROMPT, "Country:");
    l.field(Kind::String, ECF_COUNTRYISO, 124, 50).use(s.v.countryIso);
    l.field(Kind::String, ECF_COUNTRY, 178, 146).use(s.v.addCountry);
    l.next();
  }
}

// Two period-end dates with calendar buttons, the update check box, the radio group for the
// extension provision and the authority code. setFormButtons enables the authority code only for
// the value "c2".
void declareAccountingDate(Layout& l, FormWindow& s) {
  using namespace rt::ui;
  l.prompt(ECF_ACCREF_PROMPT, "The accounting reference period ending:", 12, 150);
  bindFormDate(l.field(Kind::Entry, ECF_ACCREF, 166, 60), s.v.accRefDate).tip("Enter the date of next period end");
  l.w.add(Kind::Button, ECF_ACCREF_CAL, "...", {230, l.y, 14, 10});
  l.next();
  l.prompt(ECF_ACCNEW_PROMPT, "is shortened/extended so as to end on:", 12, 150);
  bindFormDate(l.field(Kind::Entry, ECF_ACCNEW, 166, 60), s.v.accRefNewDate).tip("Enter the new period end date");
  l.w.add(Kind::Button, ECF_ACCNEW_CAL, "...", {230, l.y, 14, 10});
  l.next();
  l.w.add(Kind::Check, ECF_UPDATE_COMPANY, "Update Company record with new dates", {12, l.y, 200, 10})
      .use(s.v.updateCompany);
  l.next(16);
  l.prompt(ECF_PROVISION_PROMPT, "If extending more than once in five years, list provision relying on:", 12, 320);
  l.next();
  l.w.add(Kind::Option, ECF_PROVISION, "", {12, l.y, 320, 74}).use(s.v.provision);
  l.next(3);
  const struct {
    int id;
    const char* text;
    const char* value;
  } radios[] = {
      {ECF_PROVISION_NA, "N/A", "NA"},
      {ECF_PROVISION_C1, "The company is in administration", "c1"},
      {ECF_PROVISION_C2, "You have the specific approval from the Secretary of State", "c2"},
      {ECF_PROVISION_C3,
       "You are extending the accounting ref. period to align with parent or subsidiary\nundertaking established in "
       "the European Economic Area",
       "c3"},
      {ECF_PROVISION_C4,
       "You are submitting the form on behalf of an overseas company (not available for eFiling)", "c4"},
  };
  for (const auto& r : radios) {
    // The C3 text runs over two lines, so its radio is 18 units high and the layout steps 20 after
    // it instead of 12.
    auto& radio = l.w.add(Kind::Radio, r.id, r.text, {16, l.y, 310, r.id == ECF_PROVISION_C3 ? 18 : 10})
                      .parent(ECF_PROVISION).value(r.value);
    // The overseas-company option is shown but can never be chosen.
    if (r.id == ECF_PROVISION_C4) radio.flags(CF_DISABLED);
    l.next(r.id == ECF_PROVISION_C3 ? 20 : 12);
  }
  l.next(5);
  l.prompt(ECF_AUTHCODE_PROMPT, "Secretary of State Authority Code:", 12, 150);
  l.field(Kind::Entry, ECF_AUTHCODE, 166, 40).use(s.v.authorityCode);
  l.next(16);
}

void declareCapital(Layout& l, FormWindow& s) {
  using namespace rt::ui;
  l.w.add(Kind::Group, ECF_RESOLUTION_GROUP, "Resolution", {8, l.y, 324, 76});
  l.next(10);
  l.prompt(ECF_DATERES_PROMPT, "Date of Resolution:");
  bindFormDate(l.field(Kind::Entry, ECF_DATERES, 124, 60), s.v.dateResolution);
  l.next();
  l.prompt(ECF_DATEAUTH_PROMPT, "Date Authorised:");
  bindFormDate(l.field(Kind::Entry, ECF_DATEAUTH, 124, 60), s.v.dateAuthorised);
  l.next();
  l.prompt(ECF_TYPERES_PROMPT, "ResolutionType:");
  // The resolution and meeting types are stored as the chosen choice text.
  l.field(Kind::DropList, ECF_TYPERES, 124, 100).choices({"Special", "Extraordinary", "Ordinary"}).use(s.v.typeResolution);
  l.next();
  l.prompt(ECF_MEETING_PROMPT, "Meeting Type:");
  l.field(Kind::DropList, ECF_MEETING, 124, 100).choices({"Extraordinary", "Annual"}).use(s.v.typeMeeting);
  l.prompt(ECF_HELD_AT, "Held at Registered Office", 230, 100);
  l.next();
  l.prompt(ECF_DESIGNATION_PROMPT, "Designation of person authorising this instruction:", 12, 180);
  l.field(Kind::String, ECF_DESIGNATION, 196, 130).tip(kDesignationTip).use(s.v.authoriser);
  l.next(18);
  l.w.add(Kind::Group, ECF_CAPITAL_GROUP, "Authorised Share Capital", {8, l.y, 324, 90});
  l.next(10);
  l.prompt(ECF_CAPITAL_NOTE, "Enter details in respect of the cumulatives for all share classes of the same currency.",
           12, 316);
  l.next();
  l.prompt(ECF_CURRENCY_PROMPT, "Currency (Blank = GBP):", 12, 180);
  std::vector<std::string> choices;
  for (const auto& c : s.currencies) choices.push_back(c.first + "  " + c.second);
  // Shows each currency as "code  description". The getter shows blank when v.currency is not
  // among the read currencies.
  l.field(Kind::DropList, ECF_CURRENCY, 196, 130)
      .choices(choices)
      .use([&s] {
             for (const auto& c : s.currencies)
               if (c.first == rt::clip(s.v.currency)) return c.first + "  " + c.second;
             return std::string();
           },
           [&s](const std::string& t) {
             const std::string code = rt::clip(t.substr(0, t.find(' ')));
             if (!code.empty()) s.v.currency = code;
           });
  l.next();
  // Per-share and capital values use 2 places; the number of authorised shares uses none.
  struct {
    int prompt, id;
    const char* text;
    rt::Decimal* value;
    int places;
    const char* tip;
  } amounts[] = {
      {ECF_VALUE_PROMPT, ECF_VALUE, "Nominal Value per share:", &s.v.valuePerShare, 2,
       "Enter the nominal (par) value per share"},
      {ECF_CURRENT_PROMPT, ECF_CURRENT, "Value of Authorised Capital BEFORE increase:", &s.v.currentCapital, 2,
       "Enter the value BEFORE the increase of the\nauthorised share capital for the class/currency\nbeing increased"},
      {ECF_INCREASE_PROMPT, ECF_INCREASE, "Value of INCREASE in Authorsied Share Capital:", &s.v.increase, 2,
       "Enter the INCREASE in value by which the authorised capital of \nthe class/currency is being increased"},
      {ECF_SHARES_PROMPT, ECF_SHARES, "Number of Authorised shares AFTER increase:", &s.v.newNumberShares, 0,
       "Enter the number of authorised shares AFTER the increase of the\nauthorised share capital for the "
       "class/currency\nbeing increased"},
  };
  for (auto& a : amounts) {
    l.prompt(a.prompt, a.text, 12, 180);
    bindDecimal(l.field(Kind::Entry, a.id, 196, 90), *a.value, a.places).tip(a.tip);
    l.next();
  }
  l.next(6);
  l.prompt(ECF_CONDITIONS_PROMPT, "Conditions:");
  l.field(Kind::Entry, ECF_CONDITIONS, 124, 200).use(s.v.conditions);
  l.next();
}

// The check boxes are disabled, so they only show which records the registers give. AD03 gets four
// notes and AD04 three, stacked 38 units apart in the box to the right.
void declareRecords(Layout& l, FormWindow& s) {
  using namespace rt::ui;
  const bool ad03 = s.form == Form::AD03;
  l.w.add(Kind::Prompt, ECF_RECORDS_HEADING,
          ad03 ? "The following records are now kept at the single alternative inspection location (SAIL) in "
                 "addition to any previously notified:"
               : "The following records have returned to the registered office, in addition to any previously "
                 "notified:",
          {12, l.y, kWideWidth - 24, 20});
  l.next(24);
  const int top = l.y;
  for (size_t n = 0; n < companyforms::kInspectionRecords; ++n) {
    l.w.add(Kind::Check, ECF_RECORD + int(n), std::string(companyforms::inspectionRecords()[n].caption),
            {12, l.y, 270, 10})
        .flags(CF_DISABLED)
        .use(s.records[n]);
    l.next(12);
  }
  l.w.add(Kind::Box, ECF_NOTES_BOX, "", {288, top, 176, 156});
  const char* notes03[] = {
      "NB: The records to be filed, shown on the left, represent all records ticked in the 'Location of Registers' "
      "window where 'AD03 Filed' is unticked.",
      "You must file form AD02 'Notification of single alternative inspection location (SAIL)' with this form if "
      "you have not filed one previously.",
      "If you have previously filed a form AD03, those records will not be included on this form.",
      "A full list of the company records which are held at the SAIL must be included in the company's next Annual "
      "Return (AR01)."};
  const char* notes04[] = {
      "NB: The records to be filed, shown on the left, represent all records that have been unticked in the "
      "'Location of Registers' window, where an AD03 has previously been filed.",
      "If form AD03 'Change of location of the company records to the single alternative inspection location "
      "(SAIL)' has not been filed previously, please file one with this form to indicate which company records are "
      "held at the SAIL.",
      "If you have previously filed a form AD04, those records will not be included on this form."};
  const int ids[] = {ECF_NOTE1, ECF_NOTE2, ECF_NOTE3, ECF_NOTE4};
  // Each note loop indexes only as far as count, which matches the lengths of notes03 and notes04.
  const size_t count = ad03 ? 4 : 3;
  for (size_t i = 0; i < count; ++i)
    l.w.add(Kind::Text, ids[i], ad03 ? notes03[i] : notes04[i], {292, top + 3 + int(i) * 38, 168, 36})
        .flags(CF_READONLY);
}

// Adds the header, then the form's own sections in a fixed order, then designation, contact, await
// and the buttons. The window width is 472 for AD03 and AD04 and 340 otherwise. The window size is
// set last, with its height taken from the final layout position, so it fits whichever sections
// were added.
void declareFormWindow(rt::ui::Window& w, FormWindow& s) {
  using namespace rt::ui;
  const auto& t = companyforms::traits(s.form);
  const int width = recordsForm(s.form) ? kWideWidth : 340;
  Layout l{w};
  l.prompt(ECF_BANNER, std::string(t.banner), 12, 40);
  l.prompt(ECF_FORMNO, companyforms::formLabel(s.form, s.llp), 56, 70);
  l.prompt(ECF_FORMDESCR, std::string(t.caption), 130, width - 138);
  l.next(18);
  l.prompt(ECF_NUMBER_PROMPT, "Company Number:");
  w.add(Kind::String, ECF_NUMBER, s.h.conumber, {124, l.y, 100, 10});
  l.next();
  l.prompt(ECF_NAME_PROMPT, "Company Name:");
  w.add(Kind::String, ECF_NAME, s.h.coname, {124, l.y, 200, 20});
  l.next(24);
  if (hasAddressEntries(s.form) || hasAddressDisplay(s.form)) declareAddress(l, s);
  if (s.form == Form::AA01) declareAccountingDate(l, s);
  if (s.form == Form::F123) declareCapital(l, s);
  if (recordsForm(s.form)) declareRecords(l, s);
  if (hasDesignation(s.form)) {
    l.prompt(ECF_DESIGNATION_PROMPT, "Designation of person authorising this instruction:", 12, 180);
    w.add(Kind::String, ECF_DESIGNATION, s.designation, {196, l.y, 130, 10}).tip(kDesignationTip);
    l.next(16);
  }
  l.prompt(ECF_CONTACT_PROMPT, "Optional Contact Name/Reference:", 12, 120);
  l.field(Kind::Entry, ECF_CONTACT, 136, 190).use(s.contactRef);
  l.next(16);
  w.add(Kind::Check, ECF_AWAIT, "Await Authorisation from Client before eFiling", {12, l.y, 200, 10}).use(s.await);
  l.next(16);
  w.add(Kind::Button, ECF_EFILE, "eFile above Document", {12, l.y, 100, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, ECF_EXIT, "Exit - Do Not File", {116, l.y, 90, 16}).flags(CF_CANCEL);
  // View Problems starts hidden; setFormButtons shows it once checks find problems.
  w.add(Kind::Button, ECF_PROBLEMS, "View Problems", {width - 94, l.y, 86, 16}).flags(CF_HIDDEN);
  l.next(22);
  w.at({0, 0, width, l.y}).flags(WF_SYSTEM_MENU | WF_CENTRED);
}

// Form 123 paints its required entries pale blue, its other entries white
// and its display fields in the button face.
void paintEntries(rt::ui::Window& w) {
  using namespace rt::ui;
  const Colour required = rgb(238, 241, 255), white = rgb(255, 255, 255), face = systemColour(COLOR_BTNFACE);
  for (int id : {ECF_DATERES, ECF_DATEAUTH, ECF_VALUE, ECF_CURRENT, ECF_INCREASE, ECF_SHARES, ECF_CONDITIONS})
    w.setColours(id, COLOUR_NONE, required);
  for (int id : {ECF_TYPERES, ECF_MEETING, ECF_CURRENCY, ECF_CONTACT}) w.setColours(id, COLOUR_NONE, white);
  for (int id : {ECF_NUMBER, ECF_NAME, ECF_DESIGNATION}) w.setColours(id, COLOUR_NONE, face);
}

void setFormButtons(rt::ui::Window& w, const FormWindow& s) {
  // In produce mode the button always reads "Produce Form" and stays enabled; the problem and
  // authority code handling below is skipped.
  if (s.produce) {
    w.setText(ECF_EFILE, "Produce Form");
    w.enable(ECF_EFILE);
    return;
  }
  w.setText(ECF_EFILE, s.await ? "Request Authority" : "eFile above Document");
  w.hide(ECF_PROBLEMS, s.problems.empty());
  w.enable(ECF_EFILE, s.problems.empty());
  if (s.form == Form::F123) paintEntries(w);
  if (s.form == Form::AA01) {
    const bool c2 = rt::clip(s.v.provision) == "c2";
    w.enable(ECF_AUTHCODE_PROMPT, c2);
    w.enable(ECF_AUTHCODE, c2);
  }
}

// Calls a printed form by its procedure name. Each form expects "NO INPUT" in a different
// parameter, so makeAuthorityPdf passes it in the first, second or third place.
void callPrinted(std::string_view name, std::string_view p1 = {}, std::string_view p2 = {},
                 std::string_view p3 = {}) {
  callProcedure(ProcedureName(name), p1, p2, p3);
}

// The printed form's PDF for the client's authority (nothing asked).
void makeAuthorityPdf(FormWindow& s) {
  const auto& t = companyforms::traits(s.form);
  const std::string_view name = s.llp ? t.printedLlp : t.printed;
  COID = s.h.coid;
  switch (s.form) {
    case Form::AD01:
    case Form::AD02:
      callPrinted(name, "", "", "NO INPUT");
      break;
    case Form::F287:
    case Form::F190:
    case Form::F353:
    case Form::AD03:
    case Form::AD04:
      callPrinted(name, "", "NO INPUT");
      break;
    case Form::AA01:
      ACCREFDATE = s.v.accRefDate;
      ACCREFNEWDATE = s.v.accRefNewDate;
      ACCREFREASON = s.v.provision;
      callPrinted(name, "NO INPUT");
      break;
    case Form::F123:
      F123_DATE_RES = s.v.dateResolution;
      F123_AMOUNT_INCREASE = s.v.increase;
      F123_EXISTING_CAP = s.v.currentCapital;
      GLO::CURRENCY = s.v.currency;
      // The conditions and a "Ref:" line are joined by "\r\n": conditions "A" and contact "XY"
      // give "A\r\nRef: XY". With no contact, the text ends in "\r\n".
      F123_NARRATIVE = rt::clip(s.v.conditions) + "\r\n" +
                       (rt::clip(s.contactRef).empty() ? std::string() : "Ref: " + rt::clip(s.contactRef));
      callPrinted(name, "NO INPUT");
      break;
  }
  readFormCompany(s);
}

// The AD03 or AD04 marks of the records on the form; written only for a
// company that has a REGISTERS row.
bool markFiled(FormWindow& s) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&REGISTERS}, 10);
    if (!tx.active()) continue;
    if (!readFormRegisters()) return true;
    if (!companyforms::markRecords(REG, s.v.records, s.form == Form::AD03)) return true;
    if (REGISTERS.put() != 0) continue;
    if (tx.commit() == 0) return true;
  }
  return false;
}

// The company's year end moved to the new accounting reference date.
bool updateYearEnd(FormWindow& s) {
  // Up to 10 attempts like markFiled. A missing company returns false at once. The year-end month
  // and day come from the new date: a new date in September on the 30th stores the month's name
  // and day 30.
  const int32_t d = s.v.accRefNewDate;
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&COMPANY}, 10);
    if (!tx.active()) continue;
    COMPANY.clear();
    COM.COMPANYID = int32_t(std::strtol(rt::clip(s.h.coid).c_str(), nullptr, 10));
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) return false;
    COM.NEXTACSTODATE = d;
    COM.N1 = 0;
    COM.YEAR_END_MONTH = MONTHNUMBERTONAME(uint8_t(rt::monthOf(d)));
    COM.YEAR_END_DAY = int16_t(rt::dayOf(d));
    if (COMPANY.put() != 0) continue;
    if (tx.commit() == 0) return true;
  }
  return false;
}

void formProblem(std::string_view text) { rt::message(text, kFormWindowTitle, rt::Icon::Exclamation); }

// Writes the Form 123 work file: its one row of the window's values.
bool write123Row(const FormWindow& s) {
  rt::TableUse use(EFILE_123_CSV, rt::AccessMode::ReadWriteExclusive);
  // False when the file is not open or cannot be emptied; it then holds only the one row added
  // below.
  if (!EFILE_123_CSV.isOpen() || EFILE_123_CSV.empty() != 0) return false;
  EF123 = companyforms::form123Row(s.v);
  return EFILE_123_CSV.add() == 0;
}

// The filing button. True when the window is to close.
bool fileForm(FormWindow& s) {
  // The instruction number comes first; 0 means none could be taken, and nothing is written.
  const int32_t number = of::takeInstructionNumber();
  if (number == 0) {
    formProblem("The next eFiling instruction number could not be taken, so nothing has been filed.");
    return false;
  }
  s.h.contactRef = s.contactRef;
  EFILE_CONTACT_REF = s.contactRef;
  readFormCompany(s);
  // A blank Form 123 currency is filed as "GBP", matching the "Blank = GBP" prompt.
  if (s.form == Form::F123 && rt::clip(s.v.currency).empty()) s.v.currency = "GBP";
  const std::string reference = of::instructionReference(s.h.ref, number);
  EFILE_REFERENCE = reference;
  if (!of::writeWorkRow(companyforms::workRow(s.form, s.h, s.v, reference, COM.EF_AUTHORISERDESIGNATION.view()))) {
    formProblem("The eFiling work file could not be written, so nothing has been filed.");
    return false;
  }
  // When the Form 123 row fails, the work file already written is released before giving up.
  if (s.form == Form::F123 && !write123Row(s)) {
    of::releaseWorkFile();
    formProblem("The Form 123 work file could not be written, so nothing has been filed.");
    return false;
  }
  if (s.produce) {
    // The printed form reads the records from the work row, still held for this thread.
    COID = s.h.coid;
    // The printed AD03 or AD04 form reads the records from the work row, so the work file is
    // released only after printing. The company is read again before marking.
    callPrinted(s.form == Form::AD03 ? "FORM_AD03" : "FORM_AD04", "", "");
    of::releaseWorkFile();
    readFormCompany(s);
    if (!markFiled(s)) formProblem("The records could not be marked as filed in the Location of Registers.");
    return true;
  }
  filing::KeptFormFiling steps;
  steps.awaitAuthority = s.await != 0;
  steps.readRecords = [&s] { readFormCompany(s); };
  steps.printForAuthority = [&s] { makeAuthorityPdf(s); };
  steps.submit = [&s] {
    companyforms::submitCompanyForm(s.form, uint8_t(s.await), s.h, s.v.accRefDate, s.v.accRefNewDate);
    of::releaseWorkFile();
  };
  steps.checksXmlFiling = companyforms::traits(s.form).xmlDisabledTest;
  // A failed or abandoned filing keeps the window open. After a filing, failures to update the
  // year end or mark the records are only reported, and the window still closes.
  if (!filing::fileKeptForm(steps)) return false;
  if (s.form == Form::AA01 && s.v.updateCompany && !updateYearEnd(s))
    formProblem("The company's year end could not be updated with the new accounting reference date.");
  if (recordsForm(s.form) && !markFiled(s))
    formProblem("The records could not be marked as filed in the Location of Registers.");
  return true;
}

void takeFormEvent(rt::ui::Window& w, FormWindow& s, const rt::Event& e) {
  // Choosing any provision other than "c2" clears the authority code, so a code is only ever kept
  // with that provision.
  if (e.code == rt::EVENT_NEWSELECTION && e.control == ECF_PROVISION) {
    if (rt::clip(s.v.provision) != "c2") s.v.authorityCode.clear();
    w.display();
    return;
  }
  if (e.code != rt::EVENT_ACCEPTED) return;
  switch (e.control) {
    case ECF_AWAIT:
      // Ticking Await when consentry is not in use shows the not-available procedure and unticks
      // the box again.
      if (!consentryAvailable()) {
        callProcedure(proc::ClientAuthorityNotAvailable, "0");
        s.await = 0;
        w.display(ECF_AWAIT);
      }
      break;
    case ECF_PROVISION:
      if (rt::clip(s.v.provision) != "c2") s.v.authorityCode.clear();
      w.display();
      break;
    case ECF_ACCREF_CAL:
      CALPOP(s.v.accRefDate);
      w.display(ECF_ACCREF);
      w.select(ECF_ACCREF);
      break;
    case ECF_ACCNEW_CAL:
      CALPOP(s.v.accRefNewDate);
      w.display(ECF_ACCNEW);
      w.select(ECF_ACCNEW);
      break;
    case ECF_EFILE:
      // Filing is allowed in produce mode or with no problems. The window closes by posting an
      // event, which takes effect at a later accept in the loop.
      if ((s.produce || s.problems.empty()) && fileForm(s)) w.post(rt::EVENT_CLOSEWINDOW);
      break;
    case ECF_PROBLEMS: {
      // GLOBALREQUEST is saved and restored around the problems viewer.
      const int32_t request = GLOBALREQUEST;
      callProcedure(proc::ViewProblems, s.problems);
      GLOBALREQUEST = request;
      w.display();
      break;
    }
    case ECF_EXIT:
      w.post(rt::EVENT_CLOSEWINDOW);
      break;
  }
}

// Fills the currency list from CURRENCY in code order; false after a read error.
bool readCurrencies(FormWindow& s) {
  CURRENCY.clear();
  // A currency table that cannot be positioned gives an empty list and counts as success.
  if (CURRENCY.set(CUR.CODEKEY) != 0) return true;
  for (;;) {
    const int code = CURRENCY.next();
    // Reading stops at the first failure; only the end-of-table code counts as success.
    if (code != 0) return CURRENCY.errorCode() == rt::kRecordNotAvailable;
    s.currencies.emplace_back(CUR.CODE.clip(), CUR.DESCRIPTION.clip());
  }
}

}  // namespace

namespace companyforms {

void runFormWindow(Form form, const std::string& mode, const filing::HandOver& handOver) {
  StatutoryFormScope statutory;
  FormWindow s;
  s.form = form;
  // Produce mode needs a records form and a non-empty mode; for any other form the mode is
  // ignored.
  s.produce = recordsForm(form) && !mode.empty();
  s.h = handOver;
  s.contactRef = handOver.contactRef;
  // Clears the PDF globals before any printed form can read them.
  CRLF = "\r\n";
  PDF_FILEDESCRIPTION = "";
  PDF_FILENAME = "";
  PDF_EMAILSUBJECT = "";
  PDF_DATE = 0;
  PDF_TIME = 0;
  rt::TableUse companies(COMPANY), instructions(EFILE_INSTRUCTIONID), events(EVENTS), presenters(PRESENTERS),
      registers(REGISTERS), currencies(CURRENCY);
  readFormCompany(s);
  readFormRegisters();
  s.llp = isLlp(COM.TYPECOMPANY.view());
  s.designation = COM.EF_AUTHORISERDESIGNATION.str();
  // The hand-over address is the starting value; takeRegisterValues then replaces it for 190, 353
  // and AD02.
  for (int i = 0; i < 5; ++i) s.v.add[i] = s.h.add[i];
  s.v.addCountry = s.h.addCountry;
  s.v.countryIso = COM.COUNTRYISO.str();
  takeRegisterValues(s);
  if (form == Form::AA01) {
    // AA01 starts with the current period end worked out from the company's year end and today.
    // The new date is the same, and the provision is "NA".
    s.v.accRefDate = currentPeriodEnd(COM.YEAR_END_MONTH.view(), COM.YEAR_END_DAY, rt::today());
    s.v.accRefNewDate = s.v.accRefDate;
    s.v.provision = "NA";
    s.v.authorityCode.clear();
  }
  if (form == Form::F123) {
    s.v.dateResolution = s.v.dateAuthorised = rt::today();
    s.v.authoriser = rt::cut(COM.EF_AUTHORISERDESIGNATION.clip(), 40);
    // A currency read error is reported and the window is never opened.
    if (!readCurrencies(s)) {
      rt::message("An error occurred while reading the currencies (" + CURRENCY.errorText() + ").", "File Error",
                  rt::Icon::Exclamation);
      return;
    }
  }
  // Only consentry presenters get Await ticked at the start, following their ask-for-authority
  // setting.
  if (consentryAvailable()) s.await = PRE.ASKFORAUTHORITY ? 1 : 0;
  runChecks(s);
  rt::ui::Window w(std::string(traits(form).title), std::string(traits(form).procedure));
  declareFormWindow(w, s);
  w.open();
  if (s.produce) {
    // Produce mode hides the banner, contact, await and problem controls, leaving the form details
    // and the Produce button.
    for (int id : {ECF_BANNER, ECF_CONTACT_PROMPT, ECF_CONTACT, ECF_AWAIT, ECF_PROBLEMS}) w.hide(id);
  }
  setFormButtons(w, s);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop. After a close has been posted, the window is no longer open, so
    // checks and buttons are skipped.
    if (e.code == rt::EVENT_NONE) break;
    takeFormEvent(w, s, e);
    if (!w.isOpen()) continue;
    runChecks(s);
    setFormButtons(w, s);
  }
}

}  // namespace companyforms

// Direct entry points: each takes the current hand-over and opens its form with no mode. AD03 and
// AD04 also pass a mode, which can start produce mode.
void Efile_AD01() { companyforms::runFormWindow(Form::AD01, "", filing::takeHandOver()); }
void Efile_287() { companyforms::runFormWindow(Form::F287, "", filing::takeHandOver()); }
void Efile_AA01() { companyforms::runFormWindow(Form::AA01, "", filing::takeHandOver()); }
void Efile_123() { companyforms::runFormWindow(Form::F123, "", filing::takeHandOver()); }
void Efile_190() { companyforms::runFormWindow(Form::F190, "", filing::takeHandOver()); }
void Efile_353() { companyforms::runFormWindow(Form::F353, "", filing::takeHandOver()); }
void Efile_AD02() { companyforms::runFormWindow(Form::AD02, "", filing::takeHandOver()); }
void Efile_AD03(const std::string& mode) {
  companyforms::runFormWindow(Form::AD03, mode, filing::takeHandOver());
}
void Efile_AD04(const std::string& mode) {
  companyforms::runFormWindow(Form::AD04, mode, filing::takeHandOver());
}

namespace {

// Started as a procedure, the window takes its mode from the first parameter. It adopts a
// hand-over from the third parameter, and takes the current one when none can be adopted.
rt::Procedure windowOf(Form form) {
  return [form](const rt::ThreadParameters& p) {
    auto h = filing::adoptHandOver(p.p3);
    companyforms::runFormWindow(form, p.p1, h ? *h : filing::takeHandOver());
  };
}

// One registration per form, each opening the shared window for that form.
const ProcedureRegistration kAd01(proc::Efile_AD01, windowOf(Form::AD01));
const ProcedureRegistration k287(proc::Efile_287, windowOf(Form::F287));
const ProcedureRegistration kAa01(proc::Efile_AA01, windowOf(Form::AA01));
const ProcedureRegistration k123(proc::Efile_123, windowOf(Form::F123));
const ProcedureRegistration k190(proc::Efile_190, windowOf(Form::F190));
const ProcedureRegistration k353(proc::Efile_353, windowOf(Form::F353));
const ProcedureRegistration kAd02(proc::Efile_AD02, windowOf(Form::AD02));
const ProcedureRegistration kAd03(proc::Efile_AD03, windowOf(Form::AD03));
const ProcedureRegistration kAd04(proc::Efile_AD04, windowOf(Form::AD04));

}  // namespace

}  // namespace tq
