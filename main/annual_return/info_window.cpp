/*
 * Runs the modal "Annual Return Information" window. open proposes the return and from dates, the
 * company type and the register locations in globals; declareInfo binds the controls to an Info
 * and to those globals; firstDisplay warns and sets the first box state. On every event the box
 * rules, changes check and visibility rules run again. ARCANCEL is "Y" from opening and is cleared
 * only when print passes all checks and copies the choices into the handover globals. The
 * fully-paid tick is returned.
 */
#include "main/annual_return/info_window.h"

#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/allotments/CHECKMEMBERSLEFTBALANCES.h"
#include "functions/allotments/VALIDATETRANSFERS.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/logs/VIEWLOG.h"
#include "main/annual_return/info_controls.h"
#include "main/annual_return/info_rules.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/work_tables.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;
using B = annual_return::MembersBoxes;


// Listed in the same order as MembersBoxes::Box and Info::boxes, so the index of a matching
// control id is also the box index.
const int kBoxIds[5] = {ARI_NOCHANGES, ARI_CHANGES_PAPER, ARI_CHANGES_OTHER, ARI_LIST_PAPER, ARI_LIST_OTHER};

// The checkbox bindings take ints, so the boxes are kept as ints here and converted by boxesOf and
// takeBoxes.
struct Info {
  std::string companyName, folder;
  int fullyPaid = 0, produceFile = 0, presenter = 0, increment = 0;
  int boxes[5] = {};
  bool shareClasses = false;
};

annual_return::MembersBoxes boxesOf(const Info& x) {
  using namespace annual_return;
  MembersBoxes b;
  for (int i = 0; i < 5; ++i) b.box[i] = x.boxes[i] != 0;
  return b;
}
void takeBoxes(Info& x, const annual_return::MembersBoxes& b) {
  using namespace annual_return;
  for (int i = 0; i < 5; ++i) x.boxes[i] = b.box[i] ? 1 : 0;
}

// All three date entries share this picture.
rt::ui::Control& bindInfoDate(rt::ui::Control& c, int32_t& date) { return rt::ui::bindPicture(c, date, "@d06b"); }

// A transfer of a member, or a member entered, from MOVEMENTS_FROM to ARDATE.
bool changesInPeriod(int32_t company) {
  rt::TableUse moves(MOVEMENTS), members(MEMBERS);
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOV.DATE = MOVEMENTS_FROM;
  MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY);
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company && MOV.DATE <= ARDATE)
    if (MOV.DATE >= MOVEMENTS_FROM && !MOV.MEMBE_COMPANYRID.clip().empty() && MOV.TYPE.clip() == "Transfer")
      return true;
  MEMBERS.clear();
  MEM.COMPANYID = company;
  MEMBERS.setAt(MEM.COMPANYIDKEY);
  while (MEMBERS.next() == 0 && MEM.COMPANYID == company)
    if (MEM.DATE_ENTERED >= MOVEMENTS_FROM && MEM.DATE_ENTERED <= ARDATE) return true;
  return false;
}

