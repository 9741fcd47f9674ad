/*
 * Runs one scanned-document row as an insert, change, delete or view. `ScannedDocument` reads the
 * request and rights, prepares the working files, snapshots the row into f.copy and, for an
 * insert, numbers and adds it with `prime`. It then either deletes the row or runs the window. The
 * window loop hands buttons to `command` and toolbar moves to `moveTaken`, and it recomputes Save
 * after every event. A row added by `prime` is removed again when the form ends unsaved.
 */
#include "main/scanning/scanned_document_window.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "functions/mail/EMAIL_PDF.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/scanning/acquire_scan.h"
#include "main/scanning/scan_options_window.h"
#include "main/scanning/scanned_document_files.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::scanning {

namespace fs = std::filesystem;

namespace {

// The rights bits follow the order of "Access|Save": `ScannedDocument` tests bit 1 as Access, and
// the code tests 2 (kSaveRight) as Save.
constexpr const char* kAccessKey = "Scanned Document";
constexpr uint32_t kSaveRight = 2;

int64_t documentNumber() { return rt::Decimal(DOC.DOCUMENTNUMBER).toInt64(); }

// Covers only the editable fields and the company; the document number is not compared.
bool sameRecord(const DOCUMENT_RECORD& a, const DOCUMENT_RECORD& b) {
  return a.DATE == b.DATE && a.DOCUMENTTYPE == b.DOCUMENTTYPE.view() && a.DESCRIPTION_SHORT == b.DESCRIPTION_SHORT.view() &&
         a.DESCRIPTION_LONG.str() == b.DESCRIPTION_LONG.str() && a.CONAME == b.CONAME.view();
}

// A new row under the next number: three tries, then "Auto Increment Error" with Retry.
bool prime() {
  // The highest number is found by going to the end of the key and back one row, and the next
  // number is one more. held restores the buffer, which that positioning overwrote. Three failed
  // adds ask for Retry, which starts three fresh tries.
  DOCUMENT.clear();
  DOC.CONAME = COMP_NAME.view();
  DOC.DATE = rt::today();
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const DOCUMENT_RECORD held = DOC;
      int64_t next = 1;
      int rc = DOCUMENT.setEnd(DOC.DOCUMENTNUMBER_KEY);
      // For example, with 41 as the highest number the add uses 42. If that add fails, the next
      // try reads the end again before choosing.
      if (rc == 0) rc = DOCUMENT.previous();
      if (rc == 0) {
        next = documentNumber() + 1;
      } else if (DOCUMENT.errorCode() != rt::kRecordNotAvailable) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Document");
        return false;
      }
      DOC = held;
      DOC.DOCUMENTNUMBER = rt::Decimal(static_cast<long long>(next));
      if (DOCUMENT.add() == 0) return true;
    }
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + DOCUMENT.errorText(),
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_RETRY) != rt::BUTTON_RETRY)
      return false;
  }
}

