// The dividend form "Update Records...": one dividend of the current company
// with, on a second tab, the members who waived it. A new dividend is
// numbered and added when the form opens, written back on OK and removed
// again when the form is cancelled; a delete shows no window.
#include <cstdlib>
#include <mutex>
#include <optional>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/common/form_rights.h"
#include "main/common/record_compare.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/common/window_list.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/members/dividend_controls.h"
#include "main/members/dividend_rules.h"
#include "main/members/dividend_windows.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// The access key for askRights. Bit 1 of the result allows opening the form, and bit 2
// (kSaveRight) allows saving.
constexpr const char* kDividendFormAccessKey = "Update Dividend";
constexpr uint32_t kSaveRight = 2;

// sameDividend compares two records over TQ_DIVIDENDS_FIELDS; changed() uses it against the opened
// copy.
TQ_DEFINE_SAME_RECORD(sameDividend, DIVIDENDS_RECORD, TQ_DIVIDENDS_FIELDS)

// The dividend last saved by any dividend form of the process, for the ditto key.
std::mutex dividendDittoMutex;
// Set on each OK that passes the checks, before the write, so a write that then fails still
// becomes the ditto source.
std::optional<DIVIDENDS_RECORD> dittoRecord;

// One share class of the company: the description shown in the drop list and the SHARETYPEID it
// stands for.
struct DividendClassEntry {
  std::string description;
  int32_t id = 0;
};

// The state of one open dividend form, which edits the shared DIV, SHA and TEMP buffers. opened
// holds DIV as it stood once defaults were applied and any new record was added. It is the
// baseline for changed() and the record removed again when an insert is not saved.
struct DividendForm {
  rt::ui::Window w{"Update Records...", "UpdateDividends"};
  common::WindowList waivers;
  // The GLOBALREQUEST code the form was called with: 1 new, 2 amend, 3 delete, 6 view.
  int request = 0;
  uint32_t rights = 0;
  // Stays 2 unless OK or a toolbar move saves the dividend.
  int response = 2;
  DIVIDENDS_RECORD opened{};
  std::vector<DividendClassEntry> classes;
  std::string waiverCount;
  // Set only by closeAfter; after run returns, a new dividend with saved still false is deleted.
  bool saved = false;
  // The sort direction of the folio column, flipped by clicking its heading.
  bool descending = false;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves

  bool changed() const { return !sameDividend(DIV, opened); }
  bool readClasses();
  void showClass();
  void declare();
  void declareDetails();
  void declareWaivers();
  void refreshWaivers(std::optional<int64_t> at = {});
  // What OK came to: the form stays open, the dividend was saved, or the user
  // gave up a failed write (the form closes with nothing saved).
  enum class Saved { Stay, Done, GivenUp };
  Saved save();
  void closeAfter(Saved outcome);
  void taxRateAccepted();
  void insertSecretary();
  void copy();
  void paste();
  void ditto(int control);
  void waiver(int request);
  void setToolbar();
  bool toolbarPressed(const rt::Event& e);
  void run();
};

// Collects the company's share classes by positioning COMPANYIDKEY at DIV.COID and reading forward
// until the company changes or the file ends. SHA is saved and restored around the scan. The
// result is false only for a read error other than "record not available", so a company with no
// classes gives an empty list and true.
bool DividendForm::readClasses() {
  SHARETYPES_RECORD kept = SHA;
  SHARETYPES.clear();
  SHA.COMPANYID = DIV.COID;
  bool ok = SHARETYPES.set(SHA.COMPANYIDKEY) == rt::kNoError;
  while (ok) {
    const int rc = SHARETYPES.next();
    // Either the end of the file or a class of another company ends the scan normally.
    if (rc == rt::kRecordNotAvailable || (rc == rt::kNoError && SHA.COMPANYID != DIV.COID)) break;
    if (rc != rt::kNoError) {
      ok = false;
      break;
    }
    classes.push_back({SHA.DESCRIPTION.clip(), SHA.SHARETYPEID});
  }
  SHA = kept;
  // A failed positioning still counts as success when its error is only that no record was
  // available.
  return ok || SHARETYPES.errorCode() == rt::kRecordNotAvailable;
}

// The description of the dividend's class, shown in the drop list (TEMP).
void DividendForm::showClass() {
  // TEMP is cleared first, so a class missing from the list shows as an empty choice; if ids
  // repeat, the last match wins.
  TEMP.clear();
  for (const auto& c : classes)
    if (c.id == DIV.SHARETYPEID) TEMP = c.description;
}

