// Dividend waivers: the waiver form "Update Records..." opened from the
// dividend form's waiver list, and the run that adds a waiver for every member
// who waives dividends by default.
#include <cstdlib>
#include <mutex>
#include <optional>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/common/current_company.h"
#include "main/common/record_compare.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/members/dividend_controls.h"
#include "main/members/dividend_rules.h"
#include "main/members/dividend_windows.h"
#include "main/members/select_member_window.h"
#include "main/process/records_process.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// Defines sameWaiver, which save uses to skip the update when the edited waiver equals the one
// held when the form opened.
TQ_DEFINE_SAME_RECORD(sameWaiver, DIVI_WAIVERS_RECORD, TQ_DIVI_WAIVERS_FIELDS)

// The waiver last saved by any waiver form of the process, for the ditto key.
std::mutex waiverDittoMutex;
// Empty until a save passes validation. It is filled before the add or update runs, so even a save
// whose write then fails becomes the ditto source.
std::optional<DIVI_WAIVERS_RECORD> dittoWaiver;

// The member of the waiver's link and its person; cleared buffers when missing.
void readMemberOfWaiver() {
  // Looks the member up through the waiver's MEMBER_CO_ID; on any read error the buffer is
  // cleared, so fields left from another member are not shown.
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = DIVW.MEMBER_CO_ID;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != rt::kNoError) MEMBERS.clear();
}

void readPersonOfMember() {
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  // A PERSONID of 0 skips the read and leaves the cleared buffer.
  if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
}

// Binds an entry to a decimal field through a picture. Refuse accepts blank text or text that
// parses after deformatting, and otherwise answers "Enter a number.". A zero value shows as blank,
// and stored text is parsed again, with a blank giving a default Decimal.
rt::ui::Control& bindAmount(rt::ui::Control& c, auto& field, const char* picture) {
  return c
      .refuse([picture](const std::string& v) {
        return rt::clip(v).empty() || rt::Decimal::parse(rt::deformat(v, picture)) ? std::string()
                                                                                   : std::string("Enter a number.");
      })
      .use([&field, picture] {
             return field.value().isZero() ? std::string() : figures(field.value(), picture);
           },
           [&field, picture](const std::string& v) {
             auto d = rt::Decimal::parse(rt::deformat(v, picture));
             field = d ? *d : rt::Decimal();
           });
}

// One waiver form. `request` is the GLOBALREQUEST it was opened with. `response` goes back as
// GLOBALRESPONSE and stays 2 unless a save succeeds. `opened` is DIVW as it stood before editing.
// folio, name and type are the texts the controls edit.
struct WaiverForm {
  rt::ui::Window w{"Update Records...", "UpdateDivi_Waivers"};
  int request = 0;
  int response = 2;
  DIVI_WAIVERS_RECORD opened{};
  std::string folio, name, type;

  void declare();
  void applyType();
  bool folioAccepted(bool fromSave);
  void findFolio();
  bool save();
  void ditto(int control);
  void run();
};