void declareInfo(rt::ui::Window& w, Info& x) {
  w.at({0, 0, 400, 360}).flags(rt::ui::WF_MODAL | rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Button, ARI_PRINT, "Print Annual Return", {8, 340, 90, 14}).flags(rt::ui::CF_DEFAULT);
  w.add(Kind::Button, ARI_EXIT, "Exit", {332, 340, 60, 14}).flags(rt::ui::CF_CANCEL).tip("Exit without printing return");
  w.add(Kind::Check, ARI_PRESENTER, "Include Presenter's details on final page", {8, 6, 200, 10}).use(x.presenter);
  w.add(Kind::Prompt, ARI_NUMBER_PROMPT, "Company Number:", {8, 20, 70, 10});
  w.add(Kind::String, ARI_NUMBER, "", {80, 20, 100, 10}).use([] { return COM.REGNO.clip(); }, nullptr);
  w.add(Kind::Prompt, ARI_NAME_PROMPT, "Company Name:", {8, 32, 70, 10});
  w.add(Kind::String, ARI_NAME, "", {80, 32, 310, 10}).use(x.companyName);
  w.add(Kind::Option, ARI_TYPE, "Company Type", {8, 46, 200, 100})
      .tip("Select type of company")
      .use([] { return std::to_string(ARCOMPANYTYPE); },
           [](const std::string& v) { ARCOMPANYTYPE = int16_t(std::atoi(v.c_str())); });
  const char* types[] = {"PLC",
                         "Private Company Limited by Shares",
                         "Private Company Ltd by Guarantee (no share cap)",
                         "Private Company Ltd by Shares (exempt)",
                         "Private Company Ltd by Guarantee (exempt)",
                         "Private unlimited Company with Share Capital",
                         "Private unlimited Company without Share Capital",
                         "Limited Liability Partnership (LLP)"};
  for (int i = 0; i < 8; ++i)
    w.add(Kind::Radio, ARI_TYPE1 + i, types[i], {12, 56 + 11 * i, 192, 10}).parent(ARI_TYPE).value(std::to_string(i + 1));
  w.add(Kind::Prompt, ARI_TRADED, "(Traded on a Regulated Market)", {212, 56, 150, 10});
  w.add(Kind::Group, ARI_RETURN_GROUP, "Return Info", {8, 150, 384, 66});
  w.add(Kind::Prompt, ARI_DATE_PROMPT, "Date of this return", {14, 160, 150, 10});
  bindInfoDate(w.add(Kind::Entry, ARI_DATE, "", {170, 160, 56, 10}), ARDATE)
      .tip("Enter date of this return - will default to 1 year after previous return date");
  w.add(Kind::Button, ARI_DATE_CAL, "...", {228, 160, 12, 10});
  w.add(Kind::Prompt, ARI_FROM_PROMPT, "Include share transactions in List of Past && Present Members from:",
        {14, 172, 150, 10});
  bindInfoDate(w.add(Kind::Entry, ARI_FROM, "", {170, 172, 56, 10}), MOVEMENTS_FROM);
  w.add(Kind::Button, ARI_FROM_CAL, "...", {228, 172, 12, 10});
  w.add(Kind::Prompt, ARI_FROM_NOTE, "e.g. day AFTER Last Annual Return, or Date Incorporated", {244, 172, 146, 10});
  w.add(Kind::Prompt, ARI_NEXT_PROMPT, "Date of next return", {14, 184, 150, 10});
  bindInfoDate(w.add(Kind::Entry, ARI_NEXT, "", {170, 184, 56, 10}), ARDATENEXT)
      .tip("Enter the date of the next return if before anniversary of this one ");
  w.add(Kind::Button, ARI_NEXT_CAL, "...", {228, 184, 12, 10});
  w.add(Kind::Prompt, ARI_NEXT_NOTE, "(if before anniversary of this return)", {244, 184, 146, 10});
  w.add(Kind::Check, ARI_FULLY_PAID, "Treat share trans. without payable values as \"fully paid\"", {14, 196, 220, 10})
      .use(x.fullyPaid);
  w.add(Kind::Check, ARI_INCREMENT, "Change Last Annual Return date after printing", {14, 206, 220, 10})
      .use(x.increment);
  w.add(Kind::Group, ARI_MEMBERS_GROUP, "Past and present Members", {8, 220, 384, 72});
  w.add(Kind::Prompt, ARI_MEMBERS_NOTE,
        "NB. Selecting \"In Another Format\" enables option to produce a \"Bulk Shareholder\" list on disk to send to "
        "Companies House.  This is mainly used when you have large numbers of shareholders that you do not wish to "
        "print and is too large to be e-filed.",
        {14, 230, 372, 20});
  w.add(Kind::Prompt, ARI_PAPER_HEAD, "On Paper", {250, 250, 50, 10});
  w.add(Kind::Prompt, ARI_OTHER_HEAD, "In Another Format", {310, 250, 76, 10});
  w.add(Kind::Prompt, ARI_NOCHANGES_PROMPT, "There were no changes in the period", {14, 260, 200, 10});
  w.add(Kind::Check, ARI_NOCHANGES, "", {260, 260, 10, 10}).use(x.boxes[0]);
  w.add(Kind::Prompt, ARI_CHANGES_PROMPT, "A list of changes is enclosed", {14, 270, 200, 10});
  w.add(Kind::Check, ARI_CHANGES_PAPER, "", {260, 270, 10, 10}).use(x.boxes[1]);
  w.add(Kind::Check, ARI_CHANGES_OTHER, "", {330, 270, 10, 10}).use(x.boxes[2]);
  w.add(Kind::Prompt, ARI_LIST_PROMPT, "A full list of members is enclosed", {14, 280, 200, 10});
  w.add(Kind::Check, ARI_LIST_PAPER, "", {260, 280, 10, 10}).use(x.boxes[3]);
  w.add(Kind::Check, ARI_LIST_OTHER, "", {330, 280, 10, 10}).use(x.boxes[4]);
  w.add(Kind::Group, ARI_BULK_GROUP, "Bulk Shareholder List", {8, 296, 384, 40});
  w.add(Kind::Prompt, ARI_BULK_NOTE,
        "A file containing the list of Shareholders can be produced, in a format that can be sent to Companies House.",
        {14, 304, 372, 10});
  w.add(Kind::Check, ARI_PRODUCE_FILE, "Produce Shareholder File", {14, 316, 120, 10}).use(x.produceFile);
  w.add(Kind::Prompt, ARI_FOLDER_PROMPT, "Select folder:", {140, 316, 50, 10});
  w.add(Kind::String, ARI_FOLDER, "", {190, 316, 180, 10}).use(x.folder);
  w.add(Kind::Button, ARI_FOLDER_BUTTON, "...", {374, 316, 12, 10});
}

