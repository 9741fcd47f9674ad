// The events of the detailed check window: refresh, the summary rows, the
// updates, the officer actions and the imports.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/net/desktop_services.h"
#include "main/chcheck/chcheck_actions.h"
#include "main/chcheck/chcheck_sides.h"
#include "main/chcheck/chdata_xml_controls.h"
#include "main/chcheck/chdata_xml_rules.h"
#include "main/chcheck/chdata_xml_window_parts.h"
#include "main/chcheck/member_import.h"
#include "main/common/form_rights.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::chcheck {

namespace {

using namespace rt::ui;

// Asks a Yes/No question and is true only when Yes is pressed; defaultButton picks the button that
// starts selected, Yes unless given, which is why the residential-address question passes
// BUTTON_NO.
bool ask(const std::string& text, const std::string& title, rt::Icon icon, unsigned defaultButton = rt::BUTTON_YES) {
  return rt::message(text, title, icon, rt::BUTTON_YES | rt::BUTTON_NO, defaultButton) == rt::BUTTON_YES;
}

// Runs the check again for the typed date. refreshStep judges that date against the run's rules.
// An invalid date is asked for again, with focus back on the date entry. A date that belongs to
// the other window is kept in handBack and this window closes. Only a date for this window fetches
// data. A failed fetch also closes the window: FetchCHData has already told the user, since silent
// is 0, and there is nothing left to show.
void refresh(Window& w, CheckWindow& s) {
  switch (refreshStep(s.dateEntry, s.run.rules)) {
    case RefreshStep::AskDate:
      rt::message("Please enter a valid date.", "Enter Date", rt::Icon::Exclamation, rt::BUTTON_OK);
      w.select(CHD_DATE);
      return;
    case RefreshStep::OtherWindow:
      s.handBack = s.dateEntry;
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    case RefreshStep::Here:
      break;
  }
  s.run.checkDate = s.dateEntry;
  std::string response = FetchCHData(s.run.companyId, s.run.checkDate, s.authCode, 0, s.run.rules);
  if (response.empty()) {
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  // The answer is moved into the run and then copied to xml, the text bound to the XML tab, so
  // both hold it before checkRun compares again.
  s.run.response = std::move(response);
  s.xml = s.run.response;
  checkRun(w, s);
}

// Acts on the highlighted officer once readHighlightedOfficer has loaded it into the CHDO buffer,
// and does nothing when no row was read. officerButtons derives the allowed actions from the row's
// own and Companies House existence flags, its match flag and the update right. Each case
// re-checks its flag, so a disabled action does nothing. A No answer, a disallowed action or an
// unknown control returns before checkRun, so the comparison reruns only after an action was
// taken.
void officerCommand(Window& w, CheckWindow& s, int control, int32_t callerRequest) {
  if (!readHighlightedOfficer(s)) return;
  const OfficerButtons b = officerButtons(CHDO.EXISTSINOWN, CHDO.EXISTSINCH, CHDO.MATCHED, s.allowUpdates());
  switch (control) {
    case CHD_O_OPEN:
      if (!b.open) return;
      // GLOBALREQUEST is 2 only while UpdateDirectors runs and is then set back to the caller's
      // request, so later code sees the window's own value.
      GLOBALREQUEST = 2;
      callProcedure(proc::UpdateDirectors);
      GLOBALREQUEST = callerRequest;
      break;
    case CHD_O_IMPORT:
      if (!b.import || !ask("This process will import the highlighted Officer into your data.||Are you sure you "
                            "want to continue?",
                            "Import New Officer from Companies House", rt::Icon::Information))
        return;
      ImportHighlightedCHOfficer(s.run);
      break;
    case CHD_O_UPDATE:
      if (!b.update || !ask("This process will update the highlighted Officer in your data. This will affect all "
                            "other directorships,|secretaryships & memberships held by this person.||Are you sure "
                            "you want to continue?",
                            "Update Officer Data", rt::Icon::Exclamation))
        return;
      UpdateCHOfficer(s.run);
      break;
    case CHD_O_RESIGN:
      if (!b.resign || !ask("This process will mark the highlighted Officer in your data as \"resigned\".||Are you "
                            "sure you want to continue?",
                            "Resign Officer", rt::Icon::Information))
        return;
      ResignCHOfficer();
      break;
    case CHD_O_DELETE:
      if (!b.remove || !ask("This process will delete the highlighted Officer from your data.||Are you sure you want "
                            "to continue?",
                            "Delete Officer", rt::Icon::Information))
        return;
      DeleteCHOfficer();
      break;
    default:
      return;
  }
  checkRun(w, s);
}

// Imports every officer that Companies House holds and own records lack. It does nothing without
// update rights or when officersToImport is zero. Under the current rules the question carries a
// completeness warning, and a second question, defaulting to No, decides whether new person
// records take the service address as their residential address. Under the older rules that
// question is never asked and residential stays 0. When runOfficerImport returns false, the
// officers are imported one by one from the list instead.
void importNewOfficers(Window& w, CheckWindow& s) {
  if (!s.allowUpdates() || s.officersToImport == 0) return;
  const bool current = s.run.rules == Rules::Current;
  const std::string warning = current ? "||WARNING:|You must not rely on the completeness of the data returned by "
                                        "Companies House|and it is most important that you check that the imported "
                                        "data is complete and accurate|according to the Company's records."
                                      : "";
  if (!ask("This process will import any Officers that are not already in your data." + warning +
               "||Are you sure you want to continue?",
           "Import New Officers from Companies House", rt::Icon::Information))
    return;
  int residential = 0;
  if (current)
    residential = ask("Companies House do not provide details of the|Residential Addresses of officers.||Do you wish "
                      "to use the \"Service Address\" as the|Residential Address for any new person records|not "
                      "already in your data?",
                      "Residential Address", rt::Icon::Information, rt::BUTTON_NO);
  if (!runOfficerImport({s.run.companyId, s.run.checkDate, s.run.rules}, residential == 1)) {
    // The officers to import are noted first and imported after the walk.
    std::vector<int64_t> records;
    s.officers.pager.count([&] {
      if (CHDO.EXISTSINCH == 1 && CHDO.EXISTSINOWN == 0) records.push_back(CHDATA_OFFICERS.recordNumber());
    });
    for (int64_t record : records)
      if (CHDATA_OFFICERS.getRecordNumber(record) == 0) ImportHighlightedCHOfficer(s.run, residential);
  }
  checkRun(w, s);
}

// Import/Update All passes -1 to importMembers for the whole list and needs update rights and a
// non-zero holdingsToAct. Single-row Import and Update both call importMembers with the
// highlighted row's position, each only when holdingButtons allows it. Open calls UpdateMembers
// with GLOBALREQUEST set to 2 and then restored, as for officers.
void memberCommand(Window& w, CheckWindow& s, int control, int32_t callerRequest) {
  if (control == CHD_M_IMPORTALL) {
    if (!s.allowUpdates() || s.holdingsToAct == 0) return;
    importMembers(s.run, -1);
    checkRun(w, s);
    return;
  }
  if (!readHighlightedHolding(s)) return;
  const HoldingButtons b =
      holdingButtons(CHDSH.EXISTSINOWN, CHDSH.MEMBEREXISTSINOWN, CHDSH.EXISTSINCH, CHDSH.MATCHED, s.allowUpdates());
  if (control == CHD_M_OPEN) {
    if (!b.open) return;
    GLOBALREQUEST = 2;
    callProcedure(proc::UpdateMembers);
    GLOBALREQUEST = callerRequest;
  } else if ((control == CHD_M_IMPORT && b.import) || (control == CHD_M_UPDATE && b.update)) {
    importMembers(s.run, s.holdings.pager.highlighted()->position);
  } else {
    return;
  }
  checkRun(w, s);
}

// Sets the corporate fields of the highlighted officer in own records beside those at Companies
// House; both sides come from the Current rule set, whatever rules the run uses.
void showDifferences() {
  const RuleSet& set = ruleSet(Rules::Current);
  const OfficerSide own = ownOfficerSide(set), ch = chOfficerSide(set);
  rt::message("Differences re Corporate Officer||Per Own Records:|EEA Status: " + own.typeText +
                  "|Place Registered: " + own.corporatePlace + "|Registration Number: " + own.corporateRegNo +
                  "|Governing Law: " + own.corporateLaw + "|Legal Form: " + own.corporateForm +
                  "||Per Companies House:|EEA Status: " + ch.typeText + "|Place Registered: " + ch.corporatePlace +
                  "|Registration Number: " + ch.corporateRegNo + "|Governing Law: " + ch.corporateLaw +
                  "|Legal Form: " + ch.corporateForm,
              "Differences", rt::Icon::Information, rt::BUTTON_OK);
}

void showExplanation() {
  rt::message("This " + DIR.DIRECTORFLAG.clip() +
                  " is using the Company's Registered Office|as the \"Service Address\".||The Registered Office as "
                  "per your own records is currently:|" +
                  ownRegisteredOffice(),
              "Use Registered Office as Service Address", rt::Icon::Information, rt::BUTTON_OK);
}

// Cases that break end in refreshWindow; cases that return skip it, because they close the window,
// rerun the check themselves or changed nothing. Close is the only path that sets completed, which
// keeps it apart from the closes made by refresh.
void accepted(Window& w, CheckWindow& s, int control, int32_t callerRequest) {
  switch (control) {
    case CHD_CLOSE:
      s.completed = true;
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    // The calendar only changes dateEntry and refocuses the date; nothing is fetched until Refresh
    // is pressed.
    case CHD_CALENDAR:
      CALPOP(s.dateEntry);
      w.display(CHD_DATE);
      w.select(CHD_DATE);
      return;
    case CHD_REFRESH: return refresh(w, s);
    // The company tab is unhidden before it is selected; the other summary rows only switch tabs.
    case CHD_ROW_COMPANY:
      w.unhide(CHD_TAB_COMPANY);
      w.selectTab(CHD_SHEET, CHD_TAB_COMPANY);
      break;
    case CHD_ROW_SAIL: w.selectTab(CHD_SHEET, CHD_TAB_SAIL); break;
    case CHD_ROW_OFFICERS: w.selectTab(CHD_SHEET, CHD_TAB_OFFICERS); break;
    case CHD_ROW_MEMBERS: w.selectTab(CHD_SHEET, CHD_TAB_MEMBERS); break;
    // Reloads xml from the run's answer and reveals the XML tab. The clipboard gets that answer
    // after efiling::maskSecrets has passed over it, not the raw text.
    case CHD_SHOWXML:
      s.xml = s.run.response;
      w.unhide(CHD_TAB_XML);
      w.selectTab(CHD_SHEET, CHD_TAB_XML);
      desktop::copyToClipboard(efiling::maskSecrets(rt::clip(s.run.response)));
      break;
    case CHD_COMPANY_UPDATE:
      if (!s.allowUpdates()) return;
      UpdateCompanyFromCH(s.run);
      break;
    case CHD_SAIL_UPDATE:
      if (!s.allowUpdates()) return;
      UpdateSailFromCH(s.run);
      fillLists(s, false);
      break;
    case CHD_O_OPEN:
    case CHD_O_IMPORT:
    case CHD_O_UPDATE:
    case CHD_O_RESIGN:
    case CHD_O_DELETE: return officerCommand(w, s, control, callerRequest);
    case CHD_O_IMPORTNEW: return importNewOfficers(w, s);
    case CHD_O_DIFFERENCES:
      if (readHighlightedOfficer(s)) showDifferences();
      return;
    case CHD_O_EXPLANATION:
      if (readHighlightedOfficer(s)) showExplanation();
      return;
    case CHD_M_OPEN:
    case CHD_M_IMPORT:
    case CHD_M_UPDATE:
    case CHD_M_IMPORTALL: return memberCommand(w, s, control, callerRequest);
    default: return;
  }
  refreshWindow(w, s);
}

}  // namespace

// The officer and holding lists take their own selection and scroll events first, moving their
// page and redrawing. Every focus gain asks for the CHData_XML rights again, so allowUpdates
// follows the rights in force at that moment.
void handleEvent(Window& w, CheckWindow& s, const rt::Event& e, int32_t callerRequest) {
  // A list's selection and scroll events move its page.
  if (s.officers.take(e) || s.holdings.take(e)) {
    refreshWindow(w, s);
    return;
  }
  switch (e.code) {
    case rt::EVENT_ACCEPTED: return accepted(w, s, e.control, callerRequest);
    case rt::EVENT_GAINFOCUS:
      s.rights = askRights("CHData_XML", "Access|Allow Updates");
      refreshWindow(w, s);
      return;
    case rt::EVENT_SIZED: w.display(); return;
    case rt::EVENT_ALERTKEY: return;
    default: return;
  }
}

}  // namespace tq::chcheck