void WaiverForm::declare() {
  using namespace rt::ui;
  w.at({0, 0, 250, 130}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  // The key that run turns into ditto for the control it was pressed on.
  w.alertKey(KEY_CTRL | KEY_OEM_3);
  w.add(Kind::Prompt, WF_FOLIO_PROMPT, "Member Folio:", {8, 8, 60, 10});
  w.add(Kind::Entry, WF_FOLIO, "", {72, 8, 50, 10}).flags(CF_REQUIRED).use(folio);
  w.add(Kind::Button, WF_FIND_FOLIO, "Find Folio", {126, 7, 50, 12});
  w.add(Kind::String, WF_NAME, "", {72, 22, 170, 10}).use(name);
  // The radios store "P" or "M" in `type`, which applyType and save test.
  w.add(Kind::Option, WF_TYPE, "Waiver Type", {8, 36, 234, 24}).use(type);
  w.add(Kind::Radio, WF_TYPE_PERCENT, "Percentage", {16, 46, 70, 10}).parent(WF_TYPE).value("P");
  w.add(Kind::Radio, WF_TYPE_MONEY, "Monetary Value", {100, 46, 80, 10}).parent(WF_TYPE).value("M");
  w.add(Kind::Prompt, WF_PERCENT_PROMPT, "Percentage Waived:", {8, 66, 70, 10});
  bindAmount(w.add(Kind::Entry, WF_PERCENT, "", {82, 66, 40, 10}), DIVW.PERCENTAGE, "@n7.2");
  w.add(Kind::String, WF_PERCENT_SIGN, "%", {124, 66, 10, 10});
  w.add(Kind::Prompt, WF_MONEY_PROMPT, "Monetary Value:", {8, 80, 70, 10});
  bindAmount(w.add(Kind::Entry, WF_MONEY, "", {82, 80, 60, 10}), DIVW.MONETARYVALUE, "@n-14.2");
  w.add(Kind::Button, WF_OK, "OK", {140, 108, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, WF_CANCEL, "Cancel", {194, 108, 50, 14}).flags(CF_CANCEL);
}

// The waiver's type decides which amount it takes.
void WaiverForm::applyType() {
  // normaliseWaiver adjusts the two amounts for the type, and all three values go back into DIVW.
  // Then only the entry for that type is enabled, and with request 6 neither entry is editable.
  rt::Decimal percent = DIVW.PERCENTAGE.value(), money = DIVW.MONETARYVALUE.value();
  normaliseWaiver(type, percent, money);
  DIVW.WAIVERTYPE = type;
  DIVW.PERCENTAGE = percent;
  DIVW.MONETARYVALUE = money;
  const bool percentage = type == "P";
  w.enable(WF_PERCENT, percentage && request != 6);
  w.enable(WF_PERCENT_SIGN, percentage);
  w.enable(WF_MONEY, !percentage && request != 6);
}

// The folio typed: the company's member of that folio, or the member chosen
// from the selection list. False when the user cancelled the selection.
bool WaiverForm::folioAccepted(bool fromSave) {
  // A non-blank folio is looked up by member id within the current company. If that fails outside
  // save, the member selection opens with GLOBALREQUEST 4, and a cancel there returns false with
  // focus back on the folio.
  const int32_t company = currentCompanyId();
  bool found = false;
  if (!rt::clip(folio).empty()) {
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = company;
    found = MEMBERS.get(MEM.MEMBERIDKEY) == rt::kNoError;
  }
  if (!found && !fromSave) {
    GLOBALREQUEST = 4;
    SelectMember();
    if (GLOBALRESPONSE != 1) {
      w.select(WF_FOLIO);
      return false;
    }
    // SelectMember has left its chosen member in the MEM buffer, which the lines below read.
    found = true;
  }
  if (!found) return false;
  folio = MEM.MEMBERID.clip();
  readPersonOfMember();
  name = PER.FILEDAS.clip();
  // Links the waiver to the member that was found; save relies on this, since findFolio fills only
  // the text.
  DIVW.MEMBER_CO_ID = MEM.MEMBER_COMPANYID.clip();
  w.display();
  return true;
}

// Fills only the folio text; the waiver is linked to the member when the folio is accepted or the
// form is saved.
void WaiverForm::findFolio() {
  GLOBALREQUEST = 4;
  SelectMember();
  if (GLOBALRESPONSE == 1) {
    folio = MEM.MEMBERID.clip();
    w.display();
  }
}

void WaiverForm::ditto(int control) {
  // Forms opened with request 6 never take a ditto.
  if (request == 6) return;
  std::lock_guard<std::mutex> lock(waiverDittoMutex);
  if (!dittoWaiver) return;
  // Copies only the field the key was pressed on, from the last saved waiver. For example, on the
  // percentage entry only DIVW.PERCENTAGE changes; other controls do nothing.
  switch (control) {
    case WF_TYPE: case WF_TYPE_PERCENT: case WF_TYPE_MONEY: type = dittoWaiver->WAIVERTYPE.clip(); break;
    case WF_PERCENT: DIVW.PERCENTAGE = dittoWaiver->PERCENTAGE; break;
    case WF_MONEY: DIVW.MONETARYVALUE = dittoWaiver->MONETARYVALUE; break;
    default: return;
  }
  // Runs after the copy so that normalising and enabling follow the copied type.
  applyType();
  w.display();
}

bool WaiverForm::save() {
  // Runs first so DIVW holds the normalised type and amounts before they are checked.
  applyType();
  // The folio must be non-blank and match a member of the company; save passes true, so it never
  // opens the selection.
  if (rt::clip(folio).empty() || !folioAccepted(true)) {
    REQUIREDFIELDSMESSAGE();
    w.select(WF_FOLIO);
    return false;
  }
  // An empty text from waiverProblem means the amounts are acceptable for the type.
  if (const std::string problem = waiverProblem(type, DIVW.PERCENTAGE.value(), DIVW.MONETARYVALUE.value());
      !problem.empty()) {
    rt::message(problem, "Dividend Waiver", rt::Icon::Exclamation, rt::BUTTON_OK);
    w.select(type == "P" ? WF_PERCENT : WF_MONEY);
    return false;
  }
  // A zero monetary waiver needs a Yes; any other answer keeps the form open.
  if (type == "M" && DIVW.MONETARYVALUE.value().isZero() &&
      rt::message("Are you sure you want to specify a waiver amount of zero?", "Dividend Waiver",
                  rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) != rt::BUTTON_YES)
    return false;
  {
    std::lock_guard<std::mutex> lock(waiverDittoMutex);
    dittoWaiver = DIVW;
  }
  // Request 1 adds a new waiver; every other request updates the existing one.
  if (request == 1) {
    if (DIVI_WAIVERS.add() != rt::kNoError) {
      tellInsertFailed(DIVI_WAIVERS.errorCode(), DIVI_WAIVERS.errorText());
      w.select(WF_FOLIO);
      return false;
    }
    return true;
  }
  // An unchanged record counts as saved without a write.
  if (sameWaiver(DIVW, opened)) return true;
  for (;;) {
    const unsigned char rc = RIUpdate_Divi_Waivers();
    if (rc == 0) return true;
    if (rc == 2) {  // another station's version is in the buffer now
      // Reloads the form's texts from the buffer so the user sees the other version; the form
      // stays open for another OK.
      type = DIVW.WAIVERTYPE.clip();
      readMemberOfWaiver();
      folio = MEM.MEMBERID.clip();
      readPersonOfMember();
      name = PER.FILEDAS.clip();
      applyType();
      w.display();
      return false;
    }
    // Yes retries the update, No returns true so the form closes with response 1, and any other
    // answer keeps the form open.
    const int answer = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (answer == rt::BUTTON_YES) continue;
    return answer == rt::BUTTON_NO;
  }
}

// Runs until the window closes. OK with request 6 closes without saving and response becomes 2;
// otherwise OK closes only after save succeeds, setting response to 1.
void WaiverForm::run() {
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_ALERTKEY:
        if (e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3)) ditto(e.control);
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          case WF_FOLIO: folioAccepted(false); break;
          case WF_FIND_FOLIO: findFolio(); break;
          // Accepting the type or an amount re-runs applyType, so a type change enables the other
          // entry at once.
          case WF_TYPE: case WF_TYPE_PERCENT: case WF_TYPE_MONEY: case WF_PERCENT: case WF_MONEY:
            applyType();
            w.display();
            break;
          case WF_OK:
            if (request == 6 || save()) {
              response = request == 6 ? 2 : 1;
              w.close();
            }
            break;
          case WF_CANCEL: w.close(); break;
        }
        break;
      default: break;
    }
  }
}