// A declined confirmation leaves response at its default of 2. The deleted flag makes
// `ScannedDocument` remove the stored PDF after the row has gone.
void deleteRequest(ScannedDocumentForm& f) {
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (RIDelete_Document() == 0) {
      f.response = 1;
      f.deleted = true;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// Fills the type choices in name order. A blank type takes the first name, and no types at all
// blank the row's type.
void loadTypes(ScannedDocumentForm& f) {
  f.types.clear();
  DOCTYPE.clear();
  for (DOCTYPE.set(DOCTYP.NAMEKEY); DOCTYPE.next() == 0;) f.types.push_back(DOCTYP.NAME.clip());
  if (f.types.empty()) DOC.DOCUMENTTYPE = "";
  else if (DOC.DOCUMENTTYPE.blank()) DOC.DOCUMENTTYPE = f.types.front();
}

// Mails the working copy, not the stored PDF, so unsaved pages are included. The `PDF_` globals
// carry the details to `EMAIL_PDF` on its own thread.
void email(ScannedDocumentForm& f) {
  PDF_FILEDESCRIPTION = "Scanned_document.pdf";
  PDF_FILENAME = f.files.working;
  PDF_EMAILSUBJECT = "Scanned Document Attached";
  PDF_COEMAIL = "";
  rt::start([](const rt::ThreadParameters& p) { EMAIL_PDF(p); }, {}, {}, {}, 25000);
}

// For an insert, `prime` has already added the row, so saving is a put. For a change, an unchanged
// row skips the write. A `RIUpdate_Document` result of 0 saves, and 2 returns false without
// asking. Any other result asks to retry: No closes the form unsaved with param 1, and any answer
// other than Yes stops.
bool saveRow(ScannedDocumentForm& f, rt::ui::Window& w) {
  if (f.request == 1) {
    if (DOCUMENT.put() == 0) return true;
    if (DOCUMENT.errorCode() == rt::kDuplicateKey)
      rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                  rt::Icon::Exclamation);
    else
      rt::message("An error was experienced during the update of record.  Error: " + DOCUMENT.errorText() + ".",
                  "Record Insert Error", rt::Icon::Exclamation);
    w.select(SD_DATE);
    return false;
  }
  if (sameRecord(DOC, f.copy)) return true;
  for (;;) {
    unsigned char r;
    {
      rt::ui::WaitCursor wait(&w);
      r = RIUpdate_Document(1);
    }
    if (r == 0) return true;
    if (r == 2) return false;
    unsigned answer = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (answer == rt::BUTTON_NO) {
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      return false;
    }
    if (answer != rt::BUTTON_YES) return false;
  }
}

void save(ScannedDocumentForm& f, rt::ui::Window& w) {
  // The PDF is stored before the row is written, so a file failure leaves the row unsaved. A row
  // write that fails after a successful store leaves the stored PDF already replaced.
  if (f.request == 6 || !(f.rights & kSaveRight)) return;
  if (DOC.DATE == 0 || DOC.DESCRIPTION_SHORT.blank()) {
    REQUIREDFIELDSMESSAGE();
    return;
  }
  rt::TableUse companies(COMPANY);
  // Builds the title from the company name, registration and type, for example "Name (R1)
  // Invoice".
  std::string title = COM.NAME.clip() + " (" + COM.REGNO.clip() + ") " + DOC.DOCUMENTTYPE.clip();
  if (!storeWorkingCopy(f, title, DOC.DESCRIPTION_SHORT.clip(), "Scanned by " + GLO::PRODUCTNAME.clip(),
                        rt::clip(DOC.DESCRIPTION_LONG.view())))
    return;
  if (!saveRow(f, w)) return;
  f.response = 1;
  w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
}

// A close without saving: asked when something was changed.
void closeAsked(ScannedDocumentForm& f, rt::ui::Window& w, const rt::Event& e) {
  // A close posted with param 1, or one after a successful save, passes unasked. Only inserts and
  // changes with edits ask. keepOpen holds this close: Yes saves, No posts a param-1 close, and
  // Cancel returns to the date.
  if (e.param == 1 || f.response == 1) return;
  if ((f.request == 1 || f.request == 2) && !sameRecord(DOC, f.copy)) {
    w.keepOpen();
    unsigned answer = rt::message("Do you want to save the changes to this record?", "Update Cancelled",
                                  rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_NO);
    if (answer == rt::BUTTON_YES) save(f, w);
    else if (answer == rt::BUTTON_NO) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    else w.select(SD_DATE);
  }
}

void feederRule(ScannedDocumentForm& f, rt::ui::Window& w) { w.enable(SD_FEEDER, f.settings.autoSheetFeeder == 0); }

void command(ScannedDocumentForm& f, rt::ui::Window& w, int control) {
  switch (control) {
    case SD_NEW_SCAN: scan(f, w, false); break;
    case SD_SCAN_MORE: scan(f, w, true); break;
    case SD_IMPORT: importPdf(f, w); break;
    case SD_DELETE_PAGE: deletePage(f, w); break;
    case SD_VIEW: ShellOpenFile(0, f.files.working, 0); break;
    case SD_EMAIL: email(f); break;
    case SD_SELECT_SCANNER:
      SelectScanner();
      f.scannerName = scannerName();
      break;
    case SD_MORE_OPTIONS:
      ScanOptions(f.settings);
      f.scannerName = scannerName();
      break;
    case SD_AUTO_FEEDER: feederRule(f, w); break;
    case SD_SAVE: save(f, w); break;
    case SD_CANCEL:
      f.response = 2;
      w.post(rt::EVENT_CLOSEWINDOW);
      break;
    default: break;
  }
}

// A move of the frame's toolbar, when the list that opened the form offered
// them: saved as by Save (a form that cannot save only closes), the form
// closes with the move for its list; a form that stays open drops it.
bool moveTaken(ScannedDocumentForm& f, rt::ui::Window& w, const rt::Event& e) {
  // Presses that are not record moves go to the toolbar's own handling. A form that cannot save
  // closes with param 1. Otherwise Save runs, and if it did not set response 1, `VCRREQUEST` is
  // cleared and the form stays open.
  if (!f.movesOffered || !common::takeRecordMove(w, e)) return common::toolbarPress(w, e);
  if (f.request == 6 || !(f.rights & kSaveRight)) {
    w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    return true;
  }
  save(f, w);
  if (f.response != 1) VCRREQUEST = 0;
  return true;
}

// For a change, the old working files are cleared, the stored PDF is copied into scan, and waiting
// makes `pickUp` build the working copy. For other requests, waiting and ready are false, so
// `pickUp` does nothing. An insert then starts with all four working files removed.
void prepareFiles(ScannedDocumentForm& f) {
  std::string error;
  if (f.request == 2) {
    removeIfThere(f.files.working, error);
    removeIfThere(f.files.scan, error);
    std::error_code ec;
    if (fs::exists(f.stored, ec) && !copyOver(f.stored, f.files.scan, error))
      rt::message("The stored document could not be opened:||" + error, "File Error", rt::Icon::Exclamation);
    f.waiting = true;
  }
  pickUp(f, nullptr);
  if (f.request == 1)
    for (const std::string& p : {f.files.working, f.files.scan, f.files.temp1, f.files.temp2}) removeIfThere(p, error);
}

void run(ScannedDocumentForm& f) {
  rt::ui::Window w("Update the Document File", "ScannedDocument");
  declareScannedDocument(w, f);
  w.open();
  w.setTitle(f.request == 1 ? "New Document" : f.request == 2 ? "Edit Document Content" : "View Record");
  f.scannerName = scannerName();
  feederRule(f, w);
  if (f.request == 6)
    for (int id : {SD_DATE, SD_TYPE, SD_SHORT, SD_COMMENTS}) w.readOnly(id);
  pickUp(f, &w);
  if (f.movesOffered) common::enableRecordMoves(w);
  w.select(SD_DATE);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (moveTaken(f, w, e)) continue;
    if (e.code == rt::EVENT_ACCEPTED) command(f, w, e.control);
    if (e.code == rt::EVENT_CLOSEWINDOW) closeAsked(f, w, e);
    w.enable(SD_SAVE, !DOC.DESCRIPTION_SHORT.blank() && DOC.DATE != 0 && !DOC.CONAME.blank() && (f.rights & kSaveRight) &&
                          f.request != 6);
  }
}

}  // namespace

