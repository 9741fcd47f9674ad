// The three lists of the officer form (the person's directorships in other
// companies kept here, those outside, the director's interests in shares),
// the Forms/Reports menu and the appointment's filing-action reminders.
#include <algorithm>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "main/officers/officer_rules.h"
#include "main/officers/update_directors_controls.h"
#include "main/officers/update_directors_state.h"
#include "runtime/core/text.h"

namespace tq::officers {

namespace {

// Orange marks a company in the same group as GLO::GROUPNAME. Green marks a dormant company in
// fillInternal, and an interest with OWNSHARES 1 in fillInterests.
constexpr rt::ui::Colour kOrange = 0x0080FF, kGreen = 0x008000;

rt::ui::Cell cell(std::string text, rt::ui::Colour fg = rt::ui::COLOUR_NONE) {
  rt::ui::Cell c;
  c.text = std::move(text);
  c.fg = fg;
  return c;
}

std::string total(size_t n) { return std::to_string(n); }

// Lists the person's appointments as director in other companies kept here. The alias buffers
// A_DIR and A_COM do the reading, so DIR and COM are left untouched.
void fillInternal(DirectorsForm& f) {
  struct Entry {
    std::string name;
    rt::ui::Row row;
  };
  std::vector<Entry> rows;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = DIR.PERSONID;
  // The scan starts at the person's key and stops at the first row of another person or at any
  // read error. A person id of 0 gives an empty list.
  if (DIR.PERSONID != 0 && ALIAS_DIRECTORS.setAt(A_DIR.PERSONIDKEY) == rt::kNoError)
    while (ALIAS_DIRECTORS.next() == rt::kNoError && A_DIR.PERSONID == DIR.PERSONID) {
      // Skips this company's own appointment and any row not flagged "Director". With Exclude Left
      // ticked, any appointment with a leaving date is skipped too.
      if (A_DIR.COMPANYID == DIR.COMPANYID || !(A_DIR.DIRECTORFLAG == "Director")) continue;
      if (f.excludeLeft && A_DIR.DATE_LEFT != 0) continue;
      ALIAS_COMPANY.clear();
      A_COM.COMPANYID = A_DIR.COMPANYID;
      // A company that cannot be read leaves a cleared buffer, so its row shows blank company
      // columns.
      if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != rt::kNoError) ALIAS_COMPANY.clear();
      if (A_COM.ARCHIVE_FLAG == 1) continue;
      const bool group = !GLO::GROUPNAME.blank() && A_COM.GROUPNAME.clip() == GLO::GROUPNAME.clip();
      // Group colour takes precedence over dormant, so a dormant company in the same group shows
      // orange.
      const rt::ui::Colour fg = group ? kOrange : A_COM.DORMANT_FLAG == 1 ? kGreen : rt::ui::COLOUR_NONE;
      rt::ui::Row r;
      r.cells = {cell(A_COM.NAME.clip(), fg), cell(A_COM.REGNO.clip(), fg), cell(dmy(A_DIR.DATE_APPOINTED), fg),
                 cell(dmy(A_DIR.DATE_LEFT), fg), cell(A_DIR.REASON_LEFT.clip(), fg), cell(A_COM.GROUPNAME.clip(), fg)};
      r.key = A_DIR.DIRECTORID;
      // The sort key is the upper-cased name, so "abc Ltd" and "ABC Ltd" compare alike, and
      // stable_sort keeps equal names in scan order. Each row's key is the other appointment's
      // DIRECTORID.
      rows.push_back({rt::upper(A_COM.NAME.clip()), std::move(r)});
    }
  std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  std::vector<rt::ui::Row> out;
  for (Entry& e : rows) out.push_back(std::move(e.row));
  f.internalTotal = total(out.size());
  f.internal.replace(std::move(out));
}

// Lists the person's directorships outside the program from OTHERDIRECTORSHIPS. externalAt keeps
// each row's record number in list order, so a highlighted row can be read back by its position.
void fillExternal(DirectorsForm& f) {
  std::vector<rt::ui::Row> out;
  f.externalAt.clear();
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = PER.PERSONID;
  if (PER.PERSONID != 0 && OTHERDIRECTORSHIPS.setAt(OTH.PERSONIDKEY) == rt::kNoError)
    while (OTHERDIRECTORSHIPS.next() == rt::kNoError && OTH.PERSONID == PER.PERSONID) {
      if (f.excludeLeft && OTH.TO_DATE != 0) continue;
      rt::ui::Row r;
      r.cells = {cell(OTH.COMPANY_NAME.clip()), cell(OTH.COMPANY_NUMBER.clip()), cell(dmy(OTH.FROM_DATE)),
                 cell(dmy(OTH.TO_DATE)), cell(OTH.COMMENTS.clip())};
      r.key = OTHERDIRECTORSHIPS.recordNumber();
      f.externalAt.push_back(r.key);
      out.push_back(std::move(r));
    }
  f.externalTotal = total(out.size());
  f.external.replace(std::move(out));
}

void fillInterests(DirectorsForm& f) {
  std::vector<rt::ui::Row> out;
  f.interestAt.clear();
  DIRINTEREST.clear();
  DIRINT.DIRECTORID = DIR.DIRECTORID;
  // Interests are keyed by this appointment's DIRECTORID, so an appointment whose id is 0 shows
  // none.
  if (DIR.DIRECTORID != 0 && DIRINTEREST.setAt(DIRINT.DIRIDMEMFROMDATEBERIDKEY) == rt::kNoError)
    while (DIRINTEREST.next() == rt::kNoError && DIRINT.DIRECTORID == DIR.DIRECTORID) {
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
      ALIAS_PERSON.clear();
      // The member's surname and forenames come through MEMBERS and then ALIAS_PERSON. When either
      // lookup fails, A_PER stays cleared and those cells are blank.
      if (!DIRINT.MEMBER_COMPANYID.blank() && MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == rt::kNoError) {
        A_PER.PERSONID = MEM.PERSONID;
        if (ALIAS_PERSON.get(A_PER.BYPERSONID) != rt::kNoError) ALIAS_PERSON.clear();
      }
      const rt::ui::Colour fg = DIRINT.OWNSHARES == 1 ? kGreen : rt::ui::COLOUR_NONE;
      rt::ui::Row r;
      r.cells = {cell(DIRINT.MEMBERID.clip(), fg), cell(A_PER.SURNAME.clip(), fg), cell(A_PER.FORENAMES.clip(), fg),
                 cell(dmy(DIRINT.FROMDATE), fg), cell(dmy(DIRINT.TODATE), fg)};
      r.key = DIRINTEREST.recordNumber();
      f.interestAt.push_back(r.key);
      out.push_back(std::move(r));
    }
  f.interestTotal = "Records: " + total(out.size());
  f.interests.replace(std::move(out));
}

// The record of the highlighted row of a list, read into its buffer.
bool readHighlighted(DirectorsForm& f, int list, rt::Table& table, const std::vector<int64_t>& at) {
  // Rows are counted from 1, so row 1 reads at[0]. A row of 0, or one past the end of the list,
  // answers false.
  const int row = f.w.selectedRow(list);
  if (row < 1 || size_t(row) > at.size()) return false;
  return table.getRecordNumber(at[size_t(row) - 1]) == rt::kNoError;
}

}  // namespace

