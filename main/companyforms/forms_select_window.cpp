/*
 * Runs the Select Form window on the calling thread. It checks rights, claims the one-window slot,
 * reads the current company, rejects an asked-for form that does not suit the company, then builds
 * the list and loops on events. After each event the buttons are recomputed from the company's
 * prerequisites, the rights and GLO::STATFORMTHREADRUNNING. e-File and Produce turn the
 * highlighted row into a RowAction, start it and record the reminder family it settles. Those
 * families are offered for removal when the loop ends. gOpenThread and the statutory-form flag are
 * shared with other threads.
 */
#include "main/companyforms/forms_select_window.h"

#include <atomic>
#include <cstdlib>
#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/queues/report_queue.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/filing_actions/REMOVEFILINGACTION.h"
#include "main/common/form_rights.h"
#include "main/companyforms/form_start.h"
#include "main/companyforms/forms_select_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// The access key and the three right names. ds_Holds looks up each right by its name within this
// list.
constexpr std::string_view kAccessKey = "StatFormsSelect_Company";
constexpr std::string_view kSelectRights = "Access|Efile|Print";

// The thread of the open selection window (0: none).
std::atomic<int> gOpenThread{0};

// One open window's state: the asked-for form, the series value bound to the SFS_SERIES option,
// the rows together with their list cells, the last problems text, the rights bits and the
// families started so far.
struct Selection {
  std::string asked;
  std::string series;  // "1": the 2009 series
  std::vector<companyforms::SelectRow> rows;
  rt::ui::ListRows listRows;
  std::string problems;
  uint32_t rights = 0;
  bool llp = false;
  std::set<std::string> started;
};

// Reads COMPANY by the id in the COID text; a non-numeric text gives id 0. On a failed read the
// buffer is cleared but keeps the id, so later code sees blank fields and the prerequisite checks
// report them. A presenter id of 0, or a failed presenter read, leaves PRESENTERS clear, which is
// reported as no presenter. REGISTERS is treated the same way as COMPANY.
void readSelectedCompany() {
  COMPANY.clear();
  COM.COMPANYID = int32_t(std::strtol(COID.clip().c_str(), nullptr, 10));
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) {
    const int32_t id = COM.COMPANYID;
    COMPANY.clear();
    COM.COMPANYID = id;
  }
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  REGISTERS.clear();
  REG.COMPANYID = COM.COMPANYID;
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) {
    REGISTERS.clear();
    REG.COMPANYID = COM.COMPANYID;
  }
}

// Fills REPORTQUEUE and the list cells from the rows in one pass, so list row n (1-based) is
// s.rows[n-1]. The queue is freed first so that rows of an earlier series do not remain.
void fill(Selection& s) {
  using namespace companyforms;
  s.rows = selectRows(s.asked, s.llp, s.series == "1");
  REPORTQUEUE.free();
  std::vector<rt::ui::Row> rows;
  for (const auto& r : s.rows) {
    REPORTQUEUE.clear();
    REPORTQUEUE.FORMNO = r.label;
    REPORTQUEUE.DESCRIPTION = r.description;
    REPORTQUEUE.PRINT = r.print;
    REPORTQUEUE.EF = r.efile;
    REPORTQUEUE.add();
    rows.push_back({{rt::ui::Cell{r.label}, rt::ui::Cell{r.description}}, 0});
  }
  s.listRows.replace(std::move(rows));
}

// Returns null when nothing is selected or the 1-based number lies past the rows.
const companyforms::SelectRow* highlighted(const Selection& s, rt::ui::Window& w) {
  using namespace companyforms;
  const int row = w.selectedRow(SFS_LIST);
  if (row < 1 || size_t(row) > s.rows.size()) return nullptr;
  return &s.rows[size_t(row) - 1];
}

// Rereads the company on every call, so changes made elsewhere while the window is open show up.
// The problems text is kept for the info button.
void setSelectButtons(Selection& s, rt::ui::Window& w) {
  using namespace companyforms;
  readSelectedCompany();
  s.problems = prerequisiteProblems();
  const SelectButtons b =
      selectButtons(!s.problems.empty(), highlighted(s, w), rt::ds_Holds(s.rights, kSelectRights, "Efile"),
                    rt::ds_Holds(s.rights, kSelectRights, "Print"), GLO::STATFORMTHREADRUNNING != 0);
  w.hide(SFS_EFILE, !b.efileShown);
  w.enable(SFS_EFILE, b.efileEnabled);
  w.hide(SFS_INFO, !b.infoShown);
  w.enable(SFS_PRODUCE, b.produceEnabled);
}

