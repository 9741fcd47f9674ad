/*
 * UpdateForms_User runs the record form for one FORMS_USER row through the USR buffer. For an
 * insert it first adds a numbered placeholder row, so the entry has its identifier while it is
 * edited. If the form ends without completing, that row is found by its identifier and deleted.
 * The window's controls follow the link-type radio buttons through layoutFor, an alert key recalls
 * a field from the last record sent to the write step, and OK runs saveUserForm's checks and
 * write. A completed save may send a report of the entry, depending on the report tick and the
 * link type.
 */
#include "forms/user_form_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "forms/link_report.h"
#include "forms/record_form.h"
#include "forms/user_form_rules.h"
#include "main/common/record_compare.h"
#include "main/integrity/forms_relations.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

namespace user_form {
// Control identifiers counted up from 1; the event loop and recall compare e.control with these.
enum : int {
  SHEET = 1, TAB, NUMBER_PROMPT, NUMBER, DESCRIPTION_PROMPT, DESCRIPTION, TYPE, TYPE_DOWNLOAD, TYPE_FILE, TYPE_URL,
  ADDRESS_PROMPT, ADDRESS, BROWSE, LOCAL_GROUP, LOCAL_PROMPT, LOCAL, LOCAL_NOTE, CATEGORY_PROMPT, CATEGORY, OK, CANCEL,
  REPORT,
};
}  // namespace user_form

TQ_DEFINE_SAME_RECORD(sameUser, FORMS_USER_RECORD, TQ_FORMS_USER_FIELDS)

FORMS_USER_RECORD& history() {
  // The last record that reached the write step, kept for the whole run. It starts
  // default-constructed, so recalling before any save copies empty fields.
  static FORMS_USER_RECORD h;
  return h;
}

// The entry's new row with the next identifier, added at once; false after
// the user gave up.
bool addNewRow() {
  // Each round makes three attempts. Each attempt rereads the last identifier, adds one and adds a
  // row of type "download". After three failed adds the user can start another round with Retry;
  // any other answer returns false.
  for (;;) {
    int code = 0;
    std::string error;
    for (int attempt = 0; attempt < 3; ++attempt) {
      FORMS_USER.clear();
      int32_t id = 1;
      if (FORMS_USER.setEnd(USR.IDKEY) == rt::kNoError && FORMS_USER.previous() == rt::kNoError) id = USR.ID + 1;
      // The buffer is cleared again so the new row carries only its identifier and type, not the
      // last row's fields.
      FORMS_USER.clear();
      USR.ID = id;
      USR.TYPEURL = "download";
      if ((code = FORMS_USER.add()) == rt::kNoError) return true;
      error = FORMS_USER.errorText();
    }
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + error, "Auto Increment Error",
                    rt::Icon::Exclamation, "&Retry|Cancel", 2) != 1)
      return false;
  }
}

std::vector<std::string> categoryChoices() {
  std::vector<std::string> names;
  // Reading every row moves both the buffer and the position, so both are saved. The record is
  // re-read by its number only when it had one, and the buffer is copied back after that read so
  // unsaved edits survive.
  const int64_t position = FORMS_USER.recordNumber();
  FORMS_USER_RECORD keep = USR;
  if (FORMS_USER.set() == rt::kNoError)
    while (FORMS_USER.next() == rt::kNoError) names.push_back(USR.CATEGORY.clip());
  USR = keep;
  if (position) FORMS_USER.getRecordNumber(position);
  USR = keep;
  return userCategories(names);
}

void applyLayout(Window& w) {
  using namespace user_form;
  const UserFormLayout l = layoutFor(USR.TYPEURL.view());
  // An unknown link type leaves every control as it was.
  if (!l.changes) return;
  for (int id : {LOCAL_GROUP, LOCAL_PROMPT, LOCAL, LOCAL_NOTE}) w.hide(id, !l.localGroup);
  w.hide(BROWSE, !l.browseButton);
  w.hide(REPORT, !l.reportTick);
  w.setText(ADDRESS_PROMPT, l.addressPrompt);
  // Only the "url" layout clears the local file name.
  if (l.clearLocalName) USR.LOCALFILENAME = "";
  w.display();
}

