// The charge and debenture forms: one shape, two tables. An insert adds its
// numbered row at once; Save rewrites it; ending without Save removes it.
#include "main/share_capital/charge_forms.h"

#include <mutex>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/mortgages.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/form_rights.h"
#include "main/common/record_compare.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Defines sameMortgage and sameDebenture from each table's field list. They are used to tell
// whether the buffer differs from the copy taken when the form opened.
TQ_DEFINE_SAME_RECORD(sameMortgage, MORTGAGES_RECORD, TQ_MORTGAGES_FIELDS)
TQ_DEFINE_SAME_RECORD(sameDebenture, DEBENTURES_RECORD, TQ_DEBENTURES_FIELDS)

enum ChargeControl { CH_COMPANY = 1, CH_SHEET, CH_TAB, CH_OK, CH_CANCEL, CH_FIRST_FIELD = 20 };

// One entry of a form: its label, and whether it is a date with a calendar.
struct Entry {
  int id;
  const char* label;
  const char* label2;
  enum Kind { Date, Line, Money, Memo } kind;
  Rect at;
};

// What tells the two forms apart.
template <class Record>
struct Traits;

// Binds the generic form to the MORTGAGES table and MOR buffer: its id field and key, its
// captions, the rights name and its referential-integrity update, delete and snapshot calls.
template <>
struct Traits<MORTGAGES_RECORD> {
  static rt::Table& table() { return MORTGAGES; }
  static MORTGAGES_RECORD& rec() { return MOR; }
  // A reference is returned so numberNewRow and the clean-up after an unsaved insert can write the
  // number straight into the buffer.
  static int32_t& id() { return MOR.ID; }
  static int idKey() { return MOR.IDKEY; }
  static constexpr const char* kWindow = "Update the Mortgages File";
  static constexpr const char* kProcedure = "UpdateMortgage";
  static constexpr const char* kNew = "New Mortgage Entry";
  static constexpr const char* kAmend = "Amend Mortgage Entry";
  static constexpr const char* kAccess = "Update Mortgage";
  static constexpr const char* kLabel = "Mortgages";
  static unsigned char update() { return RIUpdate_Mortgages(1); }
  static unsigned char remove() { return RIDelete_Mortgages(); }
  static void snap() { RISnap_Mortgages(); }
  static bool same(const MORTGAGES_RECORD& a, const MORTGAGES_RECORD& b) { return sameMortgage(a, b); }
  // Each date adds a prompt at id+100, the entry at id and a calendar button at id+200. The event
  // loop reaches the field from the button by subtracting 200. Mortgage entries use ids 20 to 28.
  static void declare(Window& w) {
    const int T = CH_TAB;
    auto date = [&](int id, const char* label, int y, int32_t& field) {
      w.add(Kind::Prompt, id + 100, label, {10, y, 110, 10}).parent(T);
      bindPicture(w.add(Kind::Entry, id, "", {124, y - 1, 56, 11}).parent(T), field, "@d06b");
      w.add(Kind::Button, id + 200, "", {182, y - 2, 14, 13}).parent(T).icons({"~cal.ico"});
    };
    date(CH_FIRST_FIELD, "Date:", 36, MOR.DATE);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 101, "Description of Instrument:", {10, 52, 110, 10}).parent(T);
    bind(w.add(Kind::Entry, CH_FIRST_FIELD + 1, "", {124, 51, 200, 11}).parent(T).tip("(eg. Trust Deed, Mortgage)"),
         MOR.SHORTDESCRIPTION);
    // A static string at +150 repeats the entry's tip beside it.
    w.add(Kind::String, CH_FIRST_FIELD + 150, "(eg. Trust Deed, Mortgage)", {328, 52, 100, 10}).parent(T);
    date(CH_FIRST_FIELD + 2, "Date Discharge:", 68, MOR.DATEDISCHARGE);
    date(CH_FIRST_FIELD + 3, "Date Creation Registered:", 84, MOR.COHOUSEREG_CREATION);
    date(CH_FIRST_FIELD + 4, "Date Satisfaction Registered:", 100, MOR.COHOUSEREG_SATISFACTION);
    // The memo's label is placed 11 units above its text box.
    auto memo = [&](int id, const char* label, Rect at, rt::Memo<1000>& field) {
      w.add(Kind::Prompt, id + 100, label, {at.x, at.y - 11, at.w, 10}).parent(T);
      bind(w.add(Kind::Text, id, "", at).parent(T), field);
    };
    memo(CH_FIRST_FIELD + 5, "Amount Secured by Mortgage or Charge", {10, 128, 204, 52}, MOR.AMOUNT);
    memo(CH_FIRST_FIELD + 6, "Particulars of Property Mortgaged or Charged", {224, 128, 204, 52},
         MOR.PROPERTYPARTICULARS);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 151, "Name, Address & Description of the Mortgagee of the Persons",
          {10, 186, 204, 10}).parent(T);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 152, "entitled to the charge", {10, 195, 204, 10}).parent(T);
    // Bound directly rather than through `memo` because its label spans the two prompts +151 and
    // +152.
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 7, "", {10, 206, 204, 52}).parent(T), MOR.MORTAGEESDETAILS);
    memo(CH_FIRST_FIELD + 8, "Particulars of Commission Allowance or Discount and Remarks", {224, 206, 204, 52},
         MOR.REMARKS);
  }
  // Ditto: the single-line fields only.
  static bool ditto(int control, const MORTGAGES_RECORD& d) {
    // The control minus 20 gives the field index. Only indexes 0 to 4, the single-line fields, are
    // copied; the memo controls return false and nothing is redisplayed. Example: the ditto key in
    // control 22 copies DATEDISCHARGE.
    switch (control - CH_FIRST_FIELD) {
      case 0: MOR.DATE = d.DATE; return true;
      case 1: MOR.SHORTDESCRIPTION = d.SHORTDESCRIPTION; return true;
      case 2: MOR.DATEDISCHARGE = d.DATEDISCHARGE; return true;
      case 3: MOR.COHOUSEREG_CREATION = d.COHOUSEREG_CREATION; return true;
      case 4: MOR.COHOUSEREG_SATISFACTION = d.COHOUSEREG_SATISFACTION; return true;
      default: return false;
    }
  }
  // Maps an entry id to its date field; index 1, the description, and the memos give null, so
  // their ids open no calendar.
  static int32_t* dateOf(int control) {
    switch (control - CH_FIRST_FIELD) {
      case 0: return &MOR.DATE;
      case 2: return &MOR.DATEDISCHARGE;
      case 3: return &MOR.COHOUSEREG_CREATION;
      case 4: return &MOR.COHOUSEREG_SATISFACTION;
      default: return nullptr;
    }
  }
};