void declareFormsSelect(rt::ui::Window& w, Selection& s) {
  using namespace rt::ui;
  // A modal, resizable, centred window with a timer. Timer events pass through the event loop like
  // any other, and the loop refreshes the buttons after each one.
  w.at({0, 0, 400, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE | WF_MODAL).timer(50)
      .alertKey(rt::kSetAccessKey);
  w.add(Kind::Prompt, SFS_HEADING, "Company Statutory Forms", {8, 6, 200, 12});
  auto& list = w.add(Kind::List, SFS_LIST, "", {8, 22, 384, 172}).anchor(ANCHOR_GROW);
  list.column({"Form", 70}).column({"Description", 300}).rows(s.listRows);
  w.add(Kind::Option, SFS_SERIES, "", {8, 198, 170, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM).use(s.series);
  w.add(Kind::Radio, SFS_PRE, "Pre Oct 09", {12, 200, 70, 10}).parent(SFS_SERIES).value("0");
  w.add(Kind::Radio, SFS_POST, "Post Oct 09", {90, 200, 70, 10}).parent(SFS_SERIES).value("1");
  w.add(Kind::Button, SFS_EFILE, "e-File", {174, 218, 60, 16}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, SFS_INFO, "e-Filing not available - click for info", {84, 218, 150, 16})
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM).flags(CF_HIDDEN);
  w.add(Kind::Button, SFS_PRODUCE, "Produce Form", {240, 218, 80, 16}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, SFS_CLOSE, "Close", {326, 218, 66, 16}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM).flags(CF_CANCEL);
}

// A ThisThread action runs at once, without the flag. A NewThread action first takes the flag,
// except on the Test page, and returns silently when another form holds it. E-filed Efile_
// procedures other than 882, AR01 and SH01 open the e-filing window; the printed AD03 and AD04 do
// too, with mode "1". Everything else starts as a plain procedure. Both buttons are disabled at
// once. The family is recorded for ThisThread starts too, but not when the flag was refused or the
// action is Nothing.
void start(Selection& s, rt::ui::Window& w, const companyforms::SelectRow& row, const companyforms::RowAction& a, bool efiled) {
  using namespace companyforms;
  if (a.start == Start::Nothing) return;
  const ProcedureName name(a.procedure);
  auto text = [&a](size_t i) { return i < a.texts.size() ? a.texts[i] : std::string(); };
  if (a.start == Start::ThisThread) {
    callProcedure(name, text(0), text(1), text(2));
  } else {
    if (a.takesFlag && !takeStatutoryForm()) return;  // a statutory form window is open already
    if (a.printingFlag) PRINTOREMAIL = 1;
    if (!a.takesFlag) {
      startProcedure(name, text(0), text(1), text(2));
    } else if (efiled && a.procedure.rfind("Efile_", 0) == 0 && a.procedure != "Efile_882" &&
               a.procedure != "Efile_AR01" && a.procedure != "Efile_SH01") {
      startFormWindow(a.procedure == "Efile_AA01"   ? Form::AA01
                      : a.procedure == "Efile_123"  ? Form::F123
                      : a.procedure == "Efile_190"  ? Form::F190
                      : a.procedure == "Efile_287"  ? Form::F287
                      : a.procedure == "Efile_353"  ? Form::F353
                      : a.procedure == "Efile_AD01" ? Form::AD01
                      : a.procedure == "Efile_AD02" ? Form::AD02
                      : a.procedure == "Efile_AD03" ? Form::AD03
                                                    : Form::AD04,
                      text(0));
    } else if (!efiled && (a.procedure == "Efile_AD03" || a.procedure == "Efile_AD04")) {
      startFormWindow(a.procedure == "Efile_AD03" ? Form::AD03 : Form::AD04, text(0));
    } else {
      startStatutoryForm(name, text(0), text(1), text(2));
    }
    w.disable(SFS_EFILE);
    w.disable(SFS_PRODUCE);
  }
  if (const std::string f = startedFamily(row.label, efiled); !f.empty()) s.started.insert(f);
}

// Rereads the company so that COM.REGNO is current, then offers each started family in
// closingFamilies order.
void offerReminders(const Selection& s) {
  using namespace companyforms;
  readSelectedCompany();
  for (const auto& family : closingFamilies())
    if (s.started.count(family)) REMOVEFILINGACTION(family, COM.REGNO.view());
}

}  // namespace