// The bulk-list rule and the date rule.
void applyRules(rt::ui::Window& w, Info& x) {
  using namespace annual_return;
  // The bulk-list controls show only when an "In Another Format" box is ticked. The folder
  // controls also need "Produce Shareholder File", which is reset when the bulk controls are
  // hidden.
  const bool bulk = x.boxes[B::ChangesOther] || x.boxes[B::ListOther];
  if (!bulk) x.produceFile = 0;
  for (int id : {ARI_BULK_GROUP, ARI_BULK_NOTE, ARI_PRODUCE_FILE}) w.hide(id, !bulk);
  for (int id : {ARI_FOLDER_PROMPT, ARI_FOLDER, ARI_FOLDER_BUTTON}) w.hide(id, !bulk || !x.produceFile);
  // From the ar01 date the next-return date is cleared and its controls hidden, and the fully-paid
  // tick is offered. Before that date the tick is cleared and hidden.
  const bool ar01 = ARDATE >= ar01Date();
  if (ar01) ARDATENEXT = 0;
  else x.fullyPaid = 0;
  w.hide(ARI_FULLY_PAID, !ar01);
  for (int id : {ARI_NEXT_PROMPT, ARI_NEXT, ARI_NEXT_CAL, ARI_NEXT_NOTE}) w.hide(id, ar01);
}

void checkMemberChanges(Info& x) {
  using namespace annual_return;
  MembersBoxes b = boxesOf(x);
  const bool anyTicked = b[B::NoChanges] || b[B::ChangesOnPaper] || b[B::ChangesOther];
  // The check runs only when a "no changes" or "changes" box is ticked. A full list is valid
  // either way.
  if (!anyTicked) return;
  const std::string text = annual_return::changesCheck(b, changesInPeriod(COM.COMPANYID));
  if (text.empty()) return;
  rt::message(text, "Past & Present Members", rt::Icon::Exclamation);
  // Boxes are written back only when the check found a conflict and reset them.
  takeBoxes(x, b);
}

void syncGlobals(const Info& x) {
  rt::Text<1>* globals[5] = {&ARNOCHANGES, &ARCHANGESONPAPER, &ARCHANGESOTHER, &ARLISTONPAPER, &ARLISTOTHER};
  // Ticked boxes become "1", unticked ones become "".
  for (int i = 0; i < 5; ++i) *globals[i] = x.boxes[i] ? "1" : "";
  PRESENTER_FLAG = uint8_t(x.presenter);
  ARINCREMENTDATE = uint8_t(x.increment);
  GLO::BULKSHAREHOLDERFOLDER = x.folder;
}