// GLOBALREQUEST is taken and cleared at once. For a non-insert, the stored path comes from the
// row's number; an insert sets it after `prime` numbers the row. Afterwards, an unsaved insert
// looks its row up by number and deletes it, and held keeps the buffer the caller sees.
void ScannedDocument() {
  ScannedDocumentForm f(GLO::TEMPFOLDER.str());
  f.request = GLOBALREQUEST;
  f.movesOffered = common::takeRecordMovesOffer();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights(kAccessKey, "Access|Save");
  if (!(f.rights & 1)) {
    showAccessRestricted(kAccessKey);
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse companies(COMPANY), types(DOCTYPE), documents(DOCUMENT);
  DATAFOLDER = rt::currentFolder();
  f.settings = readScanSettings();
  if (f.request != 1) f.stored = storedPdfPath(DATAFOLDER.clip(), documentNumber());
  prepareFiles(f);
  RISnap_Document();
  f.copy = DOC;
  if (f.request == 1) {
    if (!prime()) {
      GLOBALRESPONSE = 2;
      return;
    }
    f.copy = DOC;
    f.stored = storedPdfPath(DATAFOLDER.clip(), documentNumber());
  }
  if (f.request == 3) {
    deleteRequest(f);
  } else {
    loadTypes(f);
    f.copy.DOCUMENTTYPE = DOC.DOCUMENTTYPE;  // the type put in by the list is no change of the user's
    run(f);
  }
  if (f.request == 1 && f.response != 1) {
    const DOCUMENT_RECORD held = DOC;
    DOC.DOCUMENTNUMBER = f.copy.DOCUMENTNUMBER;
    if (DOCUMENT.get(DOC.DOCUMENTNUMBER_KEY) == 0) DOCUMENT.deleteRecord();
    DOC = held;
  }
  DATAFOLDER = rt::currentFolder();
  std::string error;
  if (f.deleted && !removeIfThere(f.stored, error))
    rt::message(error, "File Error", rt::Icon::Exclamation);
  if (f.request != 3) writeFeederChecks(f.settings);
  GLOBALRESPONSE = f.response;
}

namespace {
ProcedureRegistration registerScannedDocument(proc::ScannedDocument, [](const rt::ThreadParameters&) { ScannedDocument(); });
}  // namespace

}  // namespace tq::scanning
