/*
 * Shows the modal options window for the report PDF named in the PDF hand-over globals and acts on
 * its buttons until the window closes. Print and View hand the file to URLHANDLER, Email starts
 * EMAIL_PDF through rt::start, and Watermark rewrites the file in place. Close runs the finishing
 * step: it copies the PDF to the data folder's Reports folder when Save is ticked, and adds
 * events-log entries that carry the kept name, one per queued ADDEVENTQ row or one for the
 * company. The subscription defaults, `defaultNoSave` and `saveOption` decide which boxes start
 * ticked and which can change.
 */
#include "functions/pdf/PDF_PRINTOPTIONS.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "functions/events/ADDEVENT.h"
#include "functions/mail/EMAIL_PDF.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/URLHANDLER.h"
#include "functions/pdf/PDF_WATERMARK_PASSWORD.h"
#include "functions/pdf/keep_copy.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq {
void PDF_PRINTOPTIONS(int32_t companyId, int32_t personId, int32_t directorId, std::string_view memberCompanyId,
                      uint8_t defaultNoSave, uint8_t saveOption) {
  // GLOBALRESPONSE is set to 2 on entry as well as at the end, so the early return for a missing
  // file also answers 2.
  GLOBALRESPONSE = 2;
  std::string pdf = PDF_FILENAME.clip();
  std::error_code ec;
  // A missing or non-regular file ends here with SAVECERTLOG cleared, before anything is kept or
  // logged.
  if (pdf.empty() || !std::filesystem::is_regular_file(pdf, ec)) {
    GLO::SAVECERTLOG = 0;
    rt::message("The report file " + (pdf.empty() ? std::string("(no name)") : pdf) +
                    " could not be found.||The report cannot be printed, viewed, e-mailed or saved.",
                "Report", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  // The long description becomes the editable note and is cleared from the hand-over. `reference`
  // stays blank and is passed to ADDEVENT as it is.
  std::string note = PDF_LONGDESCRIPTION.clip(), reference, member = rt::clip(memberCompanyId);
  PDF_LONGDESCRIPTION.clear();

  rt::TableUse company(COMPANY);
  rt::TableUse subscription(SUBSCRIPTION);
  // Reads the first subscription row. When there is none, the buffer is cleared, so both practice
  // defaults count as off.
  SUBSCRIPTION.set();
  if (SUBSCRIPTION.next() != 0) SUBSCRIPTION.clear();
  int createEvent = SUB.DEFAULT_CREATEEVENTS ? 1 : 0, saveReport = SUB.DEFAULT_SAVEREPORTS ? 1 : 0;
  if (defaultNoSave) createEvent = saveReport = 0;
  if (companyId != 0) {
    COMPANY.clear();
    COM.COMPANYID = companyId;
    // When the company is found, the e-mail subject gains " for " plus the company's
    // correspondence address field or, if that is blank, its name. This subject is also the window
    // title and the event subject, so "Annual Return" becomes "Annual Return for <name>".
    if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
      std::string longName = rt::clip(COM.CORRESPADDRESS.view());
      PDF_EMAILSUBJECT = PDF_EMAILSUBJECT.clip() + " for " + (longName.empty() ? COM.NAME.clip() : longName);
    }
  }

  using namespace rt::ui;
  Window w("Report", "PDF_PrintOptions");
  w.at({0, 0, 260, 190}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, PRINTOPTIONS_SHEET, "", {4, 4, 252, 160});
  w.add(Kind::Tab, PRINTOPTIONS_TAB, "Tab 1").parent(PRINTOPTIONS_SHEET);
  w.add(Kind::Group, PRINTOPTIONS_OPTIONSGROUP, "", {8, 36, 244, 26}).parent(PRINTOPTIONS_TAB);
  w.add(Kind::Check, PRINTOPTIONS_CREATEEVENT, "Create an Event Log entry", {12, 38, 120, 10}).use(createEvent)
      .parent(PRINTOPTIONS_TAB);
  w.add(Kind::Check, PRINTOPTIONS_SAVEREPORT, "Save this report", {12, 50, 120, 10}).use(saveReport)
      .tip("Saves the report PDF file for future retrieval").parent(PRINTOPTIONS_TAB);
  w.add(Kind::String, PRINTOPTIONS_STRING2, "Your report has been created", {12, 22, 200, 10}).parent(PRINTOPTIONS_TAB);
  w.add(Kind::Group, PRINTOPTIONS_SAVEGROUP, "Events Log Notes", {8, 66, 244, 94}).parent(PRINTOPTIONS_TAB);
  w.add(Kind::Text, PRINTOPTIONS_NOTE, "", {12, 76, 236, 80}).use(note).parent(PRINTOPTIONS_TAB);
  w.add(Kind::Button, PRINTOPTIONS_PRINT, "Print", {4, 170, 46, 14}).tip("Print the report using your default PDF viewer.");
  w.add(Kind::Button, PRINTOPTIONS_VIEW, "View", {54, 170, 46, 14})
      .tip("Open the report in your default PDF viewer where\nit can be previewed and printed.");
  w.add(Kind::Button, PRINTOPTIONS_EMAIL, "Email as PDF", {104, 170, 50, 14})
      .tip("Send the report as a PDF attachment to your default\nemail software ready for you to email.");
  w.add(Kind::Button, PRINTOPTIONS_WATERMARK, "Watermark && Password", {158, 170, 60, 14});
  w.add(Kind::Button, PRINTOPTIONS_CLOSE, "Close", {222, 170, 34, 14}).flags(CF_CANCEL);

  // Keeps the two boxes consistent. A fixed `saveOption` forces both values (1 ticks both, 2
  // clears both) and locks them. Otherwise saving is offered only while an event is being created,
  // and each pass with the event box ticked restores the practice default for saving unless
  // `defaultNoSave` is set.
  auto rules = [&] {
    if (saveOption == 2 || saveOption == 1) {
      createEvent = saveReport = saveOption == 1 ? 1 : 0;
      w.disable(PRINTOPTIONS_CREATEEVENT);
      w.disable(PRINTOPTIONS_SAVEREPORT);
    } else if (createEvent) {
      w.enable(PRINTOPTIONS_SAVEREPORT);
      if (!defaultNoSave) saveReport = SUB.DEFAULT_SAVEREPORTS ? 1 : 0;
    } else {
      saveReport = 0;
      w.disable(PRINTOPTIONS_SAVEREPORT);
    }
    w.display();
  };
  // Hands the current PDF to URLHANDLER; 1 asks for printing and 0 for viewing.
  auto shell = [&](uint8_t print) {
    URLHANDLER(0, PDF_FILENAME.clip(), print);
  };
  auto finish = [&] {
    std::string keptName = PDF_FILEDESCRIPTION.clip();
    if (saveReport) {
      std::string error;
      std::string target = ADDSLASH(GLO::DATAPATH.clip()) + "Reports/" + keptName;
      if (!keepCopy(PDF_FILENAME.clip(), target, error)) {
        rt::message("The report could not be saved as " + target + "||" + error +
                        "||The Events Log entry is recorded without the report.",
                    "Save this report", rt::Icon::Exclamation, rt::BUTTON_OK);
      }
    } else {
      // When the report is not saved, both the hand-over description and the name passed to the
      // events log are blanked.
      PDF_FILEDESCRIPTION.clear();
      keptName.clear();
    }
    if (createEvent) {
      std::string subject = PDF_EMAILSUBJECT.clip();
      // Each queued ADDEVENTQ row gets its own entry under its own company, with the note appended
      // to the row's description after a blank line, and the queue is then freed. With nothing
      // queued, one entry is made for `companyId`.
      if (ADDEVENTQ.records() > 0) {
        for (size_t i = 1; i <= ADDEVENTQ.records(); ++i) {
          ADDEVENTQ.get(i);
          ADDEVENT(ADDEVENTQ.COMPANYID, personId, directorId, member, subject, keptName, reference,
                   ADDEVENTQ.LONGDESCRIPTION.clip() + "\r\n\r\n" + rt::clip(note));
        }
        ADDEVENTQ.free();
      } else {
        ADDEVENT(companyId, personId, directorId, member, subject, keptName, reference, rt::clip(note));
      }
    }
  };

  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE means the window has closed, which ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) {
      // The title, the first rules() pass and the initial focus wait until the window is open.
      w.setTitle("Report: " + PDF_EMAILSUBJECT.clip());
      rules();
      w.select(PRINTOPTIONS_CREATEEVENT);
    }
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      // Only the event box needs rules(); ticking Save changes saveReport directly through its
      // use() binding.
      case PRINTOPTIONS_CREATEEVENT: rules(); break;
      case PRINTOPTIONS_PRINT: shell(1); break;
      case PRINTOPTIONS_VIEW: shell(0); break;
      case PRINTOPTIONS_EMAIL: rt::start(EMAIL_PDF, {}, {}, {}, 25000); break;
      case PRINTOPTIONS_WATERMARK: PDF_WATERMARK_PASSWORD(); break;
      case PRINTOPTIONS_CLOSE:
        // finish runs before the close is posted, so the copy and the events are made while the
        // window is still up.
        finish();
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
  // SAVECERTLOG reports the final state of the event box to the caller.
  GLO::SAVECERTLOG = createEvent ? 1 : 0;
  GLOBALRESPONSE = 2;
}

}  // namespace tq