// The problems before printing; false when the user keeps the window open.
bool problemsAccepted(const Info& x) {
  using namespace annual_return;
  std::string problems;
  if (ARDATE >= ar01Date()) {
    // From the ar01 date SHARETYPECAPITAL is rebuilt, and a nonzero result counts as mismatched
    // transfers. Every row is then scanned for blank voting rights or a zero payable value.
    const bool mismatched = POPULATESHARETYPECAPITAL(MOVEMENTS_FROM, ARDATE, uint8_t(x.fullyPaid), 1) != 0;
    bool blankRights = false, nilPayable = false;
    rt::TableUse use(SHARETYPECAPITAL);
    SHARETYPECAPITAL.clear();
    SHARETYPECAPITAL.set();
    while (SHARETYPECAPITAL.next() == 0) {
      blankRights = blankRights || STC.RIGHTS.clip().empty();
      nilPayable = nilPayable || STC.PAYABLE_PER_SHARE.value() == rt::Decimal(0);
    }
    problems = capitalProblems(mismatched, blankRights, nilPayable);
  }
  CHECKMEMBERSLEFTBALANCES(COM.COMPANYID, ARDATE, problems, 20000);
  // Leading and trailing blanks are trimmed before the transfer problems are appended, so a
  // problems text of only spaces counts as none.
  problems = rt::clip(problems) + VALIDATETRANSFERS(COM.COMPANYID, ARDATE);
  if (rt::clip(problems).empty()) return true;
  VIEWLOG("Problems", problems, 1, 1);
  // Defaults to No, so the return is produced despite problems only on an explicit Yes.
  return rt::message("Do you wish to produce the Annual Return form|without correcting these problems?||If you do, "
                     "the return may be rejected by Companies House.",
                     "Problems", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) == rt::BUTTON_YES;
}

// "Print Annual Return": true when the window is to close.
bool print(rt::ui::Window& w, Info& x) {
  // A from date of 0 is accepted. Any other from date must be earlier than the return date.
  if (MOVEMENTS_FROM != 0 && MOVEMENTS_FROM >= ARDATE) {
    rt::message("You must enter a \"from\" date for share transactions which must be BEFORE the Date of this return.",
                "Invalid date", rt::Icon::Exclamation);
    w.select(ARI_FROM);
    return false;
  }
  if (x.produceFile && rt::clip(x.folder).empty()) {
    rt::message("Please select a folder to save the Bulk Shareholder List in.", "No folder selected",
                rt::Icon::Exclamation);
    return false;
  }
  if (!problemsAccepted(x)) return false;
  // The folder is saved only when a file is produced. Otherwise it is cleared, so syncGlobals
  // stores an empty folder.
  if (x.produceFile) rt::putIni("Folders", "BulkShareholderFolder", rt::clip(x.folder), "tessalon.ini");
  else x.folder.clear();
  syncGlobals(x);
  FROM_DATE = MOVEMENTS_FROM;
  TO_DATE = ARDATE;
  // Clearing ARCANCEL is the sign that printing was chosen and passed its checks.
  ARCANCEL = "";
  return true;
}

void open(Info& x) {
  using namespace annual_return;
  fillPresenterContact();
  for (auto* g : {&ARNOCHANGES, &ARCHANGESONPAPER, &ARCHANGESOTHER, &ARLISTONPAPER, &ARLISTOTHER}) *g = "";
  // ARCANCEL starts as "Y", so closing the window by any route other than a successful print
  // counts as cancelled.
  ARCANCEL = "Y";
  ARDATE = proposedReturnDate(COM.DATE_LAST_AR, COM.NEXTARTODATE);
  const TypeBox type = printedCompanyType(COM.TYPECOMPANY.view(), COM.TRADEDPLC == 1);
  ARCOMPANYTYPE = type.box;
  ARTRADEDPLC = type.traded ? 1 : 0;
  AR_REGNO = COM.REGNO.view();
  AR_NAME = COM.NAME.view();
  x.folder = rt::getIni("Folders", "BulkShareholderFolder", "", "tessalon.ini");
  ensureWorkTables();
  readRegisterLocations(COM.COMPANYID);
  x.companyName = fullCompanyName();
  MOVEMENTS_FROM = proposedMovementsFrom(COM.DATE_LAST_AR, COM.DATEINCORP);
  x.presenter = PRESENTER_FLAG;
  x.increment = ARINCREMENTDATE;
  // Passed to the box rules: unticking one paper box ticks the other only when there are share
  // classes.
  x.shareClasses = NUMSHTYPES != 0;
}