void DividendForm::declareDetails() {
  using namespace rt::ui;
  // Every detail control is placed on the details tab.
  auto add = [&](Kind k, int id, std::string text, Rect at) -> Control& {
    return w.add(k, id, std::move(text), at).parent(DF_DETAILS_TAB);
  };
  std::vector<std::string> names;
  for (const auto& c : classes) names.push_back(c.description);
  add(Kind::Prompt, DF_CLASS_PROMPT, "Description of Shares:", {10, 36, 100, 10});
  // The drop list is bound to the description text in TEMP, not to the id. On accept, the event
  // loop maps the chosen text back to SHARETYPEID.
  bind(add(Kind::DropList, DF_CLASS, "", {114, 36, 150, 10}).choices(names), TEMP);
  add(Kind::Prompt, DF_DATE_PROMPT, "Payment Date:", {10, 52, 100, 10});
  bindPicture(add(Kind::Entry, DF_DATE, "", {114, 52, 50, 10}).flags(CF_REQUIRED), DIV.DATE, "@d06b");
  add(Kind::Button, DF_DATE_CALENDAR, "...", {166, 52, 12, 10});
  add(Kind::Prompt, DF_REGISTERED_PROMPT, "Holders Registered as at (Ex Div Date):", {10, 66, 100, 18});
  bindPicture(add(Kind::Entry, DF_REGISTERED, "", {114, 66, 50, 10}).flags(CF_REQUIRED), DIV.REGISTERED_DATE,
              "@d06b");
  add(Kind::Button, DF_REGISTERED_CALENDAR, "...", {166, 66, 12, 10});
  add(Kind::Prompt, DF_RATE_PROMPT, "Rate per share:", {10, 88, 100, 10});
  // The refusal lets through blank text or text that parses once the picture is removed. A zero
  // rate is shown blank, matching the required flag and the save check, which both treat zero as
  // missing.
  add(Kind::Entry, DF_RATE, "", {114, 88, 70, 10})
      .flags(CF_REQUIRED)
      .refuse([](const std::string& v) {
        return rt::clip(v).empty() || rt::Decimal::parse(rt::deformat(v, "@n-20.8")) ? std::string()
                                                                                     : std::string("Enter a number.");
      })
      .use([] { return DIV.RATE.value().isZero() ? std::string() : figures(DIV.RATE.value(), "@n-20.8"); },
           [](const std::string& v) {
             auto d = rt::Decimal::parse(rt::deformat(v, "@n-20.8"));
             // Text that cannot be parsed stores zero, which save then rejects as a missing rate.
             DIV.RATE = d ? *d : rt::Decimal();
           });
  add(Kind::String, DF_RATE_NOTE, "(in the currency of the selected share class)", {188, 88, 120, 10});
  add(Kind::Prompt, DF_TAX_PROMPT, "Tax Rate %", {10, 102, 100, 10});
  // The tax rate is shown with a trailing percent sign. The writer strips one trailing '%' before
  // parsing, so "17.5%" and "17.5" both store 17.5, and unparseable text stores 0. The 0 to 100
  // range is checked on accept and on save, not here.
  add(Kind::Entry, DF_TAX, "", {114, 102, 40, 10})
      .use([] { return figures(DIV.TAXRATE.value(), "@n-7.2") + "%"; },
           [](const std::string& v) {
             std::string t = rt::clip(v);
             if (!t.empty() && t.back() == '%') t.pop_back();
             auto d = rt::Decimal::parse(rt::deformat(t, "@n-7.2"));
             DIV.TAXRATE = d ? *d : rt::Decimal();
           });
  add(Kind::Prompt, DF_DESCRIPTION_PROMPT, "Description of Dividend:", {10, 118, 100, 10});
  bind(add(Kind::Entry, DF_DESCRIPTION, "", {114, 118, 200, 10}).flags(CF_REQUIRED), DIV.DESCRIPTION);
  add(Kind::String, DF_DESCRIPTION_NOTE, "(insert year end)", {114, 130, 100, 10});
  add(Kind::Prompt, DF_SIGNED_PROMPT, "Certificate Signed By:", {10, 144, 100, 10});
  bind(add(Kind::Entry, DF_SIGNED, "", {114, 144, 150, 10}), DIV.SIGNED_BY);
  add(Kind::Button, DF_INSERT_SECRETARY, "Insert Secretary", {268, 143, 60, 12});
  add(Kind::Prompt, DF_NARRATIVE_PROMPT, "Narrative:", {10, 160, 100, 10});
  bind(add(Kind::Text, DF_NARRATIVE, "", {114, 160, 214, 50}), DIV.NARRATIVE);
  add(Kind::String, DF_NARRATIVE_NOTE, "(printed on the dividend warrants)", {10, 172, 100, 20});
}