// Binds the generic form to the DEBENTURES table and DEB buffer in the same way as the mortgage
// traits.
template <>
struct Traits<DEBENTURES_RECORD> {
  static rt::Table& table() { return DEBENTURES; }
  static DEBENTURES_RECORD& rec() { return DEB; }
  static int32_t& id() { return DEB.ID; }
  static int idKey() { return DEB.IDKEY; }
  static constexpr const char* kWindow = "Update the Debentures File";
  static constexpr const char* kProcedure = "UpdateDebenture";
  static constexpr const char* kNew = "New Debenture";
  static constexpr const char* kAmend = "Amend Debenture Details";
  static constexpr const char* kAccess = "Update Debenture";
  static constexpr const char* kLabel = "Debentures";
  static unsigned char update() { return RIUpdate_Debentures(1); }
  static unsigned char remove() { return RIDelete_Debentures(); }
  static void snap() { RISnap_Debentures(); }
  static bool same(const DEBENTURES_RECORD& a, const DEBENTURES_RECORD& b) { return sameDebenture(a, b); }
  static void declare(Window& w) {
    const int T = CH_TAB;
    auto date = [&](int id, const char* label, int y, int32_t& field) {
      w.add(Kind::Prompt, id + 100, label, {10, y, 90, 10}).parent(T);
      bindPicture(w.add(Kind::Entry, id, "", {104, y - 1, 56, 11}).parent(T), field, "@d06b");
      w.add(Kind::Button, id + 200, "", {162, y - 2, 14, 13}).parent(T).icons({"~cal.ico"});
    };
    date(CH_FIRST_FIELD, "Date of Issue:", 36, DEB.DATE_DEBENTURE);
    date(CH_FIRST_FIELD + 1, "Date of Deed (if any):", 52, DEB.DATE_DEED);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 102, "Amount Present Issue", {10, 68, 90, 10}).parent(T);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 112, "(if any):", {10, 77, 90, 10}).parent(T);
    // The amount is shown with two decimals. Input is trimmed and clipped before parsing, and text
    // that does not parse stores zero. Example: " 12.5" is stored as 12.5 and shown as 12.50.
    w.add(Kind::Entry, CH_FIRST_FIELD + 2, "", {104, 67, 70, 11})
        .parent(T)
        .use([] { return rt::Decimal(DEB.AMOUNT_PRESENT_ISSUE).toString(2); },
             [](const std::string& v) {
               auto d = rt::Decimal::parse(rt::clip(rt::trimLeft(v)));
               DEB.AMOUNT_PRESENT_ISSUE = d ? *d : rt::Decimal(0);
             });
    w.add(Kind::Prompt, CH_FIRST_FIELD + 103, "Reference:", {224, 36, 70, 10}).parent(T);
    bind(w.add(Kind::Entry, CH_FIRST_FIELD + 3, "", {298, 35, 100, 11}).parent(T), DEB.REFERENCE);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 104, "Interest Per Annum:", {224, 52, 70, 10}).parent(T);
    bind(w.add(Kind::Entry, CH_FIRST_FIELD + 4, "", {298, 51, 50, 11}).parent(T), DEB.INTEREST_PER_ANNUM);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 105, "Repaid on:", {224, 68, 70, 10}).parent(T);
    // The repayment date is built without the `date` helper because it sits in the right-hand
    // column; its calendar button id 225 maps back to entry 25.
    bindPicture(w.add(Kind::Entry, CH_FIRST_FIELD + 5, "", {298, 67, 56, 11}).parent(T), DEB.DATE_REPAYMENT,
                "@d06b");
    w.add(Kind::Button, CH_FIRST_FIELD + 205, "", {356, 66, 14, 13}).parent(T).icons({"~cal.ico"});
    w.add(Kind::Prompt, CH_FIRST_FIELD + 106, "Total Amount Secured:", {10, 92, 204, 10}).parent(T);
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 6, "", {10, 103, 204, 40}).parent(T), DEB.AMOUNT_DEBENTURE);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 107, "Dates Interest Payable", {224, 92, 204, 10}).parent(T);
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 7, "", {224, 103, 204, 40}).parent(T), DEB.INTEREST_DATES_PAYABLE);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 108, "Description of Property Charged", {10, 148, 204, 10}).parent(T);
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 8, "", {10, 159, 204, 40}).parent(T), DEB.DESCRIPTION_CHARGED_PROPERTY);
    w.add(Kind::Group, CH_FIRST_FIELD + 109, "Debenture Holders", {220, 146, 212, 70}).parent(T);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 110, "Names and Addresses/Descriptions", {224, 156, 100, 10}).parent(T);
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 9, "", {224, 166, 100, 46}).parent(T), DEB.DEBENTURE_HOLDER_DETAILS);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 111, "Names of Trustees (if any)", {328, 156, 100, 10}).parent(T);
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 10, "", {328, 166, 100, 46}).parent(T), DEB.NAME_TRUSTEES);
    w.add(Kind::Prompt, CH_FIRST_FIELD + 113, "Remarks", {10, 204, 204, 10}).parent(T);
    bind(w.add(Kind::Text, CH_FIRST_FIELD + 11, "", {10, 215, 204, 40}).parent(T), DEB.REMARKS);
  }
  // Copies indexes 0 to 5, the six single-line entries including the amount; the text boxes from
  // index 6 up return false.
  static bool ditto(int control, const DEBENTURES_RECORD& d) {
    switch (control - CH_FIRST_FIELD) {
      case 0: DEB.DATE_DEBENTURE = d.DATE_DEBENTURE; return true;
      case 1: DEB.DATE_DEED = d.DATE_DEED; return true;
      case 2: DEB.AMOUNT_PRESENT_ISSUE = d.AMOUNT_PRESENT_ISSUE; return true;
      case 3: DEB.REFERENCE = d.REFERENCE; return true;
      case 4: DEB.INTEREST_PER_ANNUM = d.INTEREST_PER_ANNUM; return true;
      case 5: DEB.DATE_REPAYMENT = d.DATE_REPAYMENT; return true;
      default: return false;
    }
  }
  // Only indexes 0, 1 and 5 are dates; debenture calendar buttons are 220, 221 and 225.
  static int32_t* dateOf(int control) {
    switch (control - CH_FIRST_FIELD) {
      case 0: return &DEB.DATE_DEBENTURE;
      case 1: return &DEB.DATE_DEED;
      case 5: return &DEB.DATE_REPAYMENT;
      default: return nullptr;
    }
  }
};

