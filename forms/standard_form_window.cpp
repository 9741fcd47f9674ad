/*
 * The record form for one standard-form row: UpdateForms_Standard reads the request from
 * GLOBALREQUEST. For a delete it only runs the confirm-and-delete loop. Otherwise it declares a
 * modal window bound to the FOR buffer and runs its event loop until the window closes. The Fast
 * Create strip at the top edits three strings that are copied from GLO at open and written back to
 * GLO on every event, and its Create button fills the type, category, URL and file name from them
 * through fastCreate. OK stamps today's date and hands the buffer to saveStandardForm, which
 * checks the file name, numbers a new row and adds or updates it. Cancel or closing asks for
 * confirmation only when the buffer differs from the copy taken at open.
 */
#include "forms/standard_form_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/settings/forms_categories.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_types.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "forms/record_form.h"
#include "main/common/record_compare.h"
#include "main/integrity/forms_relations.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

namespace standard_form {
// Control identifiers counted up from 1; the event loop tells controls apart by comparing
// e.control with these.
enum : int {
  FC_NUMBER_PROMPT = 1, FC_NUMBER, FC_DESCRIPTION_PROMPT, FC_DESCRIPTION, FC_CREATE, FC_PROMPT, FC_BASE_PROMPT, FC_BASE,
  FC_TYPE_PROMPT, FC_TYPE, FC_CATEGORY_PROMPT, FC_CATEGORY, OK, CANCEL, SHEET, TAB, ID_PROMPT, ID, DATE_PROMPT, DATE,
  TYPE_PROMPT, TYPE, CATEGORY_PROMPT, CATEGORY, DESCRIPTION_PROMPT, DESCRIPTION, NUMBER_PROMPT, NUMBER, URL_PROMPT, URL,
  FILE_PROMPT, FILE,
};
}  // namespace standard_form

// Defines sameStandard, used below as a yes/no test of whether the buffer still matches the copy
// of the record taken when the form opened.
TQ_DEFINE_SAME_RECORD(sameStandard, FORMS_STANDARD_RECORD, TQ_FORMS_STANDARD_FIELDS)

std::vector<std::string> names(rt::Table& table, rt::Text<100>& field, int key) {
  std::vector<std::string> out;
  // Clearing the buffer before set makes the read start at the first row in `key` order. The
  // clipped `field` of each row is collected for a drop list's choices, and the list stays empty
  // when set fails.
  table.clear();
  if (table.set(key) == rt::kNoError)
    while (table.next() == rt::kNoError) out.push_back(field.clip());
  return out;
}