void DividendForm::declareWaivers() {
  using namespace rt::ui;
  // Builds one column description; the numeric columns are right-aligned.
  auto col = [](const char* heading, int width, bool right = false) {
    Column c;
    c.heading = heading;
    c.width = width;
    if (right) c.align = Align::Right;
    return c;
  };
  // The first heading begins with a mark that the event loop swaps when the sort direction flips.
  // The four alert keys drive insert, delete, open and the context menu.
  w.add(Kind::List, DF_WAIVERS, "Members who have waived this dividend", {10, 36, 318, 140})
      .parent(DF_WAIVERS_TAB)
      .column(col("\xC2\xBB" "Folio Ref.", 50))
      .column(col("Surname", 90))
      .column(col("Forenames", 90))
      .column(col("Percentage", 40, true))
      .column(col("Monetary Value", 48, true))
      .pageLoaded()
      .rows(waivers.rows)
      .alertKey(KEY_INSERT)
      .alertKey(KEY_DELETE)
      .alertKey(KEY_CTRL | KEY_ENTER)
      .alertKey(KEY_APPS)
      .tip("To re-sort the list, click on the column headings.\nTo find records in the list, simply start typing.");
  // Its press starts the default-waiver procedure for this dividend.
  w.add(Kind::Button, DF_ADD_DEFAULTS, "Add all Members with default waiver flag", {10, 182, 140, 14})
      .parent(DF_WAIVERS_TAB)
      .tip("Add all members to the list who are\nflagged as waiving dividend by default");
  w.add(Kind::Button, DF_WAIVER_INSERT, "New", {178, 182, 48, 14}).parent(DF_WAIVERS_TAB);
  w.add(Kind::Button, DF_WAIVER_CHANGE, "Open", {230, 182, 48, 14}).parent(DF_WAIVERS_TAB);
  w.add(Kind::Button, DF_WAIVER_DELETE, "&Delete", {282, 182, 48, 14}).parent(DF_WAIVERS_TAB);
}

