// UpdateCompany: the company form "Combined Register". Opening: the checks
// before the window, the delete path, the record and the window set up; the
// event loop, one short routine per kind of event; the end of the form.
#include "functions/paths/company_pdf_copies.h"
#include "main/company/company_window.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/company/si_code.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reports.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/passwords/password_prompt.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/company/navigation_toolbar.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/common/standard_warning.h"
#include "main/sync_out/company_sync_out.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/data_folder.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

// These are the rights names passed to askRights and ds_SetAccess. checkAccess treats bit value 1
// of the result as the right to open the form.
constexpr const char* kRightsList = "Access|Save|Insert|Delete|Scan Tab|Archive Scans";

// The form is in direct mode when any one of the three command-line values is non-empty. In direct
// mode a wrong company password halts the program instead of returning.
bool directModeNow() {
  return !rt::commandValue("CONAME").empty() || !rt::commandValue("GUID").empty() ||
         !rt::commandValue("TQGUID").empty();
}

// The tables the form keeps open while it runs.
std::vector<std::unique_ptr<rt::TableUse>> openFormTables() {
  // Each table gets its own TableUse held in the returned vector, so all of them stay open until
  // UpdateCompany returns. unique_ptr keeps each TableUse at a fixed address while the vector
  // grows.
  std::vector<std::unique_ptr<rt::TableUse>> t;
  for (rt::Table* table :
       std::initializer_list<rt::Table*>{&ALIAS_COMPANY, &ALIAS_MEMBERS, &CERTLOG, &COLISTFLAGS, &COMPANY, &DEBENTURES,
                                         &DIRINTEREST, &DIRECTORS, &DIVIDENDS, &DOCTYPE, &DOCUMENT, &EVENTS,
                                         &FILINGACTION, &MANAGER, &MEMBERS, &MINWIZ, &MORTGAGES, &MOVEMENTS,
                                         &PERSON, &PRESENTERS, &REGISTERS, &REPORTS, &SI_CODE, &SHARETYPES,
                                         &UKCOUNTRIES})
    t.push_back(std::make_unique<rt::TableUse>(*table));
  return t;
}

// Date captions and reminder texts of the dates window, from the first MINWIZ record.
void loadDateSettings() {
  // Because the buffer is cleared first, an empty or unreadable table leaves every caption and
  // threshold below copied from a blank record.
  MINWIZ.clear();
  // Positions at the start of the table and reads one row. The empty branch keeps that row; the
  // else branch clears anything a failed read left behind.
  if (MINWIZ.set() == 0 && MINWIZ.next() == 0) {
  } else {
    MINWIZ.clear();
  }
  // The arrays are matched by index, so entry i of each belongs to user date i+1.
  rt::Text<30>* captions[] = {&DATE1, &DATE2, &DATE3, &DATE4, &DATE5, &DATE6, &DATE7, &DATE8, &DATE9, &DATE10};
  const rt::Text<30>* src[] = {&MINWIZ.DATE1, &MINWIZ.DATE2, &MINWIZ.DATE3, &MINWIZ.DATE4, &MINWIZ.DATE5,
                               &MINWIZ.DATE6, &MINWIZ.DATE7, &MINWIZ.DATE8, &MINWIZ.DATE9, &MINWIZ.DATE10};
  int16_t* dred[] = {&DRED1, &DRED2, &DRED3, &DRED4, &DRED5, &DRED6, &DRED7, &DRED8, &DRED9, &DRED10};
  const int16_t* srcDred[] = {&MINWIZ.DRED1, &MINWIZ.DRED2, &MINWIZ.DRED3, &MINWIZ.DRED4, &MINWIZ.DRED5,
                              &MINWIZ.DRED6, &MINWIZ.DRED7, &MINWIZ.DRED8, &MINWIZ.DRED9, &MINWIZ.DRED10};
  rt::Text<40>* drd[] = {&DRD1, &DRD2, &DRD3, &DRD4, &DRD5, &DRD6, &DRD7, &DRD8, &DRD9, &DRD10};
  // A negative threshold becomes a "within" text and any other value an "over" text. For example,
  // DRED3 = -14 gives withinText(14) in DRD3, while DRED3 = 30 gives overText(30).
  for (int i = 0; i < 10; ++i) {
    *captions[i] = *src[i];
    *dred[i] = *srcDred[i];
    *drd[i] = *dred[i] < 0 ? withinText(-*dred[i]) : overText(*dred[i]);
  }
  ACTION1 = MINWIZ.ACTION1;
  ACTION2 = MINWIZ.ACTION2;
  ACTION3 = MINWIZ.ACTION3;
  ACTION4 = MINWIZ.ACTION4;
  // The two "last made up" texts use overText and the two "next due" texts use withinText.
  // DRLASTAR pairs with ACTION3 and DRNEXTAR with ACTION4, not in numeric order.
  DRLASTAR = overText(ACTION3);
  DRLASTAC = overText(ACTION1);
  DRNEXTAC = withinText(ACTION2);
  DRNEXTAR = withinText(ACTION4);
}

