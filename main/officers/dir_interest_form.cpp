/*
 * Edits one DIRINTEREST row through a window whose entries are bound straight to the DIRINT
 * buffer. UpdateDirInterest reads the request and the user's rights. It refuses to amend or delete
 * an own-shares row, takes the integrity snapshot and keeps the starting row in
 * InterestForm::copy. It then either deletes the row (request 3) or runs the window. OK adds the
 * row under request 1 and goes through RIUpdate_DirInterest otherwise. A ditto record shared by
 * every form on every thread, guarded by a mutex, lets the ditto key refill single fields from the
 * last row saved.
 */
#include "main/officers/dir_interest_form.h"

#include <mutex>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/form_rights.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

constexpr const char* kCaption = "Director's Interest in Shares";
constexpr int kInterestDittoKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;
// Bits tested against the mask that askRights returns for "Access|Save".
enum : uint32_t { kInterestAccess = 1, kInterestSave = 2 };

std::mutex interestDittoLock;
// The last row that OK tried to save, whether or not the write succeeded; read by recall.
DIRINTEREST_RECORD interestDitto{};

// Expands to true && (a.F == b.F) && … for each field in TQ_DIRINTEREST_FIELDS. It lets an
// unchanged amendment skip the update and lets an untouched form close without asking.
bool sameInterestRow(const DIRINTEREST_RECORD& a, const DIRINTEREST_RECORD& b) {
#define TQ_SAME(NAME, ...) &&(a.NAME == b.NAME)
  return true TQ_DIRINTEREST_FIELDS(TQ_SAME);
#undef TQ_SAME
}

struct InterestForm {
  rt::ui::Window w{"Update the DirInterest File", "UpdateDirInterest"};
  int request = 0, response = 2;
  // All bits until UpdateDirInterest stores the real mask, which happens before the window is
  // declared.
  uint32_t rights = ~0u;
  // The row as it stood when the form opened; for a new row, after OWNSHARES was cleared.
  DIRINTEREST_RECORD copy{};
  std::string surname, forenames;
  // Set once a save succeeded, so the close that follows asks no "cancel?" question.
  bool saved = false;