void DividendForm::declare() {
  using namespace rt::ui;
  w.at({0, 0, 340, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  // Ctrl with KEY_OEM_3 is the ditto key, taken both as an alert key and through the toolbar's
  // ditto button.
  w.alertKey(KEY_CTRL | KEY_OEM_3);
  w.add(Kind::Sheet, DF_SHEET, "", {4, 4, 332, 212});
  w.add(Kind::Tab, DF_DETAILS_TAB, "Dividend Details").parent(DF_SHEET);
  declareDetails();
  w.add(Kind::Tab, DF_WAIVERS_TAB, "Members who have Waived this Dividend").parent(DF_SHEET);
  declareWaivers();
  w.add(Kind::Prompt, DF_WAIVER_COUNT_PROMPT, "Waivers:", {4, 222, 34, 10});
  // The count text is bound by reference, so refreshWaivers only has to update waiverCount before
  // the display.
  w.add(Kind::String, DF_WAIVER_COUNT, "", {40, 222, 30, 10}).use(waiverCount);
  w.add(Kind::Button, DF_COPY, "Copy", {90, 220, 40, 14}).tip("Copy the dividend's details for the vouchers");
  w.add(Kind::Button, DF_PASTE, "Paste", {134, 220, 40, 14}).tip("Take the details of the dividend last copied or printed");
  w.add(Kind::Button, DF_OK, "OK", {236, 220, 48, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, DF_CANCEL, "Cancel", {288, 220, 48, 14}).flags(CF_CANCEL);
}

// Reads the waivers again, on the waiver at `at` when given, and counts them.
void DividendForm::refreshWaivers(std::optional<int64_t> at) {
  // The view is rebuilt each time for the current DIVIID and sort direction. DIV is kept and
  // restored around the read, so the form's edits are the same after the list has been read.
  waivers.setView(waiverListView(DIV.DIVIID));
  waivers.pager.setDescending(descending);
  const DIVIDENDS_RECORD kept = DIV;
  bool ok = at ? waivers.locate(*at) : waivers.reload();
  if (ok) {
    const long n = waivers.pager.count();
    // A negative count is treated as a read failure, and the shown count is then 0.
    ok = n >= 0;
    waiverCount = std::to_string(n < 0 ? 0 : n);
  }
  DIV = kept;
  // A failed read shows a warning and closes the form.
  if (!ok) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Divi_Waivers");
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  // Open and Delete are enabled only while the list has rows.
  const bool any = !waivers.empty();
  w.enable(DF_WAIVER_CHANGE, any);
  w.enable(DF_WAIVER_DELETE, any);
  w.display();
}

void DividendForm::taxRateAccepted() {
  // taxRateInRange holds the rule. Out of range, the value is left as typed and the focus goes
  // back to the field.
  if (taxRateInRange(DIV.TAXRATE.value())) return;
  rt::message("The value of DIV:TaxRate must be between 0 and 100", "Range Error", rt::Icon::Exclamation,
              rt::BUTTON_OK);
  w.select(DF_TAX);
}

void DividendForm::insertSecretary() {
  // Replaces whatever was in SIGNED_BY with the signature built for the company secretary.
  DIV.SIGNED_BY = companySecretarySignature(DIV.COID, 75);
  w.display();
}

// Copy and paste go through the global warrant fields, with the registered date carried in
// TO_DATE. A dividend copied in one form can therefore be pasted in another or used for the
// vouchers.
void DividendForm::copy() {
  TO_DATE = DIV.REGISTERED_DATE;
  WARRANT_PAY_DATE = DIV.DATE;
  WARRANT_DESCRIPTION = DIV.DESCRIPTION.view();
  WARRANT_RATE = DIV.RATE.value();
  WARRANT_TAX_RATE = DIV.TAXRATE.value();
  WARRANT_SIGNED_BY = DIV.SIGNED_BY.view();
  WARRANT_COMMENTS = DIV.NARRATIVE.str();
}

void DividendForm::paste() {
  DIV.REGISTERED_DATE = TO_DATE;
  DIV.DATE = WARRANT_PAY_DATE;
  DIV.DESCRIPTION = WARRANT_DESCRIPTION.view();
  DIV.RATE = WARRANT_RATE.value();
  DIV.TAXRATE = WARRANT_TAX_RATE.value();
  DIV.SIGNED_BY = WARRANT_SIGNED_BY.view();
  DIV.NARRATIVE = WARRANT_COMMENTS.str();
  w.display();
}

// Ctrl+': the focused field's value from the dividend last saved.
void DividendForm::ditto(int control) {
  // View mode never takes ditto values. Controls outside the list, such as the class and
  // narrative, return without a redisplay.
  if (request == 6) return;
  std::lock_guard<std::mutex> lock(dividendDittoMutex);
  if (!dittoRecord) return;
  const auto& d = *dittoRecord;
  switch (control) {
    case DF_DATE: DIV.DATE = d.DATE; break;
    case DF_REGISTERED: DIV.REGISTERED_DATE = d.REGISTERED_DATE; break;
    case DF_RATE: DIV.RATE = d.RATE; break;
    case DF_TAX: DIV.TAXRATE = d.TAXRATE; break;
    case DF_DESCRIPTION: DIV.DESCRIPTION = d.DESCRIPTION; break;
    case DF_SIGNED: DIV.SIGNED_BY = d.SIGNED_BY; break;
    default: return;
  }
  w.display();
}

// OK: the checks, the ditto copy, then the write.
DividendForm::Saved DividendForm::save() {
  // Without the save right, OK does nothing and the form stays open.
  if (!(rights & kSaveRight)) return Saved::Stay;
  if (!taxRateInRange(DIV.TAXRATE.value())) {
    taxRateAccepted();
    return Saved::Stay;
  }
  // The payment date, registered date, a non-zero rate and a description are required; the class
  // is not checked here.
  if (DIV.DATE == 0 || DIV.REGISTERED_DATE == 0 || DIV.RATE.value().isZero() || DIV.DESCRIPTION.blank()) {
    REQUIREDFIELDSMESSAGE();
    return Saved::Stay;
  }
  {
    std::lock_guard<std::mutex> lock(dividendDittoMutex);
    dittoRecord = DIV;
  }
  // A new dividend already exists, because addNumbered added it, so put writes the edits back to
  // that record. If that fails, the form stays open with the focus on the class.
  if (request == 1) {
    if (DIVIDENDS.put() != rt::kNoError) {
      tellInsertFailed(DIVIDENDS.errorCode(), DIVIDENDS.errorText());
      w.select(DF_CLASS);
      return Saved::Stay;
    }
    return Saved::Done;
  }
  // An amend that changed nothing counts as saved without a write.
  if (!changed()) return Saved::Done;
  for (;;) {
    // 0 means written, and 2 means another station's version is now in DIV; any other code comes
    // to the retry prompt.
    const unsigned char rc = RIUpdate_Dividends();
    if (rc == 0) return Saved::Done;
    if (rc == 2) {  // another station's version is in the buffer now
      // The class text is worked out again from the reloaded DIV so the drop list matches it.
      showClass();
      w.display();
      return Saved::Stay;
    }
    // "Record Update Error": Yes tries again, No closes unsaved, Cancel stays.
    const int answer = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (answer == rt::BUTTON_YES) continue;
    return answer == rt::BUTTON_NO ? Saved::GivenUp : Saved::Stay;
  }
}

// Closes the form after OK came to `outcome`: completed only when saved.
void DividendForm::closeAfter(Saved outcome) {
  // Stay leaves the form open and every field as it is.
  if (outcome == Saved::Stay) return;
  saved = outcome == Saved::Done;
  response = saved ? 1 : 2;
  if (!saved) VCRREQUEST = 0;  // nothing saved: no move to another dividend
  w.close();
}

void DividendForm::waiver(int waiverRequest) {
  // Open and delete act on the highlighted row and return when none can be selected. Insert
  // instead primes a cleared waiver for this dividend.
  if (waiverRequest != 1 && !waivers.selectHighlighted()) return;
  const DIVIDENDS_RECORD kept = DIV;
  if (waiverRequest == 1) {
    DIVI_WAIVERS.clear();
    DIVW.DIVIID = DIV.DIVIID;
  }
  // The waiver form runs through the global request and response pair. DIV is kept and restored
  // around it, so the dividend's edits come back unchanged.
  GLOBALREQUEST = waiverRequest;
  UpdateDivi_Waivers();
  DIV = kept;
  // After a saved insert or change, the list is read again on the waiver just written. After a
  // delete or an unsaved call, it is read again from the start.
  if (GLOBALRESPONSE == 1 && waiverRequest != 3) refreshWaivers(DIVI_WAIVERS.recordNumber());
  else refreshWaivers();
}

// The frame's record toolbar: the waivers list is its target, the ditto
// button recalls a field outside view mode, and with the focus elsewhere the
// moving buttons save as OK would and go to another dividend of the list that
// opened the form (a form that stays open drops the move).
void DividendForm::setToolbar() {
  using namespace rt::ui;
  setToolbarTarget(w, DF_WAIVERS, DF_WAIVER_INSERT, DF_WAIVER_CHANGE, DF_WAIVER_DELETE);
  enableToolbar(w, {TOOLBAR_INSERT, TOOLBAR_CHANGE, TOOLBAR_DELETE, TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP,
                    TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM});
  enableToolbar(w, {TOOLBAR_HISTORY}, request != 6);
}

bool DividendForm::toolbarPressed(const rt::Event& e) {
  // Toolbar presses that belong to the waiver list, and the ditto button, are handled first.
  if (rt::ui::forwardToolbarButton(w, e) || common::takeDittoButton(w, e, rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3))
    return true;
  // Unless the opening list offered moves and this press is a move, the generic toolbar handling
  // applies.
  if (!movesOffered || !common::takeRecordMove(w, e)) return common::toolbarPress(w, e);
  // Without the save right, or in view mode, a move closes the form at once without saving and
  // without touching VCRREQUEST.
  if (!(rights & kSaveRight) || request == 6) {
    w.close();
    return true;
  }
  // Otherwise a move saves as OK would. A form that stays open clears VCRREQUEST so that no move
  // follows, and a given-up save has it cleared in closeAfter.
  const Saved outcome = save();
  if (outcome == Saved::Stay) VCRREQUEST = 0;
  closeAfter(outcome);
  return true;
}

void DividendForm::run() {
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (toolbarPressed(e)) continue;
    // Events the list takes (paging, sorting, typing to find) go to the pager. A read error
    // triggers a refresh, which warns and closes the form.
    if (waivers.take(e)) {
      if (waivers.pager.readError()) refreshWaivers();
      continue;
    }
    switch (e.code) {
      case rt::EVENT_CLOSEWINDOW:
        // Only insert and amend ask, and only while unsaved and changed. A new dividend whose
        // cancel is confirmed is deleted after run returns.
        if (!saved && (request == 1 || request == 2) && changed() &&
            rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                        rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
          w.keepOpen();
        break;
      case rt::EVENT_GAINFOCUS:
        // Rights are asked again each time the window gains focus, so OK follows any change to
        // them while the form is open. The waiver list is read again except for a new dividend.
        rights = askRights(kDividendFormAccessKey, "Access|Save");
        w.enable(DF_OK, (rights & kSaveRight) && request != 6);
        if (request != 1) refreshWaivers();
        break;
      case rt::EVENT_HEADERPRESSED:
        // Only column 1, the folio column, toggles the sort.
        if (e.control == DF_WAIVERS && e.param == 1) {
          descending = !descending;
          w.setHeading(DF_WAIVERS, 1, std::string(descending ? "\xC2\xAB" : "\xC2\xBB") + "Folio Ref.");
          refreshWaivers();
        }
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3)) ditto(e.control);
        else if (e.control == DF_WAIVERS && e.param == rt::ui::KEY_INSERT) waiver(1);
        else if (e.control == DF_WAIVERS && e.param == rt::ui::KEY_DELETE && !waivers.empty()) waiver(3);
        else if (e.control == DF_WAIVERS && e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_ENTER) && !waivers.empty())
          waiver(2);
        else if (e.control == DF_WAIVERS && e.param == rt::ui::KEY_APPS) {
          const bool any = !waivers.empty();
          // With an empty list, Open and Delete carry a tilde and only New is acted on. Otherwise
          // the chosen position 1, 2 or 3 goes straight through as the waiver request for new,
          // open or delete.
          const int chosen = rt::ui::popup(any ? "New|Open|&Delete" : "New|~Open|~&Delete");
          if (chosen == 1 || (any && chosen > 1)) waiver(chosen);
        }
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          case DF_OK: closeAfter(save()); break;
          case DF_CANCEL: w.post(rt::EVENT_CLOSEWINDOW); break;
          case DF_CLASS:
            // The chosen description is mapped back to its id; text that matches no class leaves
            // SHARETYPEID as it was.
            for (const auto& c : classes)
              if (c.description == TEMP.clip()) DIV.SHARETYPEID = c.id;
            break;
          case DF_TAX: taxRateAccepted(); break;
          case DF_DATE_CALENDAR: CALPOP(DIV.DATE); w.display(); break;
          case DF_REGISTERED_CALENDAR: CALPOP(DIV.REGISTERED_DATE); w.display(); break;
          case DF_INSERT_SECRETARY: insertSecretary(); break;
          case DF_COPY: copy(); break;
          case DF_PASTE: paste(); break;
          case DF_WAIVERS:
            // A positive param selects that row before it is opened.
            if (e.param > 0) w.selectRow(DF_WAIVERS, int(e.param));
            if (!waivers.empty()) waiver(2);
            break;
          case DF_WAIVER_INSERT: waiver(1); break;
          case DF_WAIVER_CHANGE: if (!waivers.empty()) waiver(2); break;
          case DF_WAIVER_DELETE: if (!waivers.empty()) waiver(3); break;
          case DF_ADD_DEFAULTS:
            // The dividend id reaches Insert_default_waivers through DIVWAIVERID, and the list is
            // read again after startProcedure returns.
            DIVWAIVERID = DIV.DIVIID;
            startProcedure(proc::Insert_default_waivers, {}, {}, {}, 25000);
            refreshWaivers();
            break;
        }
        break;
      default: break;
    }
  }
}

