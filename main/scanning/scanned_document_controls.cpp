// The declaration of the scanned-document form: the record's fields, the
// scanner and its checks, the scan buttons and the status line.
#include "main/scanning/scanned_document_controls.h"

#include "runtime/ui/binding.h"

namespace tq::scanning {

namespace {

using namespace rt::ui;

// The date, type and both descriptions bind straight to the `DOC` record's fields. The date goes
// through the picture "@d06b". The date and the short description carry `CF_REQUIRED`.
void declareRecord(Window& w, ScannedDocumentForm& f) {
  w.add(Kind::Prompt, SD_DATE_PROMPT, "Date:", {8, 8, 70, 10});
  bindPicture(w.add(Kind::Entry, SD_DATE, "", {80, 8, 60, 10}).flags(CF_REQUIRED)
                  .tip("The date will default to today's date but may be amended as required"),
              DOC.DATE, "@d06b");
  w.add(Kind::Prompt, SD_TYPE_PROMPT, "Document Type:", {8, 22, 70, 10});
  // The drop list offers `f.types`, so that list must be filled before this declaration.
  bind(w.add(Kind::DropList, SD_TYPE, "", {80, 22, 100, 10}).choices(f.types), DOC.DOCUMENTTYPE);
  w.add(Kind::Prompt, SD_SHORT_PROMPT, "Short Description:", {8, 36, 70, 10});
  bind(w.add(Kind::Entry, SD_SHORT, "", {80, 36, 200, 10}).flags(CF_REQUIRED)
           .tip("Eneter a short description of the scanned document"),
       DOC.DESCRIPTION_SHORT);
  w.add(Kind::Prompt, SD_OPTIONAL_PROMPT, "Optional:", {8, 150, 70, 10});
  w.add(Kind::Prompt, SD_COMMENTS_PROMPT, "Comments:", {8, 160, 70, 10});
  // The comments box starts at the height of the "Optional:" prompt and runs beside both prompts.
  bind(w.add(Kind::Text, SD_COMMENTS, "", {80, 150, 200, 40})
           .tip("Enter here optional comments describing the scanned document"),
       DOC.DESCRIPTION_LONG);
}

void declareScanner(Window& w, ScannedDocumentForm& f) {
  // The scanner line shows `f.scannerName` through `use`, so a change to that string appears at
  // the next display.
  w.add(Kind::String, SD_SCANNER, "", {8, 54, 220, 10}).use(f.scannerName);
  // These four checks bind into `f.settings`, the fields that `scanRequest` turns into the source
  // and the page handling, and that `writeFeederChecks` stores.
  bind(w.add(Kind::Check, SD_ASK_MORE, "Prompt to scan more pages", {8, 66, 130, 10})
           .tip("Pop up message to ask if you wish to scan\nmore pages (flatbed scanners only)"),
       f.settings.askMorePages);
  bind(w.add(Kind::Check, SD_FEEDER, "Always Use Sheet Feeder", {8, 78, 130, 10}), f.settings.sheetFeeder);
  bind(w.add(Kind::Check, SD_DUPLEX, "Duplex (2-sided) Scanning", {8, 90, 130, 10}), f.settings.duplex);
  bind(w.add(Kind::Check, SD_AUTO_FEEDER, "Auto-detect Pages in Sheet Feeder", {8, 102, 150, 10}),
       f.settings.autoSheetFeeder);
  // "Next Page at Beginning" binds to `f.atFrontCheck`, outside the settings, so
  // `writeFeederChecks` does not store it.
  bind(w.add(Kind::Check, SD_AT_FRONT, "Next Page at Beginning", {160, 66, 120, 10}), f.atFrontCheck);
}

// No action is attached here; each button is only its id, text and place. The status line shows
// `f.scanMessage` through `use`.
void declareButtons(Window& w, ScannedDocumentForm& f) {
  w.add(Kind::Button, SD_NEW_SCAN, "New Scan", {160, 80, 60, 14}).tip("New scan - The Scan will REPLACE any existing scan");
  w.add(Kind::Button, SD_SCAN_MORE, "Scan More Pages", {224, 80, 60, 14})
      .tip("Scans more pages - The Scan will APPEND any new pages scanned to the existing scan");
  w.add(Kind::Button, SD_DELETE_PAGE, "Delete Page", {160, 96, 60, 14});
  w.add(Kind::Button, SD_IMPORT, "Import PDF File", {224, 96, 60, 14})
      .tip("Import an existing PDF file\nTHE imported file will REPLACE any existing scan");
  w.add(Kind::Button, SD_VIEW, "View/Print", {160, 112, 60, 14}).tip("Open the current PDF document in your default PDF viewer");
  w.add(Kind::Button, SD_EMAIL, "Email", {224, 112, 60, 14});
  w.add(Kind::Button, SD_MORE_OPTIONS, "More Options", {160, 128, 60, 14})
      .tip("Set options such as resolution, paper size, colour etc.");
  w.add(Kind::Button, SD_SELECT_SCANNER, "Scanner", {224, 128, 60, 14}).tip("Select a different scanner");
  w.add(Kind::String, SD_MESSAGE, "", {8, 118, 140, 10}).use(f.scanMessage);
  // Save is the default button and Cancel the cancel button of the window.
  w.add(Kind::Button, SD_SAVE, "Save", {170, 196, 54, 14}).flags(CF_DEFAULT).tip("Click to Save details");
  w.add(Kind::Button, SD_CANCEL, "Cancel", {230, 196, 54, 14}).flags(CF_CANCEL).tip("Click to Cancel - without saving");
}

}  // namespace

// Sets the window's place and declares its controls in three groups. The window is not opened
// here.
void declareScannedDocument(Window& w, ScannedDocumentForm& f) {
  w.at({0, 0, 292, 216}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  declareRecord(w, f);
  declareScanner(w, f);
  declareButtons(w, f);
}

}  // namespace tq::scanning
