// UpdateEvent: the event form "Update the Events File". The attached report
// is guarded by its CRC-32; a missing Companies House image can be fetched
// again; an event that a share certificate owns is not deleted here.
#include <filesystem>
#include <string>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/efiling/document_address.h"
#include "functions/net/GETFTPFILE.h"
#include "functions/paths/GETFILECRC.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "main/common/form_rights.h"
#include "main/events/date_binding.h"
#include "main/events/event_rules.h"
#include "main/events/events_log.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_update.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/ui/binding.h"
#include "main/common/record_compare.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::eventform {

namespace {

// Defines sameEvent as a comparison of two event records over the TQ_EVENTS_FIELDS list. Save and
// the close handler compare against the copy taken on opening, to decide whether there is anything
// to write or to confirm on cancel.
TQ_DEFINE_SAME_RECORD(sameEvent, EVENTS_RECORD, TQ_EVENTS_FIELDS)

constexpr const char* kUpdateEventAccessKey = "Update Event";
// UpdateEvent tests bit 1 of the mask askRights returns before opening anything, and bit 2 before
// saving, following the order of these two names.
constexpr const char* kUpdateEventRights = "Access|Save";

// The event last saved by this form on this thread. The alert-key handler copies single fields
// back from it. Until the first save on the thread it holds a default-constructed record.
thread_local EVENTS_RECORD lastSavedEvent;

// True only for an existing regular file. An empty optional gives false. The error_code overload
// turns a filesystem error into false instead of an exception.
bool fileThere(const std::optional<std::string>& path) {
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

// The checksum of the attached file differs from the one stored.
bool checksumDiffers(const std::optional<std::string>& path) {
  // A missing file gives false here, so an absent attachment is never reported as altered.
  // GETFILECRC's result is narrowed to 32 bits to match the stored CRC32 field.
  return fileThere(path) && static_cast<uint32_t>(GETFILECRC(*path)) != EVE.CRC32;
}

// Works on the event in the EVE buffer. An event owned by a share certificate log entry is refused
// before any question is asked. Otherwise the user must confirm, with No as the default button.
void deleteEventRequest(const std::optional<std::string>& path) {
  if (events::eventOwnedByCertificate(EVE.EVENTID)) {
    rt::message("This entry relates to a Share Certificate Log entry and cannot be deleted here.  This "
                "Report/Event Log entry will be automatically deleted if you delete the Share Certificate Log entry.",
                "Cannot delete this entry", rt::Icon::Exclamation);
    return;
  }
  if (rt::message("WARNING!||This will delete the log entry and any attached PDF file.||Do you wish to delete this "
                  "entry and PDF file?",
                  "WARNING! - About to Delete Log Entry", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return;
  // The attached file is removed before the record delete is tried.
  if (fileThere(path)) {
    std::error_code ec;
    std::filesystem::remove(*path, ec);
  }
  // RIDelete_Events returns 0 on success. Any answer but Yes to the retry warning leaves
  // GLOBALRESPONSE at the 2 that UpdateEvent preset.
  for (;;) {
    if (RIDelete_Events() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// Adds the new entry under the next identifier: three tries, then the
// auto-increment warning with Retry. False when given up or on a read error.
bool addNumberedEvent() {
  // Each Retry on the auto-increment message starts a fresh batch of three attempts.
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      // An empty result means the next identifier could not be read. That ends the add with the
      // retrieval warning rather than a retry.
      auto next = events::nextEventIdByKey();
      if (!next) {
        RISAVEERROR(EVENTS);
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Events");
        return false;
      }
      EVE.EVENTID = *next;
      // When the add fails, the next attempt reads a fresh identifier instead of reusing this one.
      if (EVENTS.add() == 0) return true;
    }
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + EVENTS.errorText(),
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_RETRY) != rt::BUTTON_RETRY)
      return false;
  }
}

// Uses the alias buffer, so the COMPANY buffer is left as it was. A failed lookup clears the alias
// record, so the name and registration number show blank.
void readCompany() {
  ALIAS_COMPANY.clear();
  A_COM.COMPANYID = EVE.COMPANYID;
  if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) ALIAS_COMPANY.clear();
}

// Prefers the clipped correspondence-address memo and falls back to the company name when that is
// blank. Example: an empty memo and the name "ACME LTD" give "ACME LTD".
std::string fullName() {
  std::string memo = rt::clip(A_COM.CORRESPADDRESS.view());
  return memo.empty() ? A_COM.NAME.clip() : memo;
}

}  // namespace

}  // namespace tq::eventform