// Numbers the new dividend one above the highest in the file and adds it:
// three tries, then the user may try again or give up.
bool addNumbered() {
  // Each attempt finds the highest DIVIID by going to the end of DIVIIDKEY and reading back; an
  // empty file gives 1. DIV is restored from primed after that lookup before the add, so a last id
  // of 41 yields a record numbered 42. A failed add makes the next attempt look up the highest
  // number again.
  const DIVIDENDS_RECORD primed = DIV;
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      DIVIDENDS.clear();
      int32_t next = 1;
      if (DIVIDENDS.setEnd(DIV.DIVIIDKEY) == rt::kNoError && DIVIDENDS.previous() == rt::kNoError) next = DIV.DIVIID + 1;
      DIV = primed;
      DIV.DIVIID = next;
      if (DIVIDENDS.add() == rt::kNoError) return true;
    }
    // After three failures, Retry (1) starts three more attempts. Any other answer restores DIV
    // and returns false, and the caller then returns without opening a window.
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + DIVIDENDS.errorText() + ".",
                    "Auto Increment Error", rt::Icon::Exclamation, "Retry|Cancel", 1) != 1) {
      DIV = primed;
      return false;
    }
  }
}

// Delete request: confirmation, then the dividend with its waivers.
int deleteDividend() {
  // Returns the GLOBALRESPONSE value: 1 when RIDelete_Dividends succeeds, and 2 when the user
  // declines the confirmation or a retry.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return 2;
  for (;;) {
    if (RIDelete_Dividends() == 0) return 1;
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return 2;
  }
}

}  // namespace