void declareUserForm(Window& w, int request, int& report) {
  using namespace user_form;
  w.at({0, 0, 330, 200}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 322, 170});
  w.add(Kind::Tab, TAB, "&1) General").parent(SHEET);
  // This key is the alert key of each editable entry. Pressing it recalls that field's value
  // through recall.
  const int recall = KEY_CTRL | KEY_OEM_3;
  w.add(Kind::Prompt, NUMBER_PROMPT, "Form / Ref.", {10, 22, 60, 10}).parent(TAB);
  bind(w.add(Kind::Entry, NUMBER, "", {80, 22, 80, 11}).parent(TAB).picture("@s20").alertKey(recall)
           .tip("Form number or reference for this entry"),
       USR.FORMNUMBER);
  w.add(Kind::Prompt, DESCRIPTION_PROMPT, "Description:", {10, 36, 60, 10}).parent(TAB);
  bind(w.add(Kind::Entry, DESCRIPTION, "", {80, 36, 240, 11}).parent(TAB).picture("@s100").alertKey(recall)
           .tip("Description of this entry"),
       USR.DESCRIPTION);
  bind(w.add(Kind::Option, TYPE, "Type of link", {10, 50, 310, 40}).parent(TAB).tip("Select the type of link"),
       USR.TYPEURL);
  w.add(Kind::Radio, TYPE_DOWNLOAD, "Link to download file from Internet (eg. http://www.example.com/form.pdf)",
        {16, 60, 300, 10}).parent(TYPE).value("download");
  w.add(Kind::Radio, TYPE_FILE, "File on local hard disk or network (eg. C:\\forms\\abc.pdf)", {16, 70, 300, 10})
      .parent(TYPE).value("file");
  w.add(Kind::Radio, TYPE_URL, "Web Site URL (eg. http://www.example.com)", {16, 80, 300, 10}).parent(TYPE).value("url");
  w.add(Kind::Prompt, ADDRESS_PROMPT, "Download Link:", {10, 96, 60, 10}).parent(TAB);
  bind(w.add(Kind::Entry, ADDRESS, "", {80, 96, 220, 11}).parent(TAB).picture("@s200").alertKey(recall), USR.URL);
  w.add(Kind::Button, BROWSE, "...", {304, 96, 16, 11}).parent(TAB).tip("Click to select a file on local drive or network");
  w.add(Kind::Group, LOCAL_GROUP, "", {10, 110, 310, 26}).parent(TAB);
  w.add(Kind::Prompt, LOCAL_PROMPT, "Local Filename:", {14, 114, 60, 10}).parent(TAB);
  bind(w.add(Kind::Entry, LOCAL, "", {80, 114, 120, 11}).parent(TAB).picture("@s200").alertKey(recall), USR.LOCALFILENAME);
  w.add(Kind::String, LOCAL_NOTE, "Unique filename only - NOT whole path eg. abc.pdf", {14, 125, 300, 10}).parent(TAB);
  w.add(Kind::Prompt, CATEGORY_PROMPT, "Category:", {10, 142, 60, 10}).parent(TAB);
  bind(w.add(Kind::Combo, CATEGORY, "", {80, 142, 160, 11}).parent(TAB).alertKey(recall)
           .choices(categoryChoices()).tip("Click on the down-arrow to select\r\na previously entered Category or \r\ntype a new category"),
       USR.CATEGORY);
  w.add(Kind::Button, OK, "OK", {220, 180, 50, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, CANCEL, "Cancel", {274, 180, 50, 14}).flags(CF_CANCEL).tip("Cancel operation");
  // The tick edits the caller's `report`, which the event loop copies into GLO::REPORTFORM on
  // every event.
  w.add(Kind::Check, REPORT, "Email details to be considered for adding to standard  forms database", {6, 180, 200, 10})
      .use(report);
  (void)request;
}

// The checks and the write; true when the form completes.
enum class UserSaved { Yes, Closed, No };

UserSaved saveUserForm(int request, const FORMS_USER_RECORD& opened) {
  const std::string name = USR.LOCALFILENAME.clip();
  if (!name.empty() && !plainFileName(name)) {
    rt::message("The local filename must be the name of the file only, without a folder.", "Local filename",
                rt::Icon::Exclamation, rt::BUTTON_OK);
    return UserSaved::No;
  }
  // The suffix and character warning is only shown; it does not stop the save.
  if (std::string warning = localFilenameWarning(name); !warning.empty())
    rt::message(warning, "Local filename", rt::Icon::Exclamation, rt::BUTTON_OK);
  // The history is set before the write, so it holds the entry even when the write fails.
  history() = USR;
  if (request == REQUEST_INSERT) {
    // The row was already added when the form opened, so an insert writes it with put rather than
    // add.
    if (FORMS_USER.put() == rt::kNoError) return UserSaved::Yes;
    insertFailed(FORMS_USER.errorCode(), FORMS_USER.errorText());
    return UserSaved::No;
  }
  // An unchanged record counts as saved without a write.
  if (sameUser(USR, opened)) return UserSaved::Yes;
  switch (saveChange([] { return RIUpdate_Forms_User(1); })) {
    case ChangeOutcome::Saved: return UserSaved::Yes;
    case ChangeOutcome::Closed: return UserSaved::Closed;
    default: return UserSaved::No;
  }
}