// Loads the company's REGISTERS row. When there is none, a blank row keyed by the company is
// added, except for an insert (request 1), where the blank buffer is kept but not written.
void readRegisters(const CompanyForm& f) {
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) {
    REGISTERS.clear();
    REG.COMPANYID = COM.COMPANYID;
    if (f.request != 1) REGISTERS.add();
  }
}

// Registered office at the presenter's address, as checked when the form opens.
void checkPresenterOffice(CompanyForm& f) {
  // This check applies only when the registered office is at the presenter's address.
  if (COM.REG_OFFICE_FLAG != 1) return;
  // Catches an office stored in the presenter's unsplit layout, with the postcode in ADD4 and ADD5
  // blank. It is repaired only on screen by copyPresenterOffice, which is why the message speaks
  // of Save.
  if (COM.ADD1 == PRE.ADD1.view() && COM.ADD2 == PRE.ADD2.view() && COM.ADD3 == PRE.ADD3.view() &&
      COM.ADD4 == PRE.POSTCODE.view() && !PRE.POSTCODE.blank() && COM.ADD5.blank()) {
    rt::message("The registered office address of this company has been amended on screen to position the "
                "postcode etc. in the correct lines.  This change will only be made permanent once you click on "
                "the Save button.",
                "Registered Office Address", rt::Icon::Exclamation);
    copyPresenterOffice(f);
  }
  // The comparison is against the layout copyPresenterOffice gives: the presenter's first line
  // split into ADD1 and ADD2, their second and third lines and postcode one line down, then the
  // country.
  OfficeLines lines = splitPresenterLine(PRE.ADD1.view());
  bool differs = !(COM.ADD1 == lines.add1) || !(COM.ADD2 == lines.add2) || !(COM.ADD3 == PRE.ADD2.view()) ||
                 !(COM.ADD4 == PRE.ADD3.view()) || !(COM.ADD5 == PRE.POSTCODE.view()) ||
                 !(COM.ADD_COUNTRY == PRE.COUNTRY.view());
  if (!differs) return;
  // The message appears only when the stored lines also differ from the presenter's unsplit lines.
  // A difference only in how the first line is split, or only in the country, is corrected without
  // a message.
  if (!(COM.ADD1 == PRE.ADD1.view()) || !(COM.ADD3 == PRE.ADD2.view()) || !(COM.ADD4 == PRE.ADD3.view()) ||
      !(COM.ADD5 == PRE.POSTCODE.view()))
    rt::message("The presenter for this company is " + PRE.NAME.clip() + "." +
                    "|Their address has changed since this company's details were last saved." +
                    "|Since the company's registered office is situated at the presenter's" +
                    "|address, the registered office address of this company has been changed." +
                    "|This will only be made permanent if you click on the Save button.",
                "Registered Office Address", rt::Icon::Exclamation);
  copyPresenterOffice(f);
  setCountryFields(f);
}