// Deletes through RIDelete_Divi_Waivers and retries while the user answers Yes. The return value
// becomes GLOBALRESPONSE: 1 when deleted, 2 when not.
int deleteWaiver() {
  for (;;) {
    if (RIDelete_Divi_Waivers() == 0) return 1;
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return 2;
  }
}

}  // namespace

// Takes the request from GLOBALREQUEST and clears it. GLOBALRESPONSE is preset to 2 before
// anything else, so an early return reports no change.
void UpdateDivi_Waivers() {
  WaiverForm f;
  f.request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  rt::TableUse waivers(DIVI_WAIVERS), members(MEMBERS), person(PERSON);
  if (f.request == 1) {
    MEMBERS.clear();
    PERSON.clear();
    DIVW.WAIVERTYPE = "P";
    // A new entry starts as a percentage waiver of 100.
    DIVW.PERCENTAGE = rt::Decimal(100);
    DIVW.MONETARYVALUE = rt::Decimal();
  } else {
    readMemberOfWaiver();
    readPersonOfMember();
  }
  TEMP_MEMBERID.clear();
  // The snapshot is taken only for an existing waiver, before `opened` is copied and before any
  // delete or update.
  if (f.request != 1) RISnap_Divi_Waivers();
  f.opened = DIVW;
  // Request 3 deletes at once without showing the form.
  if (f.request == 3) {
    GLOBALRESPONSE = deleteWaiver();
    return;
  }
  f.folio = MEM.MEMBERID.clip();
  f.name = PER.FILEDAS.clip();
  f.type = DIVW.WAIVERTYPE.clip();
  f.declare();
  f.w.open();
  // Request 1 shows "New Entry" and 2 shows "Amend Entry"; any other request shows "View Record".
  f.w.setTitle(f.request == 1 ? "New Entry" : f.request == 2 ? "Amend Entry" : "View Record");
  // Runs before the first display so the entries' enabled state matches the record's type.
  f.applyType();
  f.w.display();
  f.run();
  GLOBALRESPONSE = f.response;
}

