// "Form CertLog": one entry of the certificate log, as the certificate
// reports wrote it. Only the cancelled mark and the notes may be changed; the
// form never adds or deletes an entry.
#include <mutex>
#include <optional>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/person/person.h"
#include "main/common/record_compare.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_windows.h"
#include "main/members/dividend_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// sameEntry compares two records over TQ_CERTLOG_FIELDS. It decides whether OK needs a write and
// whether closing must ask for confirmation.
TQ_DEFINE_SAME_RECORD(sameEntry, CERTLOG_RECORD, TQ_CERTLOG_FIELDS)

constexpr int kDittoKey = rt::ui::KEY_CTRL | 'H';

// The entry last saved by this form, for the ditto key.
std::mutex certlogDittoMutex;
// Empty until an OK on some log form sets it; it is read and written only while holding
// certlogDittoMutex.
std::optional<CERTLOG_RECORD> dittoEntry;

// Fills PERSON for the read-only name fields. A zero PERSONID or a failed get leaves PERSON
// cleared, so no names of an earlier person remain.
void readPerson() {
  PERSON.clear();
  PER.PERSONID = CERTLOG.PERSONID;
  if (CERTLOG.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
}

void declareCertlogForm(rt::ui::Window& w, bool view) {
  using namespace rt::ui;
  w.at({0, 0, 300, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  // Ctrl+H comes back from accept as an alert event, which the event loop treats as the ditto key.
  w.alertKey(kDittoKey);
  w.add(Kind::Sheet, CL_SHEET, "", {4, 4, 292, 200}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, CL_TAB, "&1) General").parent(CL_SHEET);
  // Each grey field is a prompt at x 10 and a read-only entry at x 84 on the general tab, at row y
  // with the given width.
  auto grey = [&](int prompt, const char* text, int id, int y, int width) -> Control& {
    w.add(Kind::Prompt, prompt, text, {10, y, 70, 10}).parent(CL_TAB);
    return w.add(Kind::Entry, id, "", {84, y, width, 10}).flags(CF_READONLY).parent(CL_TAB);
  };
  bind(grey(CL_COMPANY_PROMPT, "Company:", CL_COMPANY, 22, 200), CERTLOG.COMPANYNAME);
  bind(grey(CL_CLASS_PROMPT, "Share Type:", CL_CLASS, 36, 150), CERTLOG.SHARETYPEDESCRIPTION);
  w.add(Kind::Prompt, CL_PERSON_PROMPT, "Person:", {10, 50, 70, 10}).parent(CL_TAB);
  bind(w.add(Kind::Entry, CL_FORENAMES, "", {84, 50, 80, 10}).flags(CF_READONLY).parent(CL_TAB), PER.FORENAMES);
  bind(w.add(Kind::Entry, CL_SURNAME, "", {166, 50, 118, 10}).flags(CF_READONLY).parent(CL_TAB), PER.SURNAME);
  bindPicture(grey(CL_DATE_PROMPT, "Date:", CL_DATE, 64, 50), CERTLOG.DATE, "@d06b");
  bind(grey(CL_NUMBER_PROMPT, "Certificate No.", CL_NUMBER, 78, 80), CERTLOG.CERTIFICATENUMBER);
  // The share count is shown formatted, and its writer ignores input, so this field never changes
  // NUMBERSHARES.
  grey(CL_SHARES_PROMPT, "No. Shares", CL_SHARES, 92, 70)
      .use([] { return figures(CERTLOG.NUMBERSHARES.value(), "@n-16.0"); }, [](const std::string&) {});
  auto& cancelled = w.add(Kind::Check, CL_CANCELLED, "Certificate Cancelled", {84, 106, 120, 10}).parent(CL_TAB);
  bind(cancelled, CERTLOG.CANCELLEDFLAG);
  w.add(Kind::Prompt, CL_NOTES_PROMPT, "Notes:", {10, 120, 70, 10}).parent(CL_TAB);
  auto& notes = w.add(Kind::Text, CL_NOTES, "", {10, 132, 274, 64}).parent(CL_TAB).anchor(ANCHOR_GROW);
  bind(notes, CERTLOG.NOTES);
  // In view mode the two controls that are otherwise editable are locked as well.
  if (view) {
    cancelled.flags(CF_DISABLED);
    notes.flags(CF_READONLY);
  }
  w.add(Kind::Button, CL_OK, "OK", {192, 210, 50, 14}).tip("Accept data and close the window").flags(CF_DEFAULT).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, CL_CANCEL, "Cancel", {246, 210, 50, 14}).tip("Cancel operation").flags(CF_CANCEL).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

// Copies one field of the last saved entry into CERTLOG. A focus on any other control, the notes
// included, does nothing, and so does a ditto key pressed before any save.
void dittoCertlogField(int control) {
  std::lock_guard<std::mutex> lock(certlogDittoMutex);
  if (!dittoEntry) return;
  const auto& d = *dittoEntry;
  switch (control) {
    case CL_COMPANY: CERTLOG.COMPANYNAME = d.COMPANYNAME; break;
    case CL_CLASS: CERTLOG.SHARETYPEDESCRIPTION = d.SHARETYPEDESCRIPTION; break;
    case CL_DATE: CERTLOG.DATE = d.DATE; break;
    case CL_NUMBER: CERTLOG.CERTIFICATENUMBER = d.CERTIFICATENUMBER; break;
    case CL_SHARES: CERTLOG.NUMBERSHARES = d.NUMBERSHARES; break;
    case CL_CANCELLED: CERTLOG.CANCELLEDFLAG = d.CANCELLEDFLAG; break;
    default: break;
  }
}

// OK: true when the form may close (saved, nothing to save, or given up).
bool saveCertlogEntry(const CERTLOG_RECORD& opened, int& response) {
  {
    // The ditto copy is taken on every OK before the comparison, so even an unchanged entry
    // becomes the ditto source.
    std::lock_guard<std::mutex> lock(certlogDittoMutex);
    dittoEntry = static_cast<const CERTLOG_RECORD&>(CERTLOG);
  }
  // Nothing changed: the form reports completed without writing.
  if (sameEntry(CERTLOG, opened)) {
    response = 1;
    return true;
  }
  for (;;) {
    // RIUpdate_CertLog returns 0 when written and 2 when another station's version was loaded
    // instead; any other code leads to the retry prompt.
    const unsigned char rc = RIUpdate_CertLog();
    if (rc == 0) {
      response = 1;
      return true;
    }
    if (rc == 2) return false;  // another station's version is shown
    // Yes retries the write. No closes the form with response left at 2. Any other answer keeps
    // the form open.
    const int answer = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (answer == rt::BUTTON_YES) continue;
    return answer == rt::BUTTON_NO;
  }
}

}  // namespace

void UpdateCertlog() {
  // The request is taken and cleared at once, and the response is preset to 2, so every early
  // return reports not completed.
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  // Requests 1 and 3 are refused with a message. Any other code opens the form, and only 6 opens
  // it read-only.
  if (request == 1) {
    rt::message("This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  if (request == 3) {
    rt::message("This procedure was called to delete a record, however deletes are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  rt::TableUse log(CERTLOG), person(PERSON);
  // The snapshot is taken before the form opens, and opened copies the buffer as it was read; that
  // copy is the baseline for every later change check.
  RISnap_CertLog();
  const CERTLOG_RECORD opened = CERTLOG;
  const bool view = request == 6;
  readPerson();
  rt::ui::Window w("Form CertLog", "UpdateCertlog");
  declareCertlogForm(w, view);
  w.open();
  w.setTitle(view ? "View Record" : "Amend Record");
  w.display();
  // Stays 2 unless saveCertlogEntry reports a save or an unchanged OK.
  int response = 2;
  // Marks a close that OK started, so the cancel confirmation is not asked for it.
  bool closing = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_CLOSEWINDOW:
        // Asks only in edit mode and only when the buffer differs from opened. Any answer but Yes
        // keeps the window open and moves focus to the cancelled box.
        if (!closing && !view && !sameEntry(CERTLOG, opened) &&
            rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                        rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
          w.keepOpen();
          w.select(CL_CANCELLED);
        }
        break;
      case rt::EVENT_ALERTKEY:
        // The ditto key is ignored in view mode; e.control is the control with focus, and its
        // field is the one recalled.
        if (e.param == kDittoKey && !view) {
          dittoCertlogField(e.control);
          w.display();
        }
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == CL_OK && !view) {
          // A false result means nothing was written. PERSON is read again because the buffer may
          // now hold another station's version, and the form stays open on the cancelled box.
          if (saveCertlogEntry(opened, response)) {
            closing = true;
            w.close();
          } else {
            readPerson();
            w.display();
            w.select(CL_CANCELLED);
          }
        } else if (e.control == CL_CANCEL) {
          // Cancel goes through the close event, so the same confirmation applies as for the
          // window's close button.
          w.post(rt::EVENT_CLOSEWINDOW);
        }
        break;
      default: break;
    }
  }
  // The result is published only after the loop ends, once the window is gone.
  GLOBALRESPONSE = response;
}

namespace {
// Registers UpdateCertlog under proc::UpdateCertlog; the thread parameters are ignored.
ProcedureRegistration certlogFormRegistration(proc::UpdateCertlog,
                                              [](const rt::ThreadParameters&) { UpdateCertlog(); });
}  // namespace

}  // namespace tq