void UpdateDividends() {
  DividendForm f;
  // The request and the moves offer are taken before the globals are reset.
  f.request = GLOBALREQUEST;
  f.movesOffered = common::takeRecordMovesOffer();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  f.rights = askRights(kDividendFormAccessKey, "Access|Save");
  // Bit 1 is needed even for a delete; without it the procedure returns with response 2.
  if (!(f.rights & 1)) {
    showAccessRestricted(kDividendFormAccessKey);
    return;
  }
  rt::TableUse directors(DIRECTORS), waivers(DIVI_WAIVERS), dividends(DIVIDENDS), members(MEMBERS), person(PERSON),
      classes(SHARETYPES);
  // deleteDividend's 1 or 2 becomes the response, and no form is declared.
  if (f.request == 3) {
    GLOBALRESPONSE = deleteDividend();
    return;
  }
  // Without the class list, the form ends with a warning and response 2 before anything is added.
  if (!f.readClasses()) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
    return;
  }
  f.showClass();
  // Defaults fill only empty fields: the description from YEAR_END_TEXT, today as the payment
  // date, and the payment date as the registered date. They are applied before opened is copied,
  // so they do not count as changes.
  if (DIV.DESCRIPTION.blank()) DIV.DESCRIPTION = defaultDividendDescription(YEAR_END_TEXT.view());
  if (DIV.DATE == 0) DIV.DATE = rt::today();
  if (DIV.REGISTERED_DATE == 0) DIV.REGISTERED_DATE = DIV.DATE;
  // A new dividend that cannot be numbered ends with response 2 and nothing added.
  if (f.request == 1 && !addNumbered()) return;
  // Only an amend takes the RI snapshot before opened is copied.
  if (f.request == 2) RISnap_Dividends();
  f.opened = DIV;

  // The list is tied to its window and control before declare binds its rows.
  f.waivers.window = &f.w;
  f.waivers.control = DF_WAIVERS;
  f.declare();
  f.w.open();
  f.w.setTitle(f.request == 1 ? "New Dividend" : f.request == 2 ? "Amend Dividend" : "View Record");
  // The waiver tab stays disabled for a new dividend, whose list is also never read while it
  // opens.
  f.w.enable(DF_WAIVERS_TAB, f.request != 1);
  f.w.enable(DF_OK, (f.rights & kSaveRight) && f.request != 6);
  if (f.request != 1) f.refreshWaivers();
  f.setToolbar();
  f.w.display();
  f.run();
  // A new dividend that was not saved leaves nothing behind.
  if (f.request == 1 && !f.saved) {
    // The added record is found again by its id and deleted. DIV is then set back to the opened
    // values.
    DIVIDENDS_RECORD added = f.opened;
    DIVIDENDS.clear();
    DIV.DIVIID = added.DIVIID;
    if (DIVIDENDS.get(DIV.DIVIIDKEY) == rt::kNoError) DIVIDENDS.deleteRecord();
    DIV = added;
  }
  GLOBALRESPONSE = f.response;
}

namespace {
ProcedureRegistration dividendFormRegistration(proc::UpdateDividends,
                                               [](const rt::ThreadParameters&) { UpdateDividends(); });
}  // namespace

}  // namespace tq