void checkSicCodes() {
  bool missing = false;
  // Each non-blank code is looked up in SI_CODE, and any missing one sets a single flag, so one
  // message covers all four fields. Blank slots are skipped, so an unused slot never counts as
  // missing.
  for (const rt::Text<10>* code : {&COM.SICODE, &COM.SICODE2, &COM.SICODE3, &COM.SICODE4}) {
    if (code->blank()) continue;
    SI_CODE.clear();
    SIC.CODE = *code;
    if (SI_CODE.get(SIC.CODEKEY) != 0) missing = true;
  }
  if (missing)
    rt::message("One or more of the Trade Classification codes has been changed by Companies House.  Please amend "
                "codes as necessary.",
                "Codes Changed", rt::Icon::Exclamation);
}

void syncWarnings() {
  std::string syncIni = rt::joinPath(GLO::DATAPATH.clip(), "sync.ini");
  // The application name comes from sync.ini in the data folder, with a default text when the key
  // is absent. Both warnings use it.
  std::string name = rt::clip(rt::getIni("3rdParty", "3rdPartyApplicationName", "the 3rd Party Application", syncIni));
  if (COM.IMPORTEDFROM3RDPARTY) {
    rt::message("Warning: This Company has been created during|data synchronisation with " + name + "." +
                    "||Please check that the imported data is complete and accurate.",
                "Check Data", rt::Icon::Information);
    // The flag is cleared only in the buffer, so the warning returns on a later opening unless the
    // record is written.
    COM.IMPORTEDFROM3RDPARTY = 0;
  }
  if (COM.REGOFFICECHANGEDBY3RDPARTY) {
    rt::message("Warning: This Company's Registered Office Address was previously set to \"At Presenter\".|The "
                "Registered Office Address has been changed during data synchronisation|with " +
                    name + "," + "|and the \"At Presenter\" indicator has been unticked." +
                    "||Please check that the imported data is complete and accurate.",
                "Check Data", rt::Icon::Information);
    COM.REGOFFICECHANGEDBY3RDPARTY = 0;
  }
}

// The end of the form, whichever way it ends.
void endForm(CompanyForm& f) {
  // ValidateOtherDirectorships runs only when the tables were opened, the request was not a delete
  // and the form completed. Its argument is 1 when the form opened as an insert and 2 otherwise.
  if (f.tablesOpen && f.request != 3 && f.response == 1)
    callProcedure(proc::ValidateOtherDirectorships, std::to_string(f.openingRequest == 1 ? 1 : 2));
  // Every request but a delete adds the company to the recent list. This includes a form that
  // ended at the exported warning or a refused password.
  if (f.openingRequest != 3) callProcedure(proc::AddRecentCompany);
  if (!COM.PASSWORD.blank() && MASTER_PASSWORD.blank())
    rt::message("This company is password-protected, but no Master Password has been set in the Preferences window."
                "|Anyone could then set a Master Password and so gain access to every password-protected company."
                "|Creating a Master Password is highly recommended.",
                "Warning", rt::Icon::Exclamation);
  ENTERED_PWRD.clear();
  // A response of 0 is reported as 2, so the caller sees only 1 or 2.
  GLOBALRESPONSE = f.response ? f.response : 2;
}

}  // namespace