namespace tq {

// GLOBALREQUEST selects the mode: 1 adds, 2 changes, 3 deletes without showing the window, and 6
// views only. In view-only mode OK and field recall are ignored. Any request other than 1 or 2
// gets the title "View Record".
void UpdateEvent() {
  using namespace eventform;
  using namespace rt::ui;
  // Preset so that every early return reports nothing done. It becomes 1 only after a save or a
  // delete.
  GLOBALRESPONSE = 2;
  const int request = GLOBALREQUEST;
  uint32_t rights = askRights(kUpdateEventAccessKey, kUpdateEventRights);
  if (!(rights & 1)) {
    showAccessRestricted(kUpdateEventAccessKey);
    return;
  }
  rt::TableUse aliasCompany(ALIAS_COMPANY), certificates(CERTLOG), officers(DIRECTORS), events(EVENTS),
      members(MEMBERS), persons(PERSON);

  // Computed once at opening and short-circuited when no file name is set. Only a download clears
  // it later.
  bool differs = !EVE.PDF_FILENAME.blank() && checksumDiffers(events::attachedFilePath(EVE.PDF_FILENAME.view()));
  // The path is worked out again in settle, because recall can change the file name.
  std::optional<std::string> path = events::attachedFilePath(EVE.PDF_FILENAME.view());
  if (request == 3) {
    deleteEventRequest(path);
    return;
  }
  if (request == 1 && EVENT_COID == 0) return;  // a manual entry always belongs to a company
  // The new entry is written before the window opens, so it already has an identifier. If the form
  // ends unsaved, the block after the event loop deletes it again.
  if (request == 1) {
    EVE.COMPANYID = EVENT_COID;
    EVE.USER = USERLOGNAME2.view();
    EVE.MANUALLYENTERED = 1;
    EVE.DATE = rt::today();
    if (!addNumberedEvent()) return;
  }
  // The baseline for change detection. It is replaced when RIUpdate_Events returns 2, and its
  // CRC32 follows a download.
  EVENTS_RECORD copy = EVE;

  std::string message, manualText, companyName, regNo;
  Window w("Update the Events File", "UpdateEvent");
  // The rt::kSetAccessKey alert key lets the set-access dialog be opened from the form.
  w.at({0, 0, 330, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 322, 208});
  w.add(Kind::Tab, TAB, "General").parent(SHEET);
  w.add(Kind::Group, PDF_GROUP, "", {8, 20, 314, 46}).parent(TAB);
  w.add(Kind::Prompt, PDF_PROMPT, "PDF Filename:", {12, 26, 60, 10}).parent(PDF_GROUP);
  rt::ui::bind(w.add(Kind::Entry, PDF_NAME, "", {76, 26, 240, 11}).parent(PDF_GROUP).flags(CF_READONLY),
              EVE.PDF_FILENAME);
  w.add(Kind::Prompt, CRC_PROMPT, "CRC Checksum:", {12, 40, 60, 10}).parent(PDF_GROUP);
  // A stored checksum of 0 is shown as blank. The empty setter keeps the display from ever writing
  // back into EVE.CRC32.
  w.add(Kind::Entry, CRC, "", {76, 40, 60, 11})
      .parent(PDF_GROUP)
      .flags(CF_READONLY)
      .use([] { return EVE.CRC32 ? std::to_string(EVE.CRC32) : std::string(); }, [](const std::string&) {});
  w.add(Kind::String, MESSAGE, "", {12, 54, 300, 10}).parent(PDF_GROUP).use(message);
  w.add(Kind::Prompt, DATE_PROMPT, "Date Produced:", {12, 72, 60, 10}).parent(TAB);
  events::bindDate(
      w.add(Kind::Entry, DATE, "", {76, 72, 50, 11}).parent(TAB).flags(CF_READONLY).tip("Enter date of event"),
      EVE.DATE);
  w.add(Kind::String, MANUAL_TEXT, "", {140, 72, 120, 10}).parent(TAB).use(manualText);
  w.add(Kind::Prompt, EVENT_PROMPT, "Event:", {12, 88, 60, 10}).parent(TAB);
  rt::ui::bind(w.add(Kind::Entry, DESCRIPTION, "", {76, 88, 240, 11})
                  .parent(TAB)
                  .flags(CF_READONLY)
                  .tip("Enter a one line brief description of event"),
              EVE.DESCRIPTION);
  rt::ui::bind(w.add(Kind::String, USER, "", {76, 102, 240, 10}).parent(TAB), EVE.USER);
  w.add(Kind::Prompt, COMPANY_PROMPT, "Company:", {12, 116, 60, 10}).parent(TAB);
  w.add(Kind::Entry, COMPANY_NAME, "", {76, 116, 150, 11}).parent(TAB).flags(CF_READONLY).use(companyName);
  w.add(Kind::Prompt, REGNO_PROMPT, "Reg No:", {232, 116, 30, 10}).parent(TAB);
  w.add(Kind::Entry, REGNO, "", {264, 116, 52, 11}).parent(TAB).flags(CF_READONLY).use(regNo);
  w.add(Kind::Prompt, NOTES_PROMPT, "Notes:", {12, 132, 60, 10}).parent(TAB);
  rt::ui::bind(w.add(Kind::Text, NOTES, "", {76, 132, 240, 60}).parent(TAB).tip("Enter detailed information"), EVE.NOTE);
  w.add(Kind::Button, VIEW_REPORT, "View/Print Report", {8, 218, 70, 14});
  w.add(Kind::Button, PRINT_ENTRY, "View/Print Log Entry", {82, 218, 74, 14});
  // Hidden at first; settle shows the button only when eventFormState asks for it.
  w.add(Kind::Button, DOWNLOAD, "Download Document Image", {160, 196, 100, 14}).flags(CF_HIDDEN);
  w.add(Kind::Button, OK, "OK", {214, 218, 54, 14}).flags(CF_DEFAULT).tip("Save information displayed");
  w.add(Kind::Button, CANCEL, "Cancel", {272, 218, 54, 14}).flags(CF_CANCEL).tip("Cancel any changes and exit screen");
  // Ctrl with OEM_3 on these five fields raises an alert key, which the loop maps to recalling
  // that field from lastSavedEvent.
  for (int id : {PDF_NAME, CRC, DATE, DESCRIPTION, USER}) w.control(id).alertKey(KEY_CTRL | KEY_OEM_3);
  w.open();
  w.setTitle(request == 1 ? "Add Event Entry" : request == 2 ? "Report/Event Log Entry" : "View Record");
  // The company name and registration number are read once here and are not refreshed while the
  // form is open.
  readCompany();
  companyName = A_COM.NAME.clip();
  regNo = A_COM.REGNO.clip();

  // Gathers the facts about the attachment, and eventFormState decides the message, the view
  // button's text and state, the download button and print. It runs at opening and after each
  // download.
  auto settle = [&] {
    path = events::attachedFilePath(EVE.PDF_FILENAME.view());
    events::AttachedFileFacts facts;
    facts.nameSet = !EVE.PDF_FILENAME.blank();
    facts.exists = fileThere(path);
    facts.checksumDiffers = differs;
    facts.archived = EVE.ARCHIVEFLAG == 1;
    facts.documentUrl = !EVE.XMLDOCUMENTURL.blank();
    facts.chargedDocument = !EVE.XMLDOCREQUESTKEY.blank();
    facts.insert = request == 1;
    events::EventFormState s = events::eventFormState(facts);
    message = s.message;
    w.enable(VIEW_REPORT, s.viewEnabled);
    // The file name can still be reached when nothing is attached yet, even though viewing is off.
    w.enable(PDF_NAME, s.viewEnabled || !facts.nameSet);
    w.setText(VIEW_REPORT, s.viewText);
    w.hide(DOWNLOAD, !s.showDownload);
    w.enable(PRINT_ENTRY, s.printEntryEnabled);
  };
  // Runs at opening and after every event. A manual entry hides the PDF group and unlocks the date
  // and description. OK follows the save right.
  auto eachPass = [&] {
    bool manual = request == 1 || EVE.MANUALLYENTERED == 1;
    if (manual) EVE.MANUALLYENTERED = 1;
    w.hide(PDF_GROUP, manual);
    w.readOnly(DATE, !manual);
    w.readOnly(DESCRIPTION, !manual);
    manualText = manual ? "Manually Entered Entry" : "";
    w.enable(OK, (rights & 2) != 0);
    w.display();
  };
  settle();
  eachPass();

  bool saved = false;
  // For an add, put writes over the record already added on opening. A duplicate key gets its own
  // message.
  auto save = [&]() -> bool {
    if (request == 1) {
      if (EVENTS.put() != 0) {
        if (EVENTS.errorCode() == rt::kDuplicateKey)
          rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                      "Creates Duplicate", rt::Icon::Exclamation);
        else
          rt::message("An error was experienced during the update of record.  Error: " + EVENTS.errorText() + ".",
                      "Record Insert Error", rt::Icon::Exclamation);
        return false;
      }
      lastSavedEvent = EVE;
      return true;
    }
    // An unchanged record is reported as saved without any write.
    if (sameEvent(EVE, copy)) return true;
    for (;;) {
      unsigned char r;
      {
        WaitCursor wait(&w);
        // The wait cursor is shown only while RIUpdate_Events runs.
        r = RIUpdate_Events(1);
      }
      if (r == 0) {
        lastSavedEvent = EVE;
        return true;
      }
      // A result of 2 makes the current buffer the new baseline and redisplays it. The form stays
      // open so the user can look again and press OK.
      if (r == 2) {
        copy = EVE;
        w.display();
        return false;
      }
      if (rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                      "Record Update Error", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_YES) != rt::BUTTON_YES) {
        // Param 1 marks the close as final. The close handler only intercepts closes whose param
        // is not 1, so this skips the cancel question.
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
        return false;
      }
    }
  };

  auto download = [&] {
    std::string url = EVE.XMLDOCUMENTURL.clip();
    // Only an address of the registry's host with a plain image name is fetched.
    efiling::DocumentAddress a;
    // An empty address, no local path, or an address that splitDocumentAddress rejects all end
    // here with the address shown.
    if (url.empty() || !path || !efiling::splitDocumentAddress(url, a)) {
      rt::message("Cannot download document from: " + url, "Problem downloading document", rt::Icon::Exclamation);
      return;
    }
    while (GETFTPFILE(a.host, "anonymous", ftpAnonymousPassword(), a.path, *path) == 99) {
    }
    // A fetch that produced no file stores 0, which the checksum entry shows as blank.
    uint32_t crc = fileThere(path) ? static_cast<uint32_t>(GETFILECRC(*path)) : 0;
    // The checksum goes straight into the stored event, over what another
    // station may have written meanwhile; the form keeps its own edits.
    EVENTS_RECORD form = EVE;
    EVENTS.clear();
    EVE.EVENTID = form.EVENTID;
    if (EVENTS.get(EVE.BYEVENTID) == 0) {
      EVE.CRC32 = crc;
      if (EVENTS.put() != 0)
        rt::message("The checksum of the document could not be stored: " + EVENTS.errorText(), "Events",
                    rt::Icon::Exclamation);
    }
    // The form's own edits come back. The CRC is set in both the buffer and the copy, so the new
    // checksum alone does not count as an unsaved change.
    EVE = form;
    EVE.CRC32 = crc;
    copy.CRC32 = crc;
    // The stored checksum now comes from the file just fetched.
    differs = false;
    settle();
  };

  for (;;) {
    rt::Event e = w.accept();
    // accept returns EVENT_NONE once the window has closed, which ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(kUpdateEventAccessKey, kUpdateEventRights);
    } else if (e.code == rt::EVENT_ALERTKEY && request != 6) {
      switch (e.control) {  // Ctrl+': the field from the event last saved
        case PDF_NAME: EVE.PDF_FILENAME = lastSavedEvent.PDF_FILENAME; break;
        case CRC: EVE.CRC32 = lastSavedEvent.CRC32; break;
        case DATE: EVE.DATE = lastSavedEvent.DATE; break;
        case DESCRIPTION: EVE.DESCRIPTION = lastSavedEvent.DESCRIPTION; break;
        case USER: EVE.USER = lastSavedEvent.USER; break;
      }
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case VIEW_REPORT:
          // Without a resolvable path the button does nothing.
          if (!path) break;
          // These hand-over globals carry the event's details into PDF_PRINTOPTIONS.
          PDF_DATE = EVE.DATE;
          PDF_TIME = EVE.TIME;
          PDF_FILEDESCRIPTION = EVE.PDF_FILENAME.view();
          tq::PDF_FILENAME = *path;
          PDF_EMAILSUBJECT = EVE.DESCRIPTION.view();
          PDF_LONGDESCRIPTION = EVE.NOTE.view();
          PDF_PRINTOPTIONS(0, 0, 0, {}, 1, 2);
          break;
        case PRINT_ENTRY:
          ARLONGCONAME = fullName();
          COMP_NAME = fullName();
          // The print procedure receives the event identifier as text, with the company name set
          // just before in both globals.
          startProcedure(proc::PRINTEVENT_SINGLE, "", std::to_string(EVE.EVENTID), {}, 25000);
          break;
        case DOWNLOAD:
          download();
          break;
        case OK:
          // Checked again here, although eachPass already disables OK without the save right.
          if (request == 6 || !(rights & 2)) break;
          if (save()) {
            saved = true;
            GLOBALRESPONSE = 1;
            w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
          }
          break;
        case CANCEL:
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    } else if (e.code == rt::EVENT_CLOSEWINDOW && e.param != 1) {
      // A close not posted with param 1 is held open. Only an add or change with edits asks for
      // confirmation; otherwise the close is reposted as final.
      w.keepOpen();
      if ((request == 1 || request == 2) && !sameEvent(EVE, copy) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
        continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    }
    eachPass();
  }
  // copy.EVENTID still holds the identifier given on opening. The record is read back by that key,
  // so edits left in the buffer do not matter.
  if (request == 1 && !saved) {
    EVENTS.clear();
    EVE.EVENTID = copy.EVENTID;
    if (EVENTS.get(EVE.BYEVENTID) == 0) EVENTS.deleteRecord();
  }
}

namespace {
// Registers the form under the name "UpdateEvent" so it can be started by name. The thread
// parameters are ignored.
ProcedureRegistration updateEventRegistration("UpdateEvent", [](const rt::ThreadParameters&) { UpdateEvent(); });
}  // namespace

}  // namespace tq