// Reloads COM, PRE and PER for the appointment in DIR, refills the three lists, then sets the
// buttons. Request 6 disables all six list buttons, an empty list disables its Open and Delete,
// and missing insert or delete rights disable New or Delete.
void DirectorsForm::refresh(bool) {
  const int32_t company = DIR.COMPANYID;
  COMPANY.clear();
  COM.COMPANYID = company;
  if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != rt::kNoError) PRESENTERS.clear();
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
  fillExternal(*this);
  fillInterests(*this);
  fillInternal(*this);
  for (int id : {UD_EXT_CHANGE, UD_EXT_DELETE}) w.enable(id, !external.empty() && request != 6);
  for (int id : {UD_INT_CHANGE, UD_INT_DELETE}) w.enable(id, !interests.empty() && request != 6);
  w.enable(UD_EXT_INSERT, request != 6 && (rights & RIGHT_INSERT));
  w.enable(UD_INT_INSERT, request != 6 && (rights & RIGHT_INSERT));
  if (!(rights & RIGHT_DELETE)) w.disable(UD_EXT_DELETE), w.disable(UD_INT_DELETE);
  everyPass();
  w.display();
}

// Request 1 starts a new external row for this person; any other request reads the highlighted row
// first. DIR is put back from the saved copy after the procedure returns, and refresh then reloads
// the other buffers from it.
void DirectorsForm::externalCommand(int req) {
  if (req == 1 && !(rights & RIGHT_INSERT)) return;
  if (req == 3 && !(rights & RIGHT_DELETE)) return;
  const DIRECTORS_RECORD kept = DIR;
  if (req == 1) {
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = PER.PERSONID;
  } else if (!readHighlighted(*this, UD_EXTERNAL, OTHERDIRECTORSHIPS, externalAt)) {
    return;
  }
  GLOBALREQUEST = req;
  VCRREQUEST = 0;
  callProcedure(proc::UpdateOtherDirectorships);
  GLOBALREQUEST = 0;
  DIR = kept;
  refresh(true);
}