namespace {

// A delete asks for the master password, else the company's, when either is set.
bool deletePasswordAccepted() {
  // With neither password set the delete needs no prompt. When a master password exists, only it
  // is accepted, even if the company has its own.
  if (MASTER_PASSWORD.blank() && COM.PASSWORD.blank()) return true;
  bool master = !MASTER_PASSWORD.blank();
  std::string notes = master ? "A \"Master Password\" has previously been created and must now be entered in "
                               "order to delete this Company."
                             : "A password has previously been created for this Company. Please enter this "
                               "password below.";
  if (pwd::promptMatches(notes, {master ? MASTER_PASSWORD.view() : COM.PASSWORD.view()})) return true;
  rt::message("The password that you entered was incorrect.  The company cannot be deleted", "Incorrect Password",
              rt::Icon::Exclamation);
  return false;
}

// A protected company opens with its own password or the master password.
bool companyPasswordAccepted(const CompanyForm& f) {
  std::string notes = "A password has previously been created for this Company. Please enter this password below.";
  if (!MASTER_PASSWORD.blank())
    notes += "\r\n\r\nYou may also gain access by entering the system \"Master Password\" that has previously been "
             "created.";
  // The company password and the master password are both offered as accepted answers.
  if (!pwd::promptMatches(notes, {COM.PASSWORD.view(), MASTER_PASSWORD.view()})) {
    rt::message("The password entered was incorrect", "Incorrect Password", rt::Icon::Exclamation);
    // In direct mode a wrong password halts the program with this text instead of returning
    // Start::End.
    if (f.directMode) rt::halt("Incorrect company password");
    return false;
  }
  return true;
}

// Before the window opens: the exported-company warning, the passwords and the
// rights. End: the form ends at once; Leave: it leaves without its ending steps.
enum class Start { Open, End, Leave };

Start checkAccess(CompanyForm& f) {
  // Exported company.
  if (COM.EXPORTED && (f.request == 2 || f.request == 3)) {
    // Only change and delete requests see this warning. Its default is Yes, and any other answer
    // ends the form.
    if (rt::message("WARNING!||This company has been exported by the Data Exchange Module.|Therefore, you should "
                    "not make any changes to this record,|as they will be lost when the company is re-imported "
                    "later.||Are you sure you want to continue?",
                    "Exported Company", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) != rt::BUTTON_YES)
      return Start::End;
  }
  // A delete checks its password here and skips the company-password prompt below, which applies
  // to every other request on a protected company.
  if (f.request == 3 && !deletePasswordAccepted()) return Start::End;
  TEMPDATE = rt::today();
  M_TEMPDATE = rt::today();
  FLAG = 1;
  M_FLAG = 1;
  if (!COM.PASSWORD.blank() && f.request != 3 && !companyPasswordAccepted(f)) return Start::End;
  COID = std::to_string(COM.COMPANYID);
  GLO::SEAL = 1;
  DIRSEC = 1;
  // Rights are asked only after the passwords pass. Without bit value 1 the form returns Leave,
  // which skips endForm, so GLOBALRESPONSE is set to 2 here.
  f.rights = askRights("Combined Register", kRightsList);
  if (!(f.rights & 1)) {
    showAccessRestricted("Combined Register");
    GLOBALRESPONSE = 2;
    return Start::Leave;
  }
  return Start::Open;
}

// The record and the hand-over values the window starts from; false ends the form.
bool prepareRecord(CompanyForm& f) {
  // DPATH becomes the pdfscans folder under the current folder, with a trailing slash.
  DPATH = rt::addSlash(rt::joinPath(rt::currentFolder(), "pdfscans"));
  f.oldName = COM.NAME.clip();
  f.oldLongName = rt::clip(COM.CORRESPADDRESS.view());
  readRegisters(f);
  f.resolutionAgm = REG.RESOLUTION_AGM;
  f.resolutionAccounts = REG.RESOLUTION_ACCOUNTS;
  loadDateSettings();
  loadGroupNames(f);
  f.previousNextArTo = COM.NEXTARTODATE;
  f.exportFlagAtOpening = COM.DONTEXPORTTOOZL;
  // The snapshots are taken after the registers row and date settings are loaded and before an
  // insert is primed.
  RISnap_Company();
  takeSnapshot(f);
  // For an insert the new company is primed here, and a failure ends the form before any window is
  // built.
  if (f.request == 1) {
    if (!primeNewCompany(f)) return false;
    f.response = 2;
  }

  return true;
}

void openWindow(CompanyForm& f, rt::ui::Window& w) {
  f.window = &w;
  // Controls are declared before the window opens. The presenter is read afterwards, and the
  // office check right after it depends on that read.
  declareWindow(f, w);
  w.open();
  readPresenter();
  NEWSHARECERTNO = 0;
  setPresenterGlobals();
  checkPresenterOffice(f);
  // When T1 is blank, the e-mail moves into it and the e-mail field is emptied. A filled T1 is
  // left alone.
  if (COM.T1.blank()) {
    COM.T1 = COM.EMAIL;
    COM.EMAIL.clear();
  }
  // For an insert, CLICKSAVE shows and every listed tab and button is disabled. For any other
  // request CLICKSAVE is hidden and they are enabled.
  bool insert = f.request == 1;
  w.hide(CLICKSAVE, !insert);
  for (int c : {MOREINFOTAB, DIRECTORSTAB, SHARETYPESTAB, TAB_MEMBERS, CERTTAB, TAB_MORTGAGES, TAB_DEBENTURES,
                TAB_SCAN, MINUTESBUTTON, PWBUTTON, USERFILESBUTTON, EVENTBUTTON, TRADEBUTTON, REGISTERBUTTON,
                DIVIBUTTON})
    w.enable(c, !insert);
  showScanTab(f);
  // LONGFLAG shows only when CORRESPADDRESS holds non-blank text.
  w.hide(LONGFLAG, rt::clip(COM.CORRESPADDRESS.view()).empty());
  copyPresenterOffice(f);
  FROM_DATE = 0;
  TO_DATE = rt::today();
  applyCompanyTypeRules(f);
  checkSicCodes();
  buildHoldingColumns(f);
  prepareLists(f);
  ARLONGCONAME = fullName();
  // The baseline is copied after the presenter office and type rules are applied, so those
  // on-screen changes are part of it. T3 is upper-cased only after the copy.
  f.chBaseline = COM;
  COM.T3 = rt::upper(COM.T3.view());
  w.select(NAME);
  syncWarnings();
  applyRights(f);
  // View mode (request 6) is set after applyRights has run.
  if (f.request == 6) setViewOnly(f);
  enableHistoryButton(f);
  refreshWindow(f, true);

}

void presenterChosen(CompanyForm& f) {
  // When there are no presenters and the add entry was chosen, a first presenter is added before
  // the search.
  if (f.presenters.empty() && f.presenterName == kAddPresenterEntry) addFirstPresenter(f);
  for (const auto& p : f.presenters)
    if (rt::equalNoCase(p.name, rt::clip(f.presenterName))) COM.PRESENTER_ID = p.id;
  readPresenter();
  copyPresenterOffice(f);
  setPresenterGlobals();
  GLO::PRESENTERID = PRE.ID;
}

// A manager typed that is not in the list yet joins it.
void managerTyped(CompanyForm& f, rt::ui::Window& w) {
  bool found = false;
  for (const auto& m : f.managers)
    if (rt::equalNoCase(m, COM.T3.clip())) {
      COM.T3 = m;
      found = true;
    }
  if (!found && !COM.T3.blank()) {
    MAN.MANAGER = COM.T3;
    // If MANAGER.add fails, focus returns to T3. The drop lists are reloaded either way.
    if (MANAGER.add() != 0) w.select(T3);
    loadDropLists(f);
  }
}

// A field of the window accepted: typed into, chosen or ticked.
void fieldAccepted(CompanyForm& f, rt::ui::Window& w, int control) {
  switch (control) {
    case CURRENTTAB:
      refreshWindow(f);
      break;
    case NAME:
      checkDuplicateName(f);
      break;
    case GROUPNAME:
      GLO::GROUPNAME = COM.GROUPNAME;
      break;
    case PRESENTER:
      presenterChosen(f);
      break;
    case T3:
      managerTyped(f, w);
      break;
    case TYPECOMPANY:
      // During a save pass a type change does not reapply the type rules.
      if (!f.savePass) applyCompanyTypeRules(f);
      break;
    case REG_OFFICE_FLAG:
      readPresenter();
      copyPresenterOffice(f);
      // Focus goes back to the tick box after the office is copied.
      w.select(REG_OFFICE_FLAG);
      break;
    case NEXTARTODATE:
      nextArToAccepted(f);
      break;
    case TEMPDATE_ENTRY:
    case FLAG_CHECK:
    case M_TEMPDATE_ENTRY:
    case M_FLAG_CHECK:
      refreshWindow(f, true);
      break;
    case ALLTYPES:
      // When all types are chosen, the type selector and its text are hidden; otherwise both show.
      w.hide(SELECTTYPE, f.allTypes == 1);
      w.hide(SELECTEXT, f.allTypes == 1);
      refreshWindow(f, true);
      break;
    case SELECTTYPE:
      refreshWindow(f, true);
      break;
    default:
      break;
  }
}

void windowEvent(CompanyForm& f, rt::ui::Window& w, const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_OPENWINDOW:
      SetToolbarTarget(f);
      SetToolbarTips(f);
      loadDropLists(f);
      // firstFocus makes setCHCommands run once, on whichever of open or gain-focus comes first.
      // Later gain-focus events only refresh.
      if (f.firstFocus) {
        f.firstFocus = false;
        setCHCommands(f);
      }
      break;
    case rt::EVENT_GAINFOCUS:
      // Each time the window gains focus, the rights are read again and the controls re-enabled
      // before applyRights runs.
      f.rights = askRights("Combined Register", kRightsList);
      reenableRightsControls(f);
      applyRights(f);
      if (f.firstFocus) {
        f.firstFocus = false;
        setCHCommands(f);
      } else {
        refreshWindow(f, true);
      }
      break;
    case rt::EVENT_TIMER:
      // exchange(0) reads and clears the flag in one step, so one completion triggers one title
      // refresh.
      if (GLO::CHECKFILINGACTIONCOMPLETE.exchange(0) == 1) refreshFilingActionTitle(f);
      break;
    case rt::EVENT_ALERTKEY:
      // Recall does nothing in view mode (request 6).
      if (e.param == KEY_RECALL && f.request != 6) recallLastSaved(f, e.control);
      if (e.param == KEY_SET_ACCESS) callProcedure(proc::ds_SetAccess, "Combined Register", kRightsList);
      break;
    case rt::EVENT_HEADERPRESSED:
      headerPressed(f, e.control, int(e.param));
      break;
    case rt::EVENT_SIZED:  // the lists show another number of rows
      refreshWindow(f, true);
      break;
    case rt::EVENT_CLOSEWINDOW:
    case rt::EVENT_CLOSEDOWN:
      // If the cancel is refused, the window stays open with focus on NAME. If it is accepted, any
      // company primed for an insert is dropped.
      if (!confirmCancel(f)) {
        w.keepOpen();
        w.select(NAME);
        break;
      }
      dropPrimedCompany(f);
      break;
    case rt::EVENT_ACCEPTED:
    case rt::EVENT_NEWSELECTION:
      // listCommand is tried first; on ACCEPTED the calendar and run commands follow.
      // fieldAccepted gets the event only when none of them claims it, and NEWSELECTION never
      // reaches the calendar or run commands.
      if (!listCommand(f, e.control) &&
          !(e.code == rt::EVENT_ACCEPTED && (calendarCommand(f, e.control) || runCommand(f, e.control))))
        fieldAccepted(f, w, e.control);
      break;
    default:
      break;
  }
}