  // PERSON is cleared first, so a member with no person, or one whose person cannot be read, shows
  // blank names.
  void showMember() {
    PERSON.clear();
    surname.clear(), forenames.clear();
    if (MEM.PERSONID == 0) return;
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) == rt::kNoError) surname = PER.SURNAME.clip(), forenames = PER.FORENAMES.clip();
  }

  // The member list; true when a member was chosen.
  bool chooseMember() {
    // DIR is put back after the list returns, so whatever the list leaves in that buffer does not
    // replace this officer.
    const DIRECTORS_RECORD officer = DIR;
    COID = std::to_string(officer.COMPANYID);
    // Request 4 is what is passed to the member list. Only an answer of 1 counts as a choice, and
    // then the chosen member's number is copied into the row.
    GLOBALREQUEST = 4;
    callProcedure(proc::SelectMember);
    GLOBALREQUEST = 0;
    DIR = officer;
    if (GLOBALRESPONSE != 1) return false;
    DIRINT.MEMBERID = MEM.MEMBERID.view();
    return true;
  }

  // The member number accepted: looked up, else chosen from the list.
  bool memberAccepted() {
    // A typed number that cannot be found opens the list. Leaving the list without a choice
    // returns focus to the member entry, and returning false stops the save.
    if (!DIRINT.MEMBERID.blank()) {
      MEM.MEMBERID = DIRINT.MEMBERID.clip();
      if (MEMBERS.get(MEM.MEMBERIDKEY) != rt::kNoError && !chooseMember()) {
        w.select(DIF_MEMBER);
        return false;
      }
    } else {
      // A blank number clears MEMBERS, so the row's member link below becomes blank.
      MEMBERS.clear();
    }
    // The link is taken from whatever member is in the MEM buffer, found or chosen.
    DIRINT.MEMBER_COMPANYID = MEM.MEMBER_COMPANYID.view();
    showMember();
    w.display();
    return true;
  }

  void saveRow() {
    // Without the save right, or under request 6, OK does nothing.
    if (!(rights & kInterestSave) || request == 6) return;
    if (!memberAccepted()) return;
    {
      std::lock_guard<std::mutex> lock(interestDittoLock);
      // Stored before the write, so a row whose write failed can still be recalled.
      interestDitto = DIRINT;
    }
    if (request == 1) {
      if (DIRINTEREST.add() == rt::kNoError) {
        response = 1, saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        return;
      }
      // A failed add keeps the window open with the user's entries intact.
      rt::message("An error was experienced during the update of record.  Error: " + DIRINTEREST.errorText() + " (" +
                      std::to_string(DIRINTEREST.errorCode()) + ").",
                  "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    // rc 0 (or an unchanged row) saves and closes, and rc 2 returns to the window. Any other code
    // asks to retry: Yes tries again, No posts a close that still passes the cancel question in
    // run, and any other answer leaves the window open.
    for (;;) {
      const int rc = sameInterestRow(DIRINT, copy) ? 0 : RIUpdate_DirInterest(1);
      if (rc == 0) {
        response = 1, saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        return;
      }
      if (rc == 2) {
        w.display();
        return;
      }
      const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
      if (again == rt::BUTTON_YES) continue;
      if (again == rt::BUTTON_NO) w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
  }

  void declare() {
    using namespace rt::ui;
    w.at({0, 0, 280, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED);
    // Makes the ditto key arrive as EVENT_ALERTKEY with the focused control in e.control.
    w.alertKey(kInterestDittoKey);
    w.add(Kind::String, DIF_TEXT,
          "Select the member in whose shares this director has an interest. These may be the shares of their spouse "
          "or other relative, a trust, etc., but NOT the director's own shares.",
          {6, 4, 268, 30});
    w.add(Kind::Button, DIF_OK, "OK", {170, 150, 48, 14}).flags(CF_DEFAULT).tip("Save Changes");
    w.add(Kind::Button, DIF_CANCEL, "Cancel", {222, 150, 48, 14}).flags(CF_CANCEL).tip("Cancel Changes - Do Not Save");
    w.add(Kind::Group, DIF_MEMBER_GROUP, "Member:", {6, 36, 268, 36});
    bind(w.add(Kind::Entry, DIF_MEMBER, "", {10, 46, 60, 10}), DIRINT.MEMBERID);
    w.add(Kind::Button, DIF_LOOKUP, "...", {72, 46, 12, 10});
    w.add(Kind::Entry, DIF_SURNAME, "", {88, 46, 180, 10}).flags(CF_READONLY).use(surname);
    w.add(Kind::Entry, DIF_FORENAMES, "", {88, 58, 180, 10}).flags(CF_READONLY).use(forenames);
    w.add(Kind::Group, DIF_DATES_GROUP, "Dates during which the director had an interest in the above member:",
          {6, 76, 268, 30});
    w.add(Kind::Prompt, DIF_FROM_PROMPT, "From:", {10, 88, 24, 10});
    bindPicture(w.add(Kind::Entry, DIF_FROM, "", {36, 88, 50, 10})
                    .tip("Enter the date FROM which the director had an interest in the above member"),
                DIRINT.FROMDATE, "@d06b");
    w.add(Kind::Button, DIF_FROM_CAL, "...", {88, 88, 12, 10});
    w.add(Kind::Prompt, DIF_TO_PROMPT, "To:", {130, 88, 20, 10});
    bindPicture(w.add(Kind::Entry, DIF_TO, "", {152, 88, 50, 10})
                    .tip("Enter the date UNTIL which the director had an interest in the above member"),
                DIRINT.TODATE, "@d06b");
    w.add(Kind::Button, DIF_TO_CAL, "...", {204, 88, 12, 10});
    w.add(Kind::Group, DIF_NARRATIVE_GROUP, "Narrative:", {6, 110, 268, 26});
    bind(w.add(Kind::Entry, DIF_NARRATIVE, "", {10, 120, 260, 10}).tip("Enter details of the nature of the interest"),
         DIRINT.NARRATIVE);
    // Hidden but bound, so OWNSHARES stays tied to the buffer without the user seeing it.
    bind(w.add(Kind::Check, DIF_OWN, "Own Shares", {10, 150, 60, 10}).flags(CF_HIDDEN), DIRINT.OWNSHARES);
  }

  // Copies only the focused field from the ditto row: member, from, to or narrative. Other
  // controls just redisplay.
  void recall(int control) {
    DIRINTEREST_RECORD d;
    {
      std::lock_guard<std::mutex> lock(interestDittoLock);
      d = interestDitto;
    }
    if (control == DIF_MEMBER) DIRINT.MEMBERID = d.MEMBERID;
    else if (control == DIF_FROM) DIRINT.FROMDATE = d.FROMDATE;
    else if (control == DIF_TO) DIRINT.TODATE = d.TODATE;
    else if (control == DIF_NARRATIVE) DIRINT.NARRATIVE = d.NARRATIVE;
    w.display();
  }

  void handle(const rt::Event& e) {
    if (e.code == rt::EVENT_ALERTKEY && e.param == kInterestDittoKey && request != 6) return recall(e.control);
    if (e.code != rt::EVENT_ACCEPTED) return;
    switch (e.control) {
      case DIF_OK: saveRow(); break;
      case DIF_CANCEL: response = 2; w.post(rt::EVENT_CLOSEWINDOW); break;
      case DIF_MEMBER: memberAccepted(); break;
      // The looked-up number is written, but the names refresh only once the member entry is
      // accepted or OK is pressed.
      case DIF_LOOKUP: MEM.MEMBERID = DIRINT.MEMBERID.clip(); chooseMember(); w.display(); break;
      // The calendar writes straight into the bound date, and focus then returns to the date
      // entry.
      case DIF_FROM_CAL: CALPOP(DIRINT.FROMDATE); w.display(); w.select(DIF_FROM); break;
      case DIF_TO_CAL: CALPOP(DIRINT.TODATE); w.display(); w.select(DIF_TO); break;
      default: break;
    }
  }

  void run() {
    declare();
    w.open();
    w.setTitle(request == 1 ? "New Directors Interest Entry"
                            : request == 2 ? "Amend Directors Interest Entry" : "View Record");
    if (!(rights & kInterestSave)) w.disable(DIF_OK);
    MEMBERS.clear();
    // Looks up the member by the row's stored link; a blank or unknown link shows no member.
    MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
    if (DIRINT.MEMBER_COMPANYID.blank() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != rt::kNoError) MEMBERS.clear();
    showMember();
    w.display();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Under requests 1 and 2, an unsaved edited row asks before closing, and any answer but Yes
      // keeps the window open. The close event is never passed to handle.
      if (e.code == rt::EVENT_CLOSEWINDOW) {
        if (!saved && (request == 1 || request == 2) && !sameInterestRow(DIRINT, copy) &&
            rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                        rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
          w.keepOpen();
        continue;
      }
      handle(e);
    }
  }
};

// Nothing is deleted unless the confirmation answers OK. A failed delete is retried for as long as
// the user answers Yes, and response becomes 1 only on success.
void deleteInterestRow(InterestForm& f) {
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (RIDelete_DirInterest() == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

}  // namespace

void UpdateDirInterest() {
  InterestForm f;
  // The globals are zeroed at once so that procedures called from the form start from zero.
  f.request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Directors Interests in Shares", "Access|Save");
  if (!(f.rights & kInterestAccess)) {
    showAccessRestricted("Directors Interests in Shares");
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse c(COMPANY), d(DIRINTEREST), m(MEMBERS), p(PERSON);
  // The own-shares rows can still be opened for a new entry or for viewing; only amend and delete
  // are refused, each with its own message.
  if (DIRINT.OWNSHARES == 1 && (f.request == 2 || f.request == 3)) {
    rt::message(f.request == 2
                    ? "This is an automated entry relating to this director's interest in his/her own shares, and may "
                      "not be edited."
                    : "This is an automated entry relating to this director's interest in his/her own shares, and may "
                      "not be deleted here.  If you don't wish to record this interest, you can edit the relevant "
                      "member record, and tick the box labelled \"Don't create an automatic director's interest "
                      "record\"",
                kCaption, rt::Icon::Exclamation, rt::BUTTON_OK);
    GLOBALRESPONSE = 2;
    return;
  }
  // Taken before any edit; copy holds the same starting row for the comparisons the form makes.
  RISnap_DirInterest();
  f.copy = DIRINT;
  if (f.request == 1) {
    // A new row never starts as an own-shares row, and copy is taken again so that this clearing
    // does not count as an edit.
    DIRINT.OWNSHARES = 0;
    f.copy = DIRINT;
  }
  if (f.request == 3) deleteInterestRow(f);
  else f.run();
  GLOBALRESPONSE = f.response;
}

namespace {
const ProcedureRegistration kDirInterestRegistration(proc::UpdateDirInterest, [](const rt::ThreadParameters&) {
  UpdateDirInterest();
});
}  // namespace

}  // namespace tq