// Scans the current company's members on COMPANYIDKEY. For each member whose N_1 is 1, it adds a
// waiver for the dividend in DIVWAIVERID, with the type and amounts that defaultWaiverOf derives
// from the member's defaults.
void Insert_default_waivers() {
  // The dividend is taken once, as the run starts: a second run started from
  // another dividend form meanwhile cannot move this one onto its dividend.
  const int32_t dividend = DIVWAIVERID;
  const int32_t company = currentCompanyId();
  rt::TableUse waivers(DIVI_WAIVERS), members(MEMBERS), person(PERSON);
  RecordsProcess p;
  p.procedure = "Insert_default_waivers";
  p.text = "Scanning Members";
  p.tableName = "Person";
  p.total = 10;  // the percentage counts ten members as the whole
  // Ends the scan at the first member of another company.
  p.pastEnd = [company] { return MEM.COMPANYID != company; };
  MEMBERS.clear();
  MEM.COMPANYID = company;
  // Whether the scan has a first record is passed on to runRecordsProcess as `started`.
  const bool started = MEMBERS.setAt(MEM.COMPANYIDKEY) == rt::kNoError;
  runRecordsProcess(p, MEMBERS, started, [dividend] {
    if (MEM.N_1 != 1) return;
    const DefaultWaiver d = defaultWaiverOf(MEM.WAIVERTYPE.view(), MEM.WIAVER_PERCENT.value(), MEM.MONETARYVALUE.value());
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = dividend;
    DIVW.MEMBER_CO_ID = MEM.MEMBER_COMPANYID.clip();
    DIVW.WAIVERTYPE = d.type;
    DIVW.PERCENTAGE = d.percentage;
    DIVW.MONETARYVALUE = d.money;
    DIVI_WAIVERS.add();  // a member who already waived this dividend keeps the waiver it has
  });
}

namespace {
// Registers both entry points under their procedure names; the thread parameters are not used.
ProcedureRegistration regForm(proc::UpdateDivi_Waivers, [](const rt::ThreadParameters&) { UpdateDivi_Waivers(); });
ProcedureRegistration regDefaults(proc::Insert_default_waivers,
                                  [](const rt::ThreadParameters&) { Insert_default_waivers(); });
}  // namespace

}  // namespace tq