// What every event but the timer's brings up to date.
void everyPass(CompanyForm& f, rt::ui::Window& w, const rt::Event& e) {
  SetToolbarTarget(f);
  // The panel colour, exported marker, PDF buttons and share count are skipped on timer events and
  // during a save pass. The steps below this block run on every pass.
  if (e.code != rt::EVENT_TIMER && !f.savePass) {
    // The panel is red (0x0000FF) for an exported company and 0xD98E59 otherwise.
    w.setColours(PANEL3, rt::ui::COLOUR_NONE, COM.EXPORTED ? 0x0000FF : 0xD98E59);
    w.hide(EXPORTED, !COM.EXPORTED);
    const std::string data = rt::dataFolder();
    // Each button is hidden when no PDF copy is found for the registration number.
    w.hide(MABUTTON, companyPdfCopy(data, COM.REGNO.view(), CompanyPdf::MemorandumAndArticles).empty());
    w.hide(CERTBUTTON, companyPdfCopy(data, COM.REGNO.view(), CompanyPdf::CertificateOfIncorporation).empty());
    NUMSHTYPES = f.totShares;
  }
  copyPresenterOffice(f);
  setEFileGlobals();
  // Any type other than PLC clears and disables TRADEDPLC. For a PLC it is enabled unless the form
  // is view-only.
  if (COM.TYPECOMPANY.clip() != "PLC") {
    COM.TRADEDPLC = 0;
    w.disable(TRADEDPLC);
  } else if (f.request != 6) {
    w.enable(TRADEDPLC);
  }
  setHandOverGlobals();
  setCountryFields(f);
  applyRights(f);
}

