// The company form's buttons and menu items: each sets the hand-over globals
// and calls or starts the window or report of the company on screen.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/net/desktop_services.h"
#include "functions/paths/company_pdf_copies.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/satellites.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/data_folder.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

// Stack size handed to each procedure started on its own thread from this form.
constexpr std::size_t kStack = 25000;

// Path of the stored PDF of the given kind for this company's registration number, under the data
// folder.
std::string pdfDoc(CompanyPdf which) { return companyPdfCopy(rt::dataFolder(), COM.REGNO.view(), which); }

// Needs bit 8 of the form's rights and a Yes, which is not the default button. The linked event
// row and its PDF go first, then the certificate log row. If the event is not found, the log row
// is still deleted.
void deleteCertLogRow(CompanyForm& f) {
  if (!(f.rights & 8)) return;
  if (rt::message("Deleting this Share Certificate Log Entry will also delete|the related Report/Event Log entry and "
                  "the saved PDF share certicate.||Are you sure you want to do this?",
                  "WARNING!", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
    return;
  if (!selectListRecord(f, f.certlog)) return;
  EVENTS.clear();
  EVE.EVENTID = CERTLOG.EVENTLOGID;
  if (EVENTS.get(EVE.BYEVENTID) == 0) {
    if (!EVE.PDF_FILENAME.blank()) {
      // A failed file removal is kept in ec and ignored, so the rows are deleted anyway.
      std::error_code ec;
      std::filesystem::remove(rt::joinPath(rt::joinPath(GLO::DATAPATH.clip(), "Reports"), EVE.PDF_FILENAME.clip()), ec);
    }
    EVENTS.deleteRecord();
  }
  CERTLOG.deleteRecord();
  refreshWindow(f, true);
}

// The log opens only when the presenter's e-filing method is "XM". Either way the company is read
// again by its id afterwards, and the presenter, long name and log title are refreshed.
void eFilingLog(CompanyForm& f) {
  if (!askSaveFirst(f, "You must save the changes you have made to this Company before proceeding.||Do you want to "
                       "save changes now?"))
    return;
  int32_t id = COM.COMPANYID;
  if (PRE.EFILEMETHOD.clip() == "XM") {
    callProcedure(proc::EF_ViewEFLog, std::to_string(id), "1");
  } else {
    rt::message("The presenter for this company does not have eFiling enabled.", "eFiling Not Available",
                rt::Icon::Exclamation);
  }
  COMPANY.clear();
  COM.COMPANYID = id;
  COMPANY.get(COM.COMPANYIDKEY);
  COID = std::to_string(id);
  readPresenter();
  ARLONGCONAME = fullName();
  refreshEFilingLogTitle(f);
  afterCalledWindow(f);
}

// The e-filing windows read the code and its registered mark from the stored
// company: a code just entered counts once the company is saved, so the form
// offers to save it at once.
void authCodeSaveOffer(CompanyForm& f) {
  // Nothing is offered when neither the code nor its accepted mark differs from the snapshot.
  if (COM.EF_TAG == f.snapshot.EF_TAG && COM.EF_TAG_ACCEPTED == f.snapshot.EF_TAG_ACCEPTED) return;
  askSaveFirst(f, "The Company Authentication Code is used for e-filing only once this Company is saved.||Do you "
                  "want to save changes now?");
}

// The company is read again by id so the file is positioned on it, then the kept copy is restored,
// so edits on screen survive the events window.
void eventsLog(CompanyForm& f) {
  COMPANY_RECORD kept = COM;
  EVENT_COID = COM.COMPANYID;
  COMP_NAME = COM.NAME;
  callProcedure(proc::Events_log);
  COMPANY.clear();
  COM.COMPANYID = kept.COMPANYID;
  COMPANY.get(COM.COMPANYIDKEY);
  COM = kept;
  afterCalledWindow(f);
}

}  // namespace

// Returns false for controls not listed here, so the caller can handle them. Called windows are
// followed by afterCalledWindow. Started procedures run alongside the form, and the form refreshes
// at once.
bool runCommand(CompanyForm& f, int control) {
  rt::ui::Window& w = *f.window;
  switch (control) {
    case OK:
      saveButton(f);
      return true;
    case CANCEL:
      // A new certificate number of 1 or more is copied to N3 before the window closes with
      // response 2.
      if (NEWSHARECERTNO >= 1) COM.N3 = NEWSHARECERTNO;
      f.response = 2;
      w.post(rt::EVENT_CLOSEWINDOW);
      return true;
    case MENU_MEMBER_EMAILS:
      COID = std::to_string(COM.COMPANYID);
      CopyMembersEmails();
      afterCalledWindow(f);
      return true;
    case MENU_DIRECTOR_EMAILS:
      CopyDirectorsEmails();
      afterCalledWindow(f);
      return true;
    case MENU_SHOW_LIST:
    case REPORTSBUTTON:
      formsReportsMenu(f);
      return true;
    case BUTTON_TAG:
      COID = std::to_string(COM.COMPANYID);
      // Passes "1" when the record has unsaved changes, else "0".
      callProcedure(proc::CompanyAuthCode, recordChanged(f) ? "1" : "0");
      w.display(EF_TAG);
      authCodeSaveOffer(f);
      return true;
    case BUTTON30:
      LongCompanyName();
      afterCalledWindow(f);
      // The long-name marker is hidden when the correspondence-address field is blank and shown
      // otherwise.
      w.hide(LONGFLAG, rt::clip(COM.CORRESPADDRESS.view()).empty());
      return true;
    case CERTBUTTON:
      desktop::openWithShell(pdfDoc(CompanyPdf::CertificateOfIncorporation));
      return true;
    case MABUTTON:
      desktop::openWithShell(pdfDoc(CompanyPdf::MemorandumAndArticles));
      return true;
    case A2FBUTTON:
      rt::message("There is an outstanding Consentry request|for an Annual Return for this company.", "Consentry",
                  rt::Icon::Information);
      return true;
    case BUTTON50:
      DatesAndContacts(0);
      afterCalledWindow(f);
      return true;
    case DATESBUTTON:
      // Request 6 opens the dates window in mode 1 and any other request in mode 0.
      DatesAndContacts(f.request == 6 ? 1 : 0);
      afterCalledWindow(f);
      return true;
    case BUTTON52:
      // Resetting chFetched as well means no check result can be recorded until the next fetch.
      COM.DATECHECKED = COM.DATECHECKED_DETAILED = 0;
      COM.CHDATAFLAG = COM.CHDATAFLAG_DETAILED = 0;
      f.chFetched = 0;
      w.display();
      return true;
    case SIGHOLDINGSBUTTON:
      setHandOverGlobals();
      callProcedure(proc::BrowseSignificantHoldings);
      afterCalledWindow(f);
      return true;
    case BUTTON61:
      // This button is taken and does nothing.
      return true;
    case SHAREREORGBUTTON:
      callProcedure(proc::Reorganisation_Wizard);
      buildHoldingColumns(f);
      afterCalledWindow(f);
      return true;
    case BUTTON56:
      setHandOverGlobals();
      startProcedure(proc::AutoShareCertScreen, {}, {}, {}, kStack);
      refreshWindow(f);
      return true;
    case BUTTON55:
      setHandOverGlobals();
      startProcedure(proc::PRINT_SHARECERTLOG_COMPANY, {}, {}, {}, kStack);
      refreshWindow(f);
      return true;
    case EDITLOGBUTTON:
      GLOBALREQUEST = 2;
      callProcedure(proc::UpdateCertlog);
      afterCalledWindow(f);
      return true;
    case DELETECERTLOG:
      deleteCertLogRow(f);
      return true;
    case BUTTONARCHIVESCANS:
      // Archiving needs bit 32 of the rights, and editing document types needs bit 4. Without the
      // bit, the click is taken silently.
      if (f.rights & 32) {
        callProcedure(proc::ArchiveScans);
        afterCalledWindow(f);
      }
      return true;
    case BUTTON34:
      if (f.rights & 4) startProcedure(proc::BrowseDoctype, {}, {}, {}, kStack);
      return true;
    case BUTTON36:
      COMP_NAME = COM.NAME;
      // The list choice and selected type are handed over before printing the index.
      ATYPE = uint8_t(f.allTypes);
      STYPE = f.selectType;
      startProcedure(proc::PRINT_SCANNED_DOCS, {}, {}, {}, kStack);
      return true;
    case CH_CHECKBUTTON:
      companiesHouseCheck(f);
      return true;
    case FILINGHISTORYBUTTON:
      if (GLO::BULKDATACHECKRUNNING == 1)
        rt::message("The Companies House data check for multiple companies is running.|A filing history check on an "
                    "individual company cannot be made until it has finished.",
                    "Cannot perform Filing History Check", rt::Icon::Information);
      else
        callProcedure(proc::CHFilingHistory);
      // The form is refreshed even when the check was refused.
      afterCalledWindow(f);
      return true;
    case EFILINGLOGBUTTON:
      eFilingLog(f);
      return true;
    case USERFILESBUTTON:
      COMP_NAME = COM.NAME;
      COMP_NUMBER = COM.REGNO;
      tq::CLIENTREF = COM.CLIENTREF;
      callProcedure(proc::otherfiles);
      afterCalledWindow(f);
      return true;
    case MINUTESBUTTON:
      COID = std::to_string(COM.COMPANYID);
      MINUTES_ACCOUNTSDATE = COM.DATE_LAST_ACS;
      MINUTES_AUDITORSNAME = COM.T2;
      // The next AGM number is the last one plus one, so N2 of 5 hands over 6.
      MINUTES_LASTAGMNO = COM.N2 + 1;
      COMP_NAME = fullName();
      COMP_NUMBER = COM.REGNO;
      PDF_COEMAIL = COM.T1;
      callProcedure(proc::Minute_list);
      afterCalledWindow(f);
      return true;
    case EVENTBUTTON:
      eventsLog(f);
      return true;
    case TRADEBUTTON:
      callProcedure(proc::TradeClassifications, f.request == 6 ? "1" : "0", "0");
      afterCalledWindow(f);
      return true;
    case REGISTERBUTTON:
      COID = std::to_string(COM.COMPANYID);
      callProcedure(proc::LocationOfRegisters);
      afterCalledWindow(f);
      // After the registers window closes, a filing-action check is started.
      startFilingActionCheck();
      return true;
    case PWBUTTON:
      CompanyPasswordOptions();
      afterCalledWindow(f);
      return true;
    case BUTTON39:
      desktop::openWithShell(GLO::COMPANIESHOUSEURL.clip());
      return true;
    case DIVIBUTTON:
      setHandOverGlobals();
      WARRANT_CO_ADD1 = COM.ADD1;
      WARRANT_CO_ADD2 = COM.ADD2;
      WARRANT_CO_ADD3 = COM.ADD3;
      WARRANT_CO_ADD4 = COM.ADD4;
      WARRANT_CO_ADD5 = COM.ADD5;
      // Built as day then month, for example "31 March".
      YEAR_END_TEXT = std::to_string(COM.YEAR_END_DAY) + " " + COM.YEAR_END_MONTH.clip();
      callProcedure(proc::Dividends_prev_saved);
      afterCalledWindow(f);
      return true;
    default:
      break;
  }
  return false;
}

}  // namespace tq::coform