// The strip's base, type and category entries edit the caller's strings. Every other entry is
// bound straight to a FOR field, so the strip's form-number and description entries and the tab's
// ones edit the same two fields.
void declareStandardForm(Window& w, std::string& base, std::string& type, std::string& category) {
  using namespace standard_form;
  w.at({0, 0, 340, 230}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, FC_PROMPT, "Fast Create....", {6, 4, 80, 10});
  w.add(Kind::Prompt, FC_NUMBER_PROMPT, "Form Number:", {6, 16, 60, 10});
  bind(w.add(Kind::Entry, FC_NUMBER, "", {70, 16, 80, 11}).picture("@s20"), FOR.FORMNUMBER);
  w.add(Kind::Prompt, FC_DESCRIPTION_PROMPT, "Description:", {6, 28, 60, 10});
  bind(w.add(Kind::Entry, FC_DESCRIPTION, "", {70, 28, 200, 11}).picture("@s150"), FOR.DESCRIPTION);
  w.add(Kind::Button, FC_CREATE, "Create", {280, 16, 50, 14});
  w.add(Kind::Prompt, FC_BASE_PROMPT, "Base URL:", {6, 40, 60, 10});
  w.add(Kind::Entry, FC_BASE, "", {70, 40, 200, 11}).picture("@s200").use(base);
  w.add(Kind::Prompt, FC_TYPE_PROMPT, "Type:", {6, 52, 60, 10});
  w.add(Kind::Entry, FC_TYPE, "", {70, 52, 120, 11}).picture("@s200").use(type);
  w.add(Kind::Prompt, FC_CATEGORY_PROMPT, "Category:", {6, 64, 60, 10});
  w.add(Kind::Entry, FC_CATEGORY, "", {70, 64, 120, 11}).picture("@s200").use(category);
  w.add(Kind::Sheet, SHEET, "", {4, 80, 332, 126});
  w.add(Kind::Tab, TAB, "&1) General").parent(SHEET);
  w.add(Kind::Prompt, ID_PROMPT, "ID:", {10, 98, 50, 10}).parent(TAB);
  // The setter discards input, so the identifier is shown but cannot be edited.
  w.add(Kind::String, ID, "", {70, 98, 60, 10}).parent(TAB).use([] { return std::to_string(FOR.ID); }, [](const std::string&) {});
  w.add(Kind::Prompt, DATE_PROMPT, "Date:", {150, 98, 40, 10}).parent(TAB);
  bindPicture(w.add(Kind::String, DATE, "", {190, 98, 60, 10}).parent(TAB), FOR.DATE, "@d06b");
  w.add(Kind::Prompt, TYPE_PROMPT, "Type:", {10, 112, 50, 10}).parent(TAB);
  // Type and category choices are read from their tables in name-key order each time the window is
  // declared.
  bind(w.add(Kind::DropList, TYPE, "", {70, 112, 160, 12}).parent(TAB).choices(names(FORMS_TYPES, FORTYP.NAME, FORTYP.NAMEKEY)), FOR.TYPE);
  w.add(Kind::Prompt, CATEGORY_PROMPT, "Category:", {10, 126, 50, 10}).parent(TAB);
  bind(w.add(Kind::DropList, CATEGORY, "", {70, 126, 160, 12}).parent(TAB).choices(names(FORMS_CATEGORIES, FORCAT.NAME, FORCAT.NAMEKEY)), FOR.CATEGORY);
  w.add(Kind::Prompt, DESCRIPTION_PROMPT, "Description:", {10, 140, 50, 10}).parent(TAB);
  bind(w.add(Kind::Entry, DESCRIPTION, "", {70, 140, 260, 11}).parent(TAB).picture("@s150"), FOR.DESCRIPTION);
  w.add(Kind::Prompt, NUMBER_PROMPT, "Form Number:", {10, 154, 50, 10}).parent(TAB);
  bind(w.add(Kind::Entry, NUMBER, "", {70, 154, 80, 11}).parent(TAB).picture("@s20"), FOR.FORMNUMBER);
  w.add(Kind::Prompt, URL_PROMPT, "URL:", {10, 168, 50, 10}).parent(TAB);
  bind(w.add(Kind::Entry, URL, "", {70, 168, 260, 11}).parent(TAB).picture("@s200"), FOR.URL);
  w.add(Kind::Prompt, FILE_PROMPT, "Filename:", {10, 182, 50, 10}).parent(TAB);
  bind(w.add(Kind::Entry, FILE, "", {70, 182, 160, 11}).parent(TAB).picture("@s200"), FOR.LOCALFILENAME);
  w.add(Kind::Button, OK, "OK", {230, 210, 50, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, CANCEL, "Cancel", {284, 210, 50, 14}).flags(CF_CANCEL).tip("Cancel operation");
}

// Yes means written, Closed means the user gave up after a failed update and the window closes
// unsaved, and No keeps the window open.
enum class StandardSaved { Yes, Closed, No };

// `opened` is the buffer as it was at open, so a change request with nothing changed counts as
// saved without a write.
StandardSaved saveStandardForm(int request, const FORMS_STANDARD_RECORD& opened) {
  const std::string name = FOR.LOCALFILENAME.clip();
  // An empty file name is allowed. A non-empty one that plainFileName rejects keeps the window
  // open.
  if (!name.empty() && !plainFileName(name)) {
    rt::message("The filename must be the name of the file only, without a folder.", "Filename", rt::Icon::Exclamation,
                rt::BUTTON_OK);
    return StandardSaved::No;
  }
  // A row with identifier 0 gets the last identifier on IDKEY plus one, for example 42 after 41,
  // or 1 in an empty table. Reading the last row overwrites FOR, so the edited values are kept
  // aside and restored before the new identifier is set.
  if (FOR.ID == 0) {
    const FORMS_STANDARD_RECORD keep = FOR;
    int32_t id = 1;
    FORMS_STANDARD.clear();
    if (FORMS_STANDARD.setEnd(FOR.IDKEY) == rt::kNoError && FORMS_STANDARD.previous() == rt::kNoError) id = FOR.ID + 1;
    FOR = keep;
    FOR.ID = id;
  }
  // On a failed add, insertFailed shows the duplicate or storage error and the window stays open
  // for correction.
  if (request == REQUEST_INSERT) {
    if (FORMS_STANDARD.add() == rt::kNoError) return StandardSaved::Yes;
    insertFailed(FORMS_STANDARD.errorCode(), FORMS_STANDARD.errorText());
    return StandardSaved::No;
  }
  if (sameStandard(FOR, opened)) return StandardSaved::Yes;
  // The update goes through saveChange's retry questions. Its StayOpen outcome maps to No.
  switch (saveChange([] { return RIUpdate_Forms_Standard(1); })) {
    case ChangeOutcome::Saved: return StandardSaved::Yes;
    case ChangeOutcome::Closed: return StandardSaved::Closed;
    default: return StandardSaved::No;
  }
}

}  // namespace

