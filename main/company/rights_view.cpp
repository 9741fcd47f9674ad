// The company form's rights, view-only mode, Scan tab and the recall of the
// last saved company's values.
#include <mutex>

#include "dictionary/globals/handover_settings.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {
// Bit flags tested against f.rights; a clear bit withdraws the matching power.
enum Right : uint32_t { SAVE = 2, INSERT = 4, DELETE = 8, SCAN_TAB = 16, ARCHIVE = 32 };

// Guards the last-saved record while rememberLastSaved writes it and recallLastSaved reads it, so
// a recall never sees a half-copied record.
std::mutex lastSavedMutex;
// A function-local static, so the record starts zeroed and is built on first use.
COMPANY_RECORD& lastSaved() {
  static COMPANY_RECORD r{};
  return r;
}

// The New buttons of the register lists; kDeleteButtons lists their Delete buttons, and each array
// is enabled or disabled as a group.
constexpr int kNewButtons[] = {INSERT3, INSERT5, INSERT2, INSERT7, INSERT_DOC, INSERT4, BUTTON34};
constexpr int kDeleteButtons[] = {DELETE3, DELETE5, DELETE2, DELETE7, DELETE_DOC, DELETE4, DELETECERTLOG};
}  // namespace

void showScanTab(CompanyForm& f) {
  if (!f.window) return;
  // The Scan tab shows only when the form was not opened with request 1, ENABLE_DS is set and the
  // rights include SCAN_TAB.
  bool show = f.openingRequest != 1 && ENABLE_DS && (f.rights & SCAN_TAB);
  f.window->hide(TAB_SCAN, !show);
}

void reenableRightsControls(CompanyForm& f) {
  if (!f.window) return;
  rt::ui::Window& w = *f.window;
  w.enable(OK);
  // A form put in request 6 by its opening, not by rights, gets back only OK; one made view-only
  // by applyRights also gets its New, Delete, archive and Scan controls back.
  if (f.request == 6 && !f.viewOnlyByRights) return;
  for (int c : kNewButtons) w.enable(c);
  for (int c : kDeleteButtons) w.enable(c);
  w.enable(BUTTONARCHIVESCANS);
  w.unhide(TAB_SCAN);
}

void applyRights(CompanyForm& f) {
  if (!f.window) return;
  rt::ui::Window& w = *f.window;
  // Without SAVE the form is switched to view-only, and viewOnlyByRights records that rights
  // caused it, so reenableRightsControls can tell this case from a form opened view-only.
  if (!(f.rights & SAVE)) {
    w.disable(OK);
    if (f.request != 6) {
      f.request = 6;
      f.viewOnlyByRights = true;
      setViewOnly(f);
    }
  }
  if (!(f.rights & INSERT))
    for (int c : kNewButtons) w.disable(c);
  if (!(f.rights & DELETE))
    for (int c : kDeleteButtons) w.disable(c);
  if (!(f.rights & ARCHIVE)) w.disable(BUTTONARCHIVESCANS);
  // The Scan tab is re-evaluated last, after view-only mode may have been set.
  showScanTab(f);
}

void setViewOnly(CompanyForm& f) {
  if (!f.window) return;
  rt::ui::Window& w = *f.window;
  // Entries are made read-only, while the buttons and choice controls below are disabled, and the
  // calendar buttons last.
  for (int c : {NAME, REGNO, DATEINCORP, N2, EF_TAG, ADD1, ADD2, ADD3, ADD4, ADD5, ADD_COUNTRY, NOTES, T2, CONTACT,
                CLIENTREF_ENTRY, DATE_LAST_ACS, NEXTACSTODATE, N1, DATE_LAST_AR, NEXTARTODATE, NEXTARDUEDATE,
                LASTFULLMEMDATE, TELEPHONE, FAX, T1, PAYE_REFERENCE, TOT_DIRECTORS, TOT_SECS, TOT_SHARES, TOT_MEMBERS,
                TOT_MORTGAGE, TOT_DEBENTURE, TOT_DOCS})
    w.readOnly(c);
  for (int c : {YEAR_END_DAY, YEAR_END_MONTH, BUTTON_TAG, COUNTRYISO, GROUPNAME, PRESENTER, T3, TYPECOMPANY,
                TRADEDPLC, PLACEREG, REG_OFFICE_FLAG, BUTTON30, CERTBUTTON, MABUTTON, A2FBUTTON, TODO, ARCHIVE_FLAG,
                DORMANT_FLAG, COMPANYSEAL, EXPORTED2, BUTTON50, EF_AUTHORISERDESIGNATION, RESOLUTION_AGM,
                RESOLUTION_ACCOUNTS, BUTTON52, CHDATA_DONTCHECK, CHANGE3, INSERT3, DELETE3, CHANGE5, INSERT5, DELETE5,
                CHANGE7, INSERT7, DELETE7, CHANGE2, INSERT2, DELETE2, CHANGE4, INSERT4, DELETE4, VIEWEDIT, INSERT_DOC,
                DELETE_DOC, SIGHOLDINGSBUTTON, BUTTON61, SHAREREORGBUTTON, OPENBUTTON, EDITLOGBUTTON,
                DELETECERTLOG, BUTTONARCHIVESCANS, BUTTON34, BUTTON36, CH_CHECKBUTTON})
    w.disable(c);
  for (const CalendarButton& c : calendarButtons()) w.disable(c.button);
}

