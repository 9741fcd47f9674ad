// The officer form: opening (create, delete), the rules after every event
// (layout, roles, shares, authentication data), saving and closing.
#include "formations/instructions/updateofficer_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "formations/instructions/authentication_rules.h"
#include "formations/instructions/formation_globals.h"
#include "formations/instructions/side_windows.h"
#include "formations/instructions/person_import.h"
#include "formations/instructions/request_pad.h"
#include "runtime/core/thread.h"
#include "formations/instructions/updateofficer_controls.h"
#include "formations/instructions/updateofficer_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/csv_format.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"

#include <mutex>

namespace tq::ef {
namespace {

using rt::ui::Window;

// open() registers this key with alertKey, and handle() turns it into a recall of the focused
// control's field.
constexpr int kDittoKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;  // Ctrl+'

// The ditto copy: the last row that saving started with, for this run of the program.
std::mutex dittoMutex;
// The copy starts zeroed, so a recall before any save blanks the field. It lives at namespace
// scope and is shared by every form, so dittoMutex guards each read and write.
EFDIRECTORS_RECORD dittoRow{};

void keepDitto(const EFDIRECTORS_RECORD& d) {
  std::lock_guard<std::mutex> lock(dittoMutex);
  dittoRow = d;
}

// Puts back the field of `control` from the ditto copy.
void recall(int control) {
  // The copy is taken under the lock and EFD is written after the lock is released.
  EFDIRECTORS_RECORD d;
  {
    std::lock_guard<std::mutex> lock(dittoMutex);
    d = dittoRow;
  }
  auto& e = EFD;
// Each case copies one field from the ditto copy into EFD. Controls with no field, such as tabs,
// groups, strings and buttons, fall to default and change nothing.
#define TQ_EF_RECALL(ID, FIELD) \
  case ID: e.FIELD = d.FIELD; break;
  switch (control) {
    TQ_EF_RECALL(OF_COMPANY_FLAG, COMPANY_FLAG) TQ_EF_RECALL(OF_SURNAME, SURNAME) TQ_EF_RECALL(OF_FORENAMES, FORENAMES)
    TQ_EF_RECALL(OF_TITLE, TITLE) TQ_EF_RECALL(OF_HONOURS, HONOURS) TQ_EF_RECALL(OF_PREVIOUS_NAME, PREVIOUS_NAME)
    TQ_EF_RECALL(OF_PREVIOUS_FORENAME, PREVIOUS_FORENAME) TQ_EF_RECALL(OF_OCCUPATION, BUSINESS_OCCUPATION)
    TQ_EF_RECALL(OF_NATIONALITY, NATIONAILTY) TQ_EF_RECALL(OF_DATE_BIRTH, DATE_BIRTH)
    TQ_EF_RECALL(OF_OFFICER_SURNAME, COMPANY_SURNAME) TQ_EF_RECALL(OF_OFFICER_FORENAMES, COMPANY_FORENAMES)
    TQ_EF_RECALL(OF_PLACEREG, CORPORATEPLACEREG) TQ_EF_RECALL(OF_REGNO, CORPORATEREGNO) TQ_EF_RECALL(OF_EEA, CORPORATEEEA)
    TQ_EF_RECALL(OF_LAW, CORPORATELAWGOVERNED) TQ_EF_RECALL(OF_LEGALFORM, CORPORATELEGALFORM)
    TQ_EF_RECALL(OF_DIRECTOR, DIRECTORFLAG) TQ_EF_RECALL(OF_CHAIRMAN, CHAIRMANFLAG) TQ_EF_RECALL(OF_SECRETARY, SECFLAG)
    TQ_EF_RECALL(OF_MEMBER, MEMBERFLAG) TQ_EF_RECALL(OF_NOSHARES, NOSHARES) TQ_EF_RECALL(OF_NOSHARES_B, NOSHARES_B)
    TQ_EF_RECALL(OF_ADDRESS1, ADDRESS1) TQ_EF_RECALL(OF_ADDRESS2, ADDRESS2) TQ_EF_RECALL(OF_ADDRESS3, ADDRESS3)
    TQ_EF_RECALL(OF_TOWN, ADDRESSTOWN) TQ_EF_RECALL(OF_COUNTY, ADDRESSCOUNTY) TQ_EF_RECALL(OF_POSTCODE, ADDRESSPOSTCODE)
    TQ_EF_RECALL(OF_COUNTRYISO, ADDRESSCOUNTRYISO) TQ_EF_RECALL(OF_COUNTRY, ADDRESSCOUNTRY)
    TQ_EF_RECALL(OF_SERVICE_OPTION, SERVICEADDRESSOPTION) TQ_EF_RECALL(OF_SERVICE1, SERVICEADDRESS1)
    TQ_EF_RECALL(OF_SERVICE2, SERVICEADDRESS2) TQ_EF_RECALL(OF_SERVICE3, SERVICEADDRESS3)
    TQ_EF_RECALL(OF_SERVICETOWN, SERVICEADDRESSTOWN) TQ_EF_RECALL(OF_SERVICECOUNTY, SERVICEADDRESSCOUNTY)
    TQ_EF_RECALL(OF_SERVICEPOSTCODE, SERVICEADDRESSPOSTCODE) TQ_EF_RECALL(OF_SERVICEISO, SERVICEADDRESSCOUNTRYISO)
    TQ_EF_RECALL(OF_SERVICECOUNTRY, SERVICEADDRESSCOUNTRY) TQ_EF_RECALL(OF_PAC, PAC) TQ_EF_RECALL(OF_PAD1, PAD_1)
    TQ_EF_RECALL(OF_PAD3, PAD_3) TQ_EF_RECALL(OF_PAD5, PAD_5) TQ_EF_RECALL(OF_PAD6, PAD_6) TQ_EF_RECALL(OF_PAD7, PAD_7)
    TQ_EF_RECALL(OF_PAD8, PAD_8) TQ_EF_RECALL(OF_PAD9, PAD_9)
    default: break;
  }
#undef TQ_EF_RECALL
}

// The whole record as one CSV line. Two images are compared to tell whether anything changed since
// opening.
std::string image(const EFDIRECTORS_RECORD& d) { return rt::formatCsvLine(EFDIRECTORS.decl(), &d); }

// Call order: prepare(), then open() only if prepare returned true, then handle() for each event,
// then end(). request_ keeps the request read in prepare, because GLOBALREQUEST is cleared there.
class OfficerForm {
 public:
  explicit OfficerForm(Window& w) : w_(w) {}