// The values last sent to saving by each kind of form, for the ditto key.
template <class Record>
struct Ditto {
  // The inline statics give one mutex and one record per record type, shared by every thread that
  // opens that kind of form.
  static inline std::mutex lock;
  static inline Record record{};
};

// Numbers a new row as one above the highest id on the key, or 1 when the table is empty
// (kRecordNotAvailable), and adds it at once. Example: a last ID of 41 gives 42. Each round makes
// three attempts, then offers Retry or Cancel; any other read error restores the buffer, records
// the error, warns and returns false.
template <class Record>
bool numberNewRow() {
  using T = Traits<Record>;
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      // The caller's buffer is kept before the read overwrites it with the last row, and it is
      // restored before the new number is set.
      Record primed = T::rec();
      int rc = T::table().setEnd(T::idKey());
      if (rc == 0) rc = T::table().previous();
      int32_t next = 1;
      if (rc == 0) {
        next = T::id() + 1;
      } else if (rc != rt::kRecordNotAvailable) {
        T::rec() = primed;
        RISAVEERROR(T::table());
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, T::kLabel);
        return false;
      }
      T::rec() = primed;
      T::id() = next;
      // A failed add goes round again and rereads the last number before the next attempt.
      if (T::table().add() == 0) return true;
    }
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + T::table().errorText() +
                        ".",
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_RETRY)
      return false;
  }
}