// Both names end in the clipped form number plus ".pdf", and the clipped base is put in front as
// it stands. For example, base "forms/" and number "W4 " give "forms/W4.pdf" and "W4.pdf".
FastCreated fastCreate(std::string_view baseUrl, std::string_view formNumber) {
  const std::string number = rt::clip(formNumber);
  return {rt::clip(baseUrl) + number + ".pdf", number + ".pdf"};
}

void UpdateForms_Standard() {
  using namespace standard_form;
  // The response stays cancelled unless a delete or a save succeeds.
  GLOBALRESPONSE = RESPONSE_CANCELLED;
  const int request = GLOBALREQUEST;
  rt::TableUse categories(FORMS_CATEGORIES), standard(FORMS_STANDARD), types(FORMS_TYPES);
  RISnap_Forms_Standard();
  if (request == REQUEST_DELETE) {
    if (confirmAndDelete(&RIDelete_Forms_Standard)) GLOBALRESPONSE = RESPONSE_COMPLETED;
    return;
  }
  // An insert starts from a cleared buffer, so `opened` is a blank record and Cancel asks for
  // confirmation only once something has been typed.
  if (request == REQUEST_INSERT) FORMS_STANDARD.clear();
  const FORMS_STANDARD_RECORD opened = FOR;
  // These values are written back to GLO after every event, so the strip's contents carry over to
  // the next opening of the form.
  std::string base = GLO::BASEURL.clip(), type = GLO::TYPE.clip(), category = GLO::CATEGORY.clip();
  Window w(requestTitle(request, "Standard Forms"), "UpdateForms_Standard");
  declareStandardForm(w, base, type, category);
  w.open();
  bool done = false;
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window has closed.
    if (e.code == rt::EVENT_NONE) break;
    GLO::BASEURL = base;
    GLO::TYPE = type;
    GLO::CATEGORY = category;
    // Create takes the form number from FOR, which both number entries edit, and overwrites type,
    // category, URL and file name without asking.
    if (e.code == rt::EVENT_ACCEPTED && e.control == FC_CREATE) {
      const FastCreated f = fastCreate(base, FOR.FORMNUMBER.view());
      FOR.TYPE = type;
      FOR.CATEGORY = category;
      FOR.URL = f.url;
      FOR.LOCALFILENAME = f.localFilename;
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == OK) {
      // OK copies the chosen type and category into GLO and into the strip, so they become the
      // next Fast Create defaults. In view mode nothing is written and the window stays open.
      FOR.DATE = rt::today();
      GLO::TYPE = FOR.TYPE;
      GLO::CATEGORY = FOR.CATEGORY;
      type = GLO::TYPE.clip();
      category = GLO::CATEGORY.clip();
      if (request == REQUEST_VIEW) continue;
      const StandardSaved s = saveStandardForm(request, opened);
      // A failed save redraws the window and keeps it open with the edits in place.
      if (s == StandardSaved::No) {
        w.display();
        continue;
      }
      // Closed ends the form with the response still cancelled.
      if (s == StandardSaved::Yes) GLOBALRESPONSE = RESPONSE_COMPLETED;
      done = true;
      // `done` stops the close event posted here from being taken as a cancel.
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) || (e.code == rt::EVENT_CLOSEWINDOW && !done)) {
      // For a window-close event, keepOpen is called so that a declined cancel leaves the window
      // open. The repost below then closes it.
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      // Confirmation is asked only when editing and the buffer differs from `opened`. Declining it
      // keeps the window open.
      if (request != REQUEST_VIEW && !sameStandard(FOR, opened) && !confirmCancel()) continue;
      done = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq::forms