void rememberLastSaved() {
  std::lock_guard lock(lastSavedMutex);
  // Copies the calling thread's whole COMPANY buffer under the lock.
  lastSaved() = COM;
}

void recallLastSaved(CompanyForm& f, int control) {
  std::lock_guard lock(lastSavedMutex);
  const COMPANY_RECORD& s = lastSaved();
  switch (control) {
// Each case copies one field from the last saved record into COM; a control may map to a field
// with another name, as CLIENTREF_ENTRY does to CLIENTREF.
#define TQ_RECALL(ctl, field) \
  case ctl:                   \
    COM.field = s.field;      \
    break;
    TQ_RECALL(NAME, NAME)
    TQ_RECALL(EXPORTED, EXPORTED)
    TQ_RECALL(EXPORTED2, EXPORTED)
    TQ_RECALL(REGNO, REGNO)
    TQ_RECALL(YEAR_END_DAY, YEAR_END_DAY)
    TQ_RECALL(YEAR_END_MONTH, YEAR_END_MONTH)
    TQ_RECALL(DATEINCORP, DATEINCORP)
    TQ_RECALL(N2, N2)
    TQ_RECALL(EF_TAG, EF_TAG)
    TQ_RECALL(ADD1, ADD1)
    TQ_RECALL(ADD2, ADD2)
    TQ_RECALL(ADD3, ADD3)
    TQ_RECALL(ADD4, ADD4)
    TQ_RECALL(ADD5, ADD5)
    TQ_RECALL(COUNTRYISO, COUNTRYISO)
    TQ_RECALL(ADD_COUNTRY, ADD_COUNTRY)
    TQ_RECALL(GROUPNAME, GROUPNAME)
    TQ_RECALL(T2, T2)
    TQ_RECALL(CONTACT, CONTACT)
    TQ_RECALL(CLIENTREF_ENTRY, CLIENTREF)
    TQ_RECALL(T3, T3)
    TQ_RECALL(TYPECOMPANY, TYPECOMPANY)
    TQ_RECALL(TRADEDPLC, TRADEDPLC)
    TQ_RECALL(PLACEREG, PLACEREG)
    TQ_RECALL(REG_OFFICE_FLAG, REG_OFFICE_FLAG)
    TQ_RECALL(DATE_LAST_ACS, DATE_LAST_ACS)
    TQ_RECALL(NEXTACSTODATE, NEXTACSTODATE)
    TQ_RECALL(N1, N1)
    TQ_RECALL(DATE_LAST_AR, DATE_LAST_AR)
    TQ_RECALL(NEXTARTODATE, NEXTARTODATE)
    TQ_RECALL(NEXTARDUEDATE, NEXTARDUEDATE)
    TQ_RECALL(LASTFULLMEMDATE, LASTFULLMEMDATE)
    TQ_RECALL(TODO, TODO)
    TQ_RECALL(ARCHIVE_FLAG, ARCHIVE_FLAG)
    TQ_RECALL(DORMANT_FLAG, DORMANT_FLAG)
    TQ_RECALL(COMPANYSEAL, COMPANYSEAL)
    TQ_RECALL(TELEPHONE, TELEPHONE)
    TQ_RECALL(FAX, FAX)
    TQ_RECALL(T1, T1)
    TQ_RECALL(PAYE_REFERENCE, PAYE_REFERENCE)
    TQ_RECALL(EF_AUTHORISERDESIGNATION, EF_AUTHORISERDESIGNATION)
    TQ_RECALL(CHDATAFLAG, CHDATAFLAG)
    TQ_RECALL(DATECHECKED, DATECHECKED)
    TQ_RECALL(DATECHECKED_DETAILED, DATECHECKED_DETAILED)
    TQ_RECALL(CHDATAFLAG_DETAILED, CHDATAFLAG_DETAILED)
    TQ_RECALL(CHDATA_DONTCHECK, CHDATA_DONTCHECK)
#undef TQ_RECALL
    default:
      // A control with no recallable field changes nothing and skips the redisplay.
      return;
  }
  // Redisplays so the recalled value shows in its control; a form without a window only has its
  // buffer changed.
  if (f.window) f.window->display();
}

}  // namespace tq::coform