// Asks for confirmation, snapshots the row, then deletes through the integrity layer, retrying
// while the user answers Yes. Success sets GLOBALRESPONSE to 1; a refusal leaves the caller's
// cancel default of 2.
template <class Record>
void deleteRow() {
  using T = Traits<Record>;
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  T::snap();
  for (;;) {
    if (T::remove() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// Save: true when the form closes.
template <class Record>
bool saveRow(int request, Record& copy, Window& w) {
  using T = Traits<Record>;
  {
    // The ditto is stored before any write, so the values of a failed save are still recalled by
    // the ditto key.
    std::lock_guard l(Ditto<Record>::lock);
    Ditto<Record>::record = T::rec();
  }
  // For an insert the row already exists from numberNewRow, so put rewrites it. A duplicate key
  // gets its own message, and any other error shows the table's error text.
  if (request == 1) {
    if (T::table().put() == 0) return true;
    RISAVEERROR(T::table());
    if (T::table().errorCode() == rt::kDuplicateKey)
      rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                  rt::Icon::Exclamation);
    else
      rt::message("An error was experienced during the update of record.  Error: " + T::table().errorText() + ".",
                  "Record Insert Error", rt::Icon::Exclamation);
    return false;
  }
  // A change with no difference closes without writing.
  if (T::same(T::rec(), copy)) return true;
  for (;;) {
    unsigned char r = T::update();
    if (r == 0) return true;
    // Result 2 redisplays the stored row and keeps the form open. Other failures ask to retry: Yes
    // loops, No closes with param 2, which the cancel branch ignores so no question follows, and
    // any other answer stays open.
    if (r == 2) {
      w.display();
      return false;
    }
    unsigned b = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (b == rt::BUTTON_YES) continue;
    if (b == rt::BUTTON_NO) w.post(rt::EVENT_CLOSEWINDOW, 0, 2);
    return false;
  }
}

template <class Record>
void runChargeForm() {
  using T = Traits<Record>;
  // The request is read once. GLOBALRESPONSE starts at 2, so every early return and every close
  // without a save reports a cancel.
  const int request = GLOBALREQUEST;
  GLOBALRESPONSE = 2;
  // Bit 1 of the rights allows access and bit 2 allows saving; without access the form does not
  // open.
  uint32_t rights = askRights(T::kAccess, "Access|Save");
  if (!(rights & 1)) {
    showAccessRestricted(T::kAccess);
    return;
  }
  // COMPANY stays open for the company name shown at the top, and the charge table stays open for
  // the form's lifetime.
  rt::TableUse companies(COMPANY), rows(T::table());
  if (request == 3) return deleteRow<Record>();
  // A change rereads the row by its key; if the read fails the caller's buffer is put back. The
  // snapshot follows either way.
  if (request == 2) {
    Record held = T::rec();
    if (T::table().get(T::idKey()) != 0) T::rec() = held;
    T::snap();
  }
  // An insert adds its numbered row before the window opens; if numbering fails, nothing opens and
  // the response stays 2.
  if (request == 1 && !numberNewRow<Record>()) return;
  // The copy is the baseline for change detection and keeps the inserted row's ID for the clean-up
  // at the end.
  Record copy = T::rec();
  bool saved = false;

  Window w(T::kWindow, T::kProcedure);
  w.at({0, 0, 444, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  // Ctrl with KEY_OEM_3 is the ditto key, and kSetAccessKey opens the rights setting for this
  // form.
  w.alertKey(KEY_CTRL | KEY_OEM_3).alertKey(rt::kSetAccessKey);
  bind(w.add(Kind::Entry, CH_COMPANY, "", {6, 6, 300, 11}).flags(CF_READONLY), COM.NAME);
  w.add(Kind::Sheet, CH_SHEET, "", {4, 20, 436, 254});
  w.add(Kind::Tab, CH_TAB, "General").parent(CH_SHEET);
  T::declare(w);
  w.add(Kind::Button, CH_OK, "OK", {330, 280, 52, 14}).flags(CF_DEFAULT).tip("Save Changes");
  w.add(Kind::Button, CH_CANCEL, "Cancel", {386, 280, 52, 14}).flags(CF_CANCEL).tip("Cancel Changes - Do Not Save");
  w.open();
  w.setTitle(request == 6 ? "View Record" : request == 1 ? T::kNew : T::kAmend);
  w.enable(CH_OK, (rights & 2) != 0);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Rights are asked again whenever the window gains focus, so a change of rights made meanwhile
    // enables or disables OK.
    if (e.code == rt::EVENT_GAINFOCUS) {
      rights = askRights(T::kAccess, "Access|Save");
      w.enable(CH_OK, (rights & 2) != 0);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(T::kAccess, "Access|Save");
    } else if (e.code == rt::EVENT_ALERTKEY && request != 6) {
      Record d;
      {
        std::lock_guard l(Ditto<Record>::lock);
        d = Ditto<Record>::record;
      }
      if (T::ditto(e.control, d)) w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control > CH_FIRST_FIELD + 199) {
      if (int32_t* date = T::dateOf(e.control - 200)) {
        CALPOP(*date);
        w.display();
        w.select(e.control - 200);
      }
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == CH_OK) {
      // An OK in view mode or without the save right is ignored.
      if (request == 6 || !(rights & 2)) continue;
      if (saveRow<Record>(request, copy, w)) {
        saved = true;
        GLOBALRESPONSE = 1;
        // Param 1 marks this close as already decided, so the cancel branch, which takes only
        // param 0, does not ask again.
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      }
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CH_CANCEL) ||
               ((e.code == rt::EVENT_CLOSEWINDOW || e.code == rt::EVENT_CLOSEDOWN) && e.param == 0)) {
      // The close is held first, so answering No to the question leaves the form open with its
      // edits.
      w.keepOpen();
      // Only an insert or change whose buffer differs from the copy asks; views and unchanged rows
      // close at once with param 2.
      if ((request == 1 || request == 2) && !T::same(T::rec(), copy) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
        continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 2);
    }
  }
  // An insert that was never saved removes the row numberNewRow added. Its ID comes from the copy,
  // since the buffer may have been edited; the buffer is cleared, the ID set, and the row deleted
  // only if it is still found by key.
  if (request == 1 && !saved) {
    const int32_t id = copy.ID;
    T::table().clear();
    T::id() = id;
    if (T::table().get(T::idKey()) == 0) T::table().deleteRecord();
  }
}

// Registers both forms as procedures; the thread parameters are ignored.
ProcedureRegistration mortgageRegistration(proc::UpdateMortgage, [](const rt::ThreadParameters&) { UpdateMortgage(); });
ProcedureRegistration debentureRegistration(proc::UpdateDebenture,
                                            [](const rt::ThreadParameters&) { UpdateDebenture(); });

}  // namespace

// Each entry point instantiates the same form for its record type.
void UpdateMortgage() { runChargeForm<MORTGAGES_RECORD>(); }
void UpdateDebenture() { runChargeForm<DEBENTURES_RECORD>(); }

}  // namespace tq