void handleEvent(CompanyForm& f, rt::ui::Window& w, const rt::Event& e) {
  // A toolbar event taken by ForwardToolbarButton ends the pass, skipping everyPass as well.
  if (ForwardToolbarButton(f, e)) return;
  if (!listEvent(f, e)) windowEvent(f, w, e);
  // An event may close the window, so everyPass runs only while it is still open.
  if (w.isOpen()) everyPass(f, w, e);
}

}  // namespace

}  // namespace tq::coform

namespace tq {

void UpdateCompany() {
  using namespace coform;
  CompanyForm f;
  f.directMode = directModeNow();
  // openingRequest keeps the request as first given, because f.request can change while the form
  // runs; afterCalledWindow restores it.
  f.request = f.openingRequest = GLOBALREQUEST;
  f.response = 2;
  f.movesOffered = common::takeRecordMovesOffer();
  // Both globals are reset once read. endForm sets GLOBALRESPONSE on the way out, except on the
  // Leave path.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;

  switch (checkAccess(f)) {
    case Start::Leave: return;
    case Start::End: return endForm(f);
    case Start::Open: break;
  }
  // Tables open only after access passes. They stay open until this function returns, including on
  // the delete path.
  auto tables = openFormTables();
  f.tablesOpen = true;
  if (f.request == 3) {
    deleteCompany(f);
    // Any response from deleteCompany other than 1 or 2 is reported as 2.
    if (f.response != 1 && f.response != 2) f.response = 2;
    return endForm(f);
  }
  if (!prepareRecord(f)) return endForm(f);

  rt::ui::Window w("Combined Register", "UpdateCompany");
  openWindow(f, w);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window has closed.
    if (e.code == rt::EVENT_NONE) break;
    handleEvent(f, w, e);
  }
  // The pointer is cleared so that refreshWindow does nothing after the window object leaves
  // scope.
  f.window = nullptr;
  // Offers are closed only for a response of 1 or 2.
  if (f.response == 1 || f.response == 2) closeOffers(f);
  endForm(f);
}

namespace {
// Registers UpdateCompany under proc::UpdateCompany; the thread parameters are ignored.
ProcedureRegistration updateCompanyRegistration(proc::UpdateCompany,
                                                [](const rt::ThreadParameters&) { UpdateCompany(); });
}

}  // namespace tq

namespace tq::coform {

void refreshWindow(CompanyForm& f, bool forceLists) {
  // Nothing is read or redrawn during a save pass or while no window is set.
  if (f.savePass || !f.window) return;
  readLists(f, forceLists);
  f.window->display();
}

void afterCalledWindow(CompanyForm& f) {
  // The request is put back to the opening one before the lists are reloaded.
  f.request = f.openingRequest;
  refreshWindow(f, true);
}

}  // namespace tq::coform