void recall(Window& w, int control) {
  using namespace user_form;
  const FORMS_USER_RECORD& h = history();
  // Only the field of the control that raised the alert key is copied. Any other control returns
  // without a redraw.
  switch (control) {
    case NUMBER: USR.FORMNUMBER = h.FORMNUMBER; break;
    case DESCRIPTION: USR.DESCRIPTION = h.DESCRIPTION; break;
    case ADDRESS: USR.URL = h.URL; break;
    case LOCAL: USR.LOCALFILENAME = h.LOCALFILENAME; break;
    case CATEGORY: USR.CATEGORY = h.CATEGORY; break;
    default: return;
  }
  w.display();
}

void chooseFile(Window& w) {
  FileRequest r;
  r.title = "Choose a File";
  r.filter = "All Files|*.*";
  // The dialog starts at the current address. A chosen path replaces it, and cancelling leaves it
  // unchanged.
  r.fileName = USR.URL.clip();
  if (auto path = rt::ui::chooseFile(r)) {
    USR.URL = *path;
    w.display();
  }
}

}  // namespace

void UpdateForms_User() {
  using namespace user_form;
  // The response stays cancelled unless a delete or a save succeeds.
  GLOBALRESPONSE = RESPONSE_CANCELLED;
  const int request = GLOBALREQUEST;
  rt::TableUse user(FORMS_USER);
  RISnap_Forms_User();
  if (request == REQUEST_DELETE) {
    if (confirmAndDelete(&RIDelete_Forms_User)) GLOBALRESPONSE = RESPONSE_COMPLETED;
    return;
  }
  // When numbering fails and the user cancels, the form never opens and the response stays
  // cancelled.
  if (request == REQUEST_INSERT && !addNewRow()) return;
  // For an insert `opened` is the placeholder row, so any typing counts as a change.
  const FORMS_USER_RECORD opened = USR;
  int report = GLO::REPORTFORM;
  Window w(requestTitle(request, "User defined Form"), "UpdateForms_User");
  declareUserForm(w, request, report);
  w.open();
  // The layout is applied after open, from the record's current link type.
  applyLayout(w);
  bool done = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The tick's state is stored globally on every event, so it carries over to the next form.
    GLO::REPORTFORM = uint8_t(report != 0);
    // Recall is ignored in view mode.
    if (e.code == rt::EVENT_ALERTKEY && request != REQUEST_VIEW) {
      recall(w, e.control);
    } else if ((e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION) && e.control == TYPE) {
      applyLayout(w);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == BROWSE) {
      chooseFile(w);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == OK && request != REQUEST_VIEW) {
      const UserSaved s = saveUserForm(request, opened);
      if (s == UserSaved::No) {
        w.display();
        // After a failed save, focus goes back to the form-number entry.
        w.select(NUMBER);
        continue;
      }
      if (s == UserSaved::Yes) GLOBALRESPONSE = RESPONSE_COMPLETED;
      done = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) || (e.code == rt::EVENT_CLOSEWINDOW && !done)) {
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      const bool changed = request != REQUEST_VIEW && !sameUser(USR, opened);
      if (changed && !confirmCancel()) {
        w.select(NUMBER);
        continue;
      }
      done = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // An insert that did not complete removes its placeholder row, found again by the identifier it
  // was given at open.
  if (request == REQUEST_INSERT && GLOBALRESPONSE != RESPONSE_COMPLETED) {
    FORMS_USER.clear();
    USR.ID = opened.ID;
    if (FORMS_USER.get(USR.IDKEY) == rt::kNoError) FORMS_USER.deleteRecord();
  }
  // The report is built from the buffer as it stands after the loop, that is, the values that were
  // saved.
  if (GLOBALRESPONSE == RESPONSE_COMPLETED && reportsUserForm(GLO::REPORTFORM != 0, request, USR.TYPEURL.view()))
    sendReport(userFormReport(GLO::PRODUCTNAME.view(), USR.FORMNUMBER.view(), USR.TYPEURL.view(),
                              USR.DESCRIPTION.view(), USR.CATEGORY.view(), USR.URL.view()));
}

}  // namespace tq::forms