  // GLOBALRESPONSE starts at 2 and only a completed delete or save sets it to 1. A false return
  // means no window should open, either because the delete path is done or declined or because
  // creating a new row was cancelled. In both cases no new row exists.
  bool prepare() {
    request_ = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 2;
    if (request_ == 3) {
      if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                      "Confirm Delete", rt::Icon::Question, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                      rt::BUTTON_CANCEL) != rt::BUTTON_OK)
        return false;
      for (;;) {
        std::string error;
        if (removeOfficer(EFD.DIRECTORID, error)) {
          GLOBALRESPONSE = 1;
          return false;
        }
        if (rt::message("An error was experienced deleting this record.  Do you want to try to save again?",
                        "Record Update Error", rt::Icon::Exclamation,
                        rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_CANCEL) != rt::BUTTON_YES)
          return false;
      }
    }
    // A new row is stored at once, with default values, so that it has a DIRECTORID for the import
    // before anything is typed. end() removes it again if it is never saved.
    if (request_ == 1) {
      EFDIRECTORS_RECORD d{};
      d.DIRECTORFLAG = 1;
      d.COMPANYNAME = rt::cut(EF_COMPANYNAME.clip(), 160);
      d.SERVICEADDRESSOPTION = 3;
      for (;;) {
        std::string error;
        if (addNewOfficer(d, error) != 0) break;
        if (rt::message(error, "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                        rt::BUTTON_CANCEL) != rt::BUTTON_RETRY)
          return false;
      }
      EFD = d;
      created_ = true;
    }
    // Whether the PAC or the seven items are asked for is fixed once per opening, from whether a
    // PAC was already stored.
    usePac_ = !rt::clip(EFD.PAC.str()).empty();
    opened_ = image(EFD);
    return true;
  }

  // The country codes must be filled before declareUpdateOfficer, because the drop lists take
  // v_.countryCodes as their choices. A blank code defaults to the first country in display order,
  // and the service code gets that default only when its option is 3.
  void open() {
    const auto countries = countryList();
    for (const auto& c : countries) v_.countryCodes.push_back(c.first);
    if (!countries.empty()) {
      if (rt::clip(EFD.ADDRESSCOUNTRYISO.str()).empty()) EFD.ADDRESSCOUNTRYISO = countries.front().first;
      if (rt::clip(EFD.SERVICEADDRESSCOUNTRYISO.str()).empty() && EFD.SERVICEADDRESSOPTION == 3)
        EFD.SERVICEADDRESSCOUNTRYISO = countries.front().first;
    }
    declareUpdateOfficer(w_, v_);
    // A delete request never reaches this line. Any request other than 1 or 2, such as 6, is
    // titled "View Record".
    w_.setTitle(request_ == 1 ? "New Person" : request_ == 2 ? "Amending Entry" : "View Record");
    w_.alertKey(kDittoKey);
    w_.open();
    w_.enable(OF_IMPORT, request_ == 1);
    rules();
    // What the rules settled on opening is not a change of the user's.
    opened_ = image(EFD);
    w_.select(OF_COMPANY_FLAG);
  }

  // Close events skip rules(). Ditto recall is ignored in view mode. Every other event re-runs the
  // rules while the window is open, so a field changed by recall or import is settled before it is
  // displayed.
  void handle(const rt::Event& e) {
    if (e.code == rt::EVENT_CLOSEWINDOW || e.code == rt::EVENT_CLOSEDOWN) {
      closing();
      return;
    }
    if (e.code == rt::EVENT_ALERTKEY && e.param == kDittoKey && request_ != 6) recall(e.control);
    if (e.code == rt::EVENT_ACCEPTED) accepted(e.control);
    if (w_.isOpen()) rules();
  }

  // A new row that was not saved goes again, with what was imported for it.
  void end() {
    if (created_ && !saved_) {
      std::string error;
      // The error is ignored because the window has already closed.
      removeOfficer(EFD.DIRECTORID, error);
    }
  }

 private:
  // The corporate flag is read before applyPersonOrCorporate clears fields. The surname entry is
  // not hidden, because its prompt text changes instead. Governing law and legal form show only
  // for a corporate row outside the EEA.
  void layout() {
    const bool corporate = EFD.COMPANY_FLAG == 1;
    const bool service = applyPersonOrCorporate(EFD);
    applyEea(EFD);
    v_.nameTitle = corporate ? "Company Name:" : "Surname:";
    for (int id : {int(OF_FORENAMES), int(OF_TITLE), int(OF_HONOURS), int(OF_PREVIOUS_NAME), int(OF_PREVIOUS_FORENAME),
                   int(OF_OCCUPATION), int(OF_NATIONALITY), int(OF_DATE_BIRTH)}) {
      w_.hide(id, corporate);
      w_.hide(id + 1000, corporate);
    }
    for (int id : {int(OF_OFFICER_SURNAME), int(OF_OFFICER_FORENAMES), int(OF_PLACEREG), int(OF_REGNO), int(OF_EEA)}) {
      w_.hide(id, !corporate);
      w_.hide(id + 1000, !corporate);
    }
    const bool foreign = corporate && EFD.CORPORATEEEA != 1;
    for (int id : {int(OF_LAW), int(OF_LEGALFORM)}) {
      w_.hide(id, !foreign);
      w_.hide(id + 1000, !foreign);
    }
    w_.setText(OF_ADDRESS_GROUP, corporate ? "Registered Office Address" : "Residential Address");
    w_.hide(OF_SERVICE_GROUP, !service);
    w_.hide(OF_SERVICE_OPTION, !service);
  }

  // applyRoles runs first so that a non-member's shares are already zero when applyShares decides
  // about OK. display() comes last so that every string set above is shown.
  void rules() {
    applyRoles(EFD);
    layout();
    w_.hide(OF_CHAIRMAN, EFD.DIRECTORFLAG != 1);
    w_.hide(OF_JOINT, EFD.MEMBERFLAG != 1);
    for (int id : {int(OF_OCCUPATION), int(OF_NATIONALITY), int(OF_DATE_BIRTH)}) w_.enable(id, EFD.DIRECTORFLAG == 1);
    // The company settings for PAD supply and client subscribers, together with usePac_, decide
    // the PAD message and whether the tab is enabled.
    const AuthenticationState a = authenticationOf(EFD, EF_PADSUPPLY != 0, EF_CLIENTSUBSCRIBERS != 0, usePac_);
    applyAuthentication(a, EFD);
    v_.padMessage = a.message;
    w_.enable(OF_PAD, a.tabEnabled);
    w_.hide(OF_PAC_GROUP, !usePac_);
    w_.hide(OF_PAC, !usePac_);
    w_.hide(OF_ITEMS_GROUP, usePac_);
    applyAddresses(EFD);
    // A country name is typed only for the code "OTHER". For every other code applyAddresses
    // overwrites it from the table, so the field is read-only.
    w_.readOnly(OF_COUNTRY, rt::clip(EFD.ADDRESSCOUNTRYISO.str()) != "OTHER");
    w_.readOnly(OF_SERVICECOUNTRY, rt::clip(EFD.SERVICEADDRESSCOUNTRYISO.str()) != "OTHER");
    const bool other = EFD.SERVICEADDRESSOPTION == 3;
    for (int id : {int(OF_SERVICE1), int(OF_SERVICE2), int(OF_SERVICE3), int(OF_SERVICETOWN), int(OF_SERVICECOUNTY),
                   int(OF_SERVICEPOSTCODE), int(OF_SERVICEISO), int(OF_SERVICECOUNTRY)})
      w_.enable(id, other);
    const SharesState s = applyShares(EFD, EF_GUARANTEE != 0, EF_ABSHARES != 0);
    v_.aPrompt = s.aPrompt;
    v_.sharesMessage = s.message;
    w_.hide(OF_NO_ASHARES, !s.aShown);
    w_.hide(OF_NOSHARES, !s.aShown);
    w_.hide(OF_NO_BSHARES, !s.bShown);
    w_.hide(OF_NOSHARES_B, !s.bShown);
    w_.enable(OF_OK, s.okEnabled);
    w_.display();
  }

  // Around import and joint members, GLOBALREQUEST is put back to the value prepare() left, so the
  // nested routines cannot leave a request behind.
  void accepted(int control) {
    switch (control) {
      case OF_OK: save(); break;
      case OF_CANCEL: w_.post(rt::EVENT_CLOSEWINDOW); break;
      case OF_IMPORT: {
        const int saved = GLOBALREQUEST;
        SelectPersonToImport(EFD.DIRECTORID);
        GLOBALREQUEST = saved;
        break;
      }
      // The request is filled from EFD and the company values, then captured by value into a new
      // thread, so the thread does not read EFD later. The name is forenames, a space and the
      // surname.
      case OF_REQUEST_PAD: {
        PadRequest r;
        r.name = rt::clip(EFD.FORENAMES.str()) + " " + rt::clip(EFD.SURNAME.str());
        r.role = EFD.DIRECTORFLAG == 1 && EFD.SECFLAG == 1 ? "Director and Company Secretary"
                 : EFD.SECFLAG == 1                         ? "Company Secretary"
                                                            : "Director";
        r.company = EF_COMPANYNAME.clip();
        r.ourRef = EF_OURREF.clip();
        r.firmName = EF_FIRMNAME.clip();
        rt::start([r](const rt::ThreadParameters&) { RequestPAD(r); }, {}, {}, {}, 25000);
        break;
      }
      case OF_JOINT: {
        const int saved = GLOBALREQUEST;
        JointShareholders();
        GLOBALREQUEST = saved;
        break;
      }
      default: break;
    }
  }

  // The checks run in this order: view mode does nothing, an empty surname is refused, a code of
  // "OTHER" needs a typed name, and a confirmed share count is required. The ditto copy is taken
  // before writing, so after a clash the user can recall what they typed.
  void save() {
    if (request_ == 6) return;
    if (rt::clip(EFD.SURNAME.str()).empty()) {
      w_.select(OF_SURNAME);
      return;
    }
    for (auto [code, name, field] : {std::tuple{&EFD.ADDRESSCOUNTRYISO, &EFD.ADDRESSCOUNTRY, int(OF_COUNTRY)},
                                     std::tuple{&EFD.SERVICEADDRESSCOUNTRYISO, &EFD.SERVICEADDRESSCOUNTRY,
                                                int(OF_SERVICECOUNTRY)}})
      if (rt::clip(code->str()) == "OTHER" && rt::clip(name->str()).empty()) {
        w_.select(field);
        return;
      }
    const std::string question = sharesQuestion(EFD);
    if (!question.empty() && rt::message(question, "Subscriber Shares", rt::Icon::Information,
                                         rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
      w_.select(OF_NOSHARES);
      return;
    }
    keepDitto(EFD);
    // An existing row that is unchanged since opening closes without writing. A created row is
    // always written, because only its default values were stored.
    if (!created_ && image(EFD) == opened_) return finish();
    for (;;) {
      std::string error;
      const int r = updateOfficer(error, created_);
      if (r == 0) return finish();
      // EFD now holds the other station's row. opened_ is reset so that closing does not treat
      // those values as the user's unsaved change.
      if (r == 2) {
        rt::message("This record was changed by another station. Those changes will now be displayed. Use the Ditto "
                    "Button or Ctrl+' to recall your changes.",
                    "Record Was Not Updated", rt::Icon::Exclamation, rt::BUTTON_OK);
        opened_ = image(EFD);
        w_.select(OF_COMPANY_FLAG);
        return;
      }
      const unsigned b = rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                     "Record Update Error", rt::Icon::Exclamation,
                                     rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_CANCEL);
      // No closes the window, Yes tries the write again, and Cancel or any other button leaves the
      // form open as it is.
      if (b == rt::BUTTON_NO) {
        w_.post(rt::EVENT_CLOSEWINDOW);
        return;
      }
      if (b != rt::BUTTON_YES) return;
    }
  }

  // saved_ stops closing() from asking and stops end() from removing a created row.
  void finish() {
    saved_ = true;
    GLOBALRESPONSE = 1;
    w_.post(rt::EVENT_CLOSEWINDOW);
  }

  // A saved form or a view closes without asking. Otherwise the user is asked only if the record
  // differs from opened_, and keepOpen() vetoes the close when they decline.
  void closing() {
    if (saved_ || request_ == 6) return;
    if (image(EFD) != opened_ &&
        rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
      w_.keepOpen();
      w_.select(OF_COMPANY_FLAG);
    }
  }

  Window& w_;
  UpdateOfficerValues v_;
  int request_ = 0;
  bool created_ = false, saved_ = false, usePac_ = false;
  std::string opened_;
};

}  // namespace

// The EFDIRECTORS table use lasts for the whole form. The loop runs until accept() reports
// EVENT_NONE, and end() then removes an unsaved new row.
void updateofficer() {
  rt::TableUse use(EFDIRECTORS);
  Window w("Update Records...", "updateofficer");
  OfficerForm f(w);
  if (!f.prepare()) return;
  f.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    f.handle(e);
  }
  f.end();
}

// The procedure is registered under the name "updateofficer", and the registered procedure ignores
// its thread parameters.
static ProcedureRegistration registerUpdateOfficer("updateofficer", [](const rt::ThreadParameters&) { updateofficer(); });

}  // namespace tq::ef