void firstDisplay(rt::ui::Window& w, Info& x) {
  using namespace annual_return;
  const bool noSic = COM.SICODE.clip().empty() && COM.SICODE2.clip().empty() && COM.SICODE3.clip().empty() &&
                     COM.SICODE4.clip().empty();
  // Companies typed "LLP" are not warned about missing trade classifications.
  if (noSic && COM.TYPECOMPANY.clip() != "LLP")
    rt::message("WARNING!\r\n\r\nNo Trade Classifications have been entered for this company.", "WARNING",
                rt::Icon::Exclamation);
  // Types without share capital keep the members, from-date and fully-paid controls disabled.
  // MOVEMENTS_FROM is zeroed and the boxes stay unticked.
  if (withoutShareCapital(ARCOMPANYTYPE)) {
    for (int id : {ARI_MEMBERS_GROUP, ARI_MEMBERS_NOTE, ARI_NOCHANGES, ARI_CHANGES_PAPER, ARI_CHANGES_OTHER,
                   ARI_LIST_PAPER, ARI_LIST_OTHER, ARI_FROM_PROMPT, ARI_FROM, ARI_FROM_CAL, ARI_FROM_NOTE,
                   ARI_FULLY_PAID})
      w.enable(id, false);
    MOVEMENTS_FROM = 0;
  }
  w.hide(ARI_TRADED, ARTRADEDPLC != 1);
  MembersBoxes b;
  if (!withoutShareCapital(ARCOMPANYTYPE)) applyAllBoxRules(b, x.shareClasses);
  takeBoxes(x, b);
  applyRules(w, x);
  w.display();
}

void chooseFolder(Info& x) {
  rt::ui::FileRequest request;
  request.mode = rt::ui::FileRequest::Folder;
  request.title = "Select Folder";
  request.folder = x.folder;
  request.filter = "All Files|*.*";
  if (auto chosen = rt::ui::chooseFile(request)) x.folder = *chosen;
}

}  // namespace

uint8_t AnnualReturnInformation() {
  using namespace annual_return;
  Info x;
  // These tables stay open until the function returns, for the whole life of the window.
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), registers(REGISTERS), members(MEMBERS), moves(MOVEMENTS);
  open(x);
  rt::ui::Window w("Annual Return Information", "AnnualReturnInformation");
  declareInfo(w, x);
  w.open();
  firstDisplay(w, x);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE means the window has closed, which ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    // Runs on every event before the control is handled, so edits to the dates or boxes are
    // rechecked even without an accepted event.
    checkMemberChanges(x);
    applyRules(w, x);
    if (e.code == rt::EVENT_ACCEPTED) {
      for (int i = 0; i < 5; ++i)
        if (e.control == kBoxIds[i]) {
          MembersBoxes b = boxesOf(x);
          applyBoxRule(b, B::Box(i), x.shareClasses);
          takeBoxes(x, b);
          checkMemberChanges(x);
          applyRules(w, x);
        }
      switch (e.control) {
        case ARI_DATE_CAL:
        case ARI_FROM_CAL:
        case ARI_NEXT_CAL: {
          // Each calendar button edits its own date global.
          int32_t& date = e.control == ARI_DATE_CAL ? ARDATE : e.control == ARI_FROM_CAL ? MOVEMENTS_FROM : ARDATENEXT;
          CALPOP(date);
          w.select(e.control - 1);
          applyRules(w, x);
          break;
        }
        case ARI_FOLDER_BUTTON:
          chooseFolder(x);
          break;
        case ARI_PRINT:
          if (print(w, x)) w.post(rt::EVENT_CLOSEWINDOW);
          break;
        case ARI_EXIT:
          ARCANCEL = "Y";
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
    w.display();
  }
  // On cancel the presenter and increment ticks are still stored. A successful print has already
  // stored them through syncGlobals.
  if (!ARCANCEL.clip().empty()) {
    PRESENTER_FLAG = uint8_t(x.presenter);
    ARINCREMENTDATE = uint8_t(x.increment);
  }
  // Always 0 for returns before the ar01 date, because applyRules clears the tick there.
  return uint8_t(x.fullyPaid);
}

namespace {
// Registered under the procedure name; the thread parameters and the returned tick are not used.
const ProcedureRegistration kInfo(proc::AnnualReturnInformation,
                                  [](const rt::ThreadParameters&) { AnnualReturnInformation(); });
}  // namespace

}  // namespace tq