void DirectorsForm::interestCommand(int req) {
  if (req == 1 && !(rights & RIGHT_INSERT)) return;
  if (req == 3 && !(rights & RIGHT_DELETE)) return;
  const DIRECTORS_RECORD kept = DIR;
  const COMPANY_RECORD company = COM;
  if (req == 1) {
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = DIR.DIRECTORID;
  } else if (!readHighlighted(*this, UD_INTERESTS, DIRINTEREST, interestAt)) {
    return;
  }
  GLOBALREQUEST = req;
  VCRREQUEST = 0;
  callProcedure(proc::UpdateDirInterest);
  GLOBALREQUEST = 0;
  DIR = kept;
  COM = company;
  refresh(true);
}

// Runs the report selector and acts on its GLOBALRESPONSE. Codes 1 to 3 and the ranges 101-104,
// 111-112 and 121-124 open officer form screens, while codes 4 to 6 set the report globals and
// start print procedures. Every path ends by starting the filing-action check and refreshing.
void DirectorsForm::formsReports() {
  GLOBALREQUEST = 0;
  callProcedure(proc::ReportSelect_Dir);
  const int code = GLOBALRESPONSE;
  GLOBALRESPONSE = 0;
  const std::string longName = rt::clip(COM.CORRESPADDRESS.str());
  auto reportValues = [&] {
    DIRID = DIR.DIRECTORID;
    COMP_REG_NO = COM.REGNO.view();
    // The clipped correspondence-address field serves as the long company name when it is not
    // blank; otherwise the company name is used.
    ARLONGCONAME = longName.empty() ? COM.NAME.clip() : longName;
  };
  auto screen = [&](OfficerScreen s) {
    SetOfficerFormGlobals(reminders);
    INSERTMODE = int16_t(openingRequest == 1 ? 1 : 2);
    OpenOfficerFormScreen(s, reminders);
  };
  if (code == 1) screen(OfficerScreen::F288a);
  else if (code == 2) screen(OfficerScreen::F288b);
  else if (code == 3) screen(OfficerScreen::F288c);
  else if (code >= 101 && code <= 104) screen(OfficerScreen::AP);
  else if (code == 111 || code == 112) screen(OfficerScreen::TM);
  else if (code >= 121 && code <= 124) screen(OfficerScreen::CH);
  else if (code == 4) {
    reportValues();
    // When the form was opened to change, the appointment row is re-read and the buffer values put
    // back before the single-register print procedure is started.
    if (reminders.openedToChange) {
      const DIRECTORS_RECORD now = DIR;
      DIRECTORS.clear();
      DIR.DIRECTORID = now.DIRECTORID;
      const bool found = DIRECTORS.get(DIR.DIRECTORIDKEY) == rt::kNoError;
      DIR = now;
      if (found) DIRECTORS.put();
    }
    INSERTMODE = int16_t(openingRequest == 1 ? 1 : 2);
    startProcedure(proc::PRINT_REG_DIR_SINGLE, {}, {}, {}, 25000);
  } else if (code == 5) {
    reportValues();
    COMP_NAME = COM.NAME.view();
    startProcedure(proc::PRINT_OTHER_DIRECTORSHPS, {}, {}, {}, 25000);
  } else if (code == 6) {
    reportValues();
    startProcedure(proc::PRINT_SINGLE_DIR_INT, {}, {}, {}, 25000);
  }
  startCheckFilingAction("DIR", DIR.UNIQUEREF.clip());
  refresh(true);
}

// Browses the filing actions for this appointment's unique ref, restores DIR, refreshes the form,
// then starts the filing-action check again.
void DirectorsForm::filingReminders() {
  const DIRECTORS_RECORD kept = DIR;
  callProcedure(proc::BrowseFilingAction, "DIR", DIR.UNIQUEREF.clip());
  GLOBALREQUEST = 0;
  DIR = kept;
  refresh(true);
  startCheckFilingAction("DIR", DIR.UNIQUEREF.clip());
}

}  // namespace tq::officers