// Rights are checked before the slot is claimed. When another thread holds the slot, that thread
// gets a focus event and this call returns. OpenMark clears the slot on every later return,
// including the one for an unsuitable form. An unsuitable asked-for form shows the warning and
// offers to remove its reminder without opening the window.
void StatFormsSelect_Company(const std::string& formNumber) {
  using namespace companyforms;
  // The statutory-form flag is not cleared here: a form window started from
  // an earlier selection window may still be open, and every form gives the
  // flag back however it ends.
  Selection s;
  s.rights = askRights(kAccessKey, kSelectRights);
  if (!rt::ds_Holds(s.rights, kSelectRights, "Access")) {
    showAccessRestricted(kAccessKey);
    return;
  }
  int expected = 0;
  // On failure, compare_exchange_strong leaves the holder's thread number in expected, and that
  // thread is the one given focus.
  if (!gOpenThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::Event focus;
    focus.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, focus);
    return;
  }
  struct OpenMark {
    ~OpenMark() { gOpenThread = 0; }
  } openMark;
  // Keeps the three tables in use for as long as this function runs.
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), registers(REGISTERS);
  readSelectedCompany();
  s.llp = COM.TYPECOMPANY.clip() == "LLP";
  s.asked = rt::clip(formNumber);
  if (!s.asked.empty() && !formSuits(s.asked, s.llp)) {
    rt::message(notValidText(s.asked, COM.TYPECOMPANY.view()), "Form not valid", rt::Icon::Exclamation);
    REMOVEFILINGACTION(s.asked, COM.REGNO.view());
    return;
  }
  // The radio starts at the later series from the cut-over date or in Test mode. It is hidden when
  // a form is asked for, because selectRows then ignores the series.
  s.series = series2009(rt::today(), GLO::XML_MODE) ? "1" : "0";
  fill(s);
  rt::ui::Window w("Select Form", "StatFormsSelect_Company");
  declareFormsSelect(w, s);
  w.open();
  if (!s.asked.empty()) w.hide(SFS_SERIES);
  w.selectRow(SFS_LIST, 1);
  setSelectButtons(s, w);
  w.select(SFS_LIST);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Rights are reread whenever the window regains focus, including on the focus event that a
    // second call posts.
    if (e.code == rt::EVENT_GAINFOCUS) {
      s.rights = askRights(kAccessKey, kSelectRights);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(kAccessKey, kSelectRights);
    } else if ((e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION) && e.control == SFS_SERIES) {
      fill(s);
      w.selectRow(SFS_LIST, 1);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      const SelectRow* row = highlighted(s, w);
      switch (e.control) {
        case SFS_INFO:
          callProcedure(proc::ViewProblems, s.problems);
          break;
        case SFS_EFILE:
          // The problems are recomputed and every condition of the enabled state is checked again
          // before acting, so a button left enabled by an earlier refresh starts nothing.
          setSelectButtons(s, w);
          if (row && row->efile && s.problems.empty() && rt::ds_Holds(s.rights, kSelectRights, "Efile") &&
              GLO::STATFORMTHREADRUNNING == 0)
            start(s, w, *row, efileAction(row->label), true);
          break;
        case SFS_PRODUCE:
          if (row && row->print && rt::ds_Holds(s.rights, kSelectRights, "Print") && GLO::STATFORMTHREADRUNNING == 0)
            start(s, w, *row, produceAction(row->label), false);
          break;
        case SFS_CLOSE:
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
    // Resets the buttons after every event, which also enables them again once a started form
    // gives the flag back.
    if (w.isOpen()) setSelectButtons(s, w);
  }
  // Runs after the loop ends and before OpenMark gives up the slot.
  offerReminders(s);
}

namespace {
const ProcedureRegistration kSelect(proc::StatFormsSelect_Company,
                                    [](const rt::ThreadParameters& p) { StatFormsSelect_Company(p.p1); });
}  // namespace

}  // namespace tq
