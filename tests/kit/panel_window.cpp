/*
 * Builds the company window the kit tests drive: a task panel and a list of three companies,
 * beside Insert, Lock and Rename buttons. The panel subclass adds its headers and tasks on the
 * window thread and stores their ids in the shared log, so tests can address them and read the
 * lines its EXECUTEACTION writes. The theme is applied only when PXPGlobal reports an active
 * theme. The panel is initialised after the window opens, and Lock then toggles Insert while
 * Rename retitles the print task and refreshes the panel.
 */
#include "panel_window.h"

#include "dictionary/globals/col.h"
#include "kit/pxp_global.h"
#include "kit/pxp_window.h"
#include "kit/task_panel.h"
#include "runtime/ui/window.h"

namespace kitfixture {

void Log::add(std::string line) {
  // The window thread adds lines while the test thread takes them, so both lock the same mutex.
  std::lock_guard<std::mutex> lock(mutex);
  lines.push_back(std::move(line));
}

std::vector<std::string> Log::take() {
  std::lock_guard<std::mutex> lock(mutex);
  return std::exchange(lines, {});
}

Log& log() {
  // A function-local static: one Log per process, built on its first use.
  static Log l;
  return l;
}

namespace {

// Used for disabled task text when COL::TASKPANEL_TASKS_DISABLED is 0.
constexpr std::int32_t rgbGrey = rt::ui::rgb(128, 128, 128);

class CompanyPanel final : public tq::POTaskPanelClass {
 public:
  void INIT(int control) override {
    // Headers, tasks and colours are added only while INITED is false, so a repeated INIT does not
    // add them a second time.
    if (!INITED) {
      Log& l = log();
      l.actions = ADDHEADER("Company Actions", 0, true, "~COMPANY.ICO");
      l.insertTask = ADDTASK("New company", INSERT, true, "~NEW.ICO", false, "Add a company");
      SETTASKMIMICTEXT(l.actions, l.insertTask, false);
      SETTASKMIMICTIP(l.actions, l.insertTask, true);
      l.printTask = ADDTASK("Print registers", 0, false, "~PRINT.ICO", false, "Print the statutory registers");
      ADDTASK("Show officers", 0, false, "~PERSON.ICO", false, "");
      l.filing = ADDHEADER("Filing", 1, true);
      ADDTASK("Annual return due", 0, false, "~EFILE.ICO", false, "");
      l.infoTask = ADDTASK("3 reminders outstanding", 0, false, "", false, "");
      // The info task is disabled, so it shows as text only.
      SETDISABLED(l.filing, l.infoTask, true);
      SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, 0, 0);
      SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                  COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
      SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                  COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT, COL::TASKPANEL_HIHEADER_TEXTHOVER);
      SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, 0, 0, COL::TASKPANEL_TASKS_TEXT, 0,
                  COL::TASKPANEL_TASKS_DISABLED ? COL::TASKPANEL_TASKS_DISABLED : rgbGrey);
      SETFONT("MS Sans Serif", 13);
      SETMARGINS(5, 15, 5, 10);
      SETTASKSPACING(0);
      SETAPPNAME("tessalon.EXE");
    }
    POTaskPanelClass::INIT(control);
  }
  // For a header (task 0), value decides the state: value 0 expands the header and any other value
  // collapses it, logged as "header <value>". Task clicks log the task's title and kind.
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value) override {
    if (!task) {
      SETEXPANDED(header, !value);
      log().add("header " + std::to_string(value));
      return;
    }
    log().add("task " + GETTASKTITLE(header, task) + " kind " + std::to_string(kind));
  }
};

}  // namespace

void CompanyWindow(const rt::ThreadParameters&) {
  rt::ui::Window w("Companies", "");
  w.at({0, 0, 360, 220}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_RESIZABLE);
  w.add(rt::ui::Kind::Panel, PANEL, "", {0, 0, 110, 220}).anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_TOP | rt::ui::ANCHOR_BOTTOM);
  w.add(rt::ui::Kind::List, LIST, "", {116, 6, 238, 180})
      .column({"Company", 120})
      .column({"Number", 50})
      .column({"Next return", 60})
      .anchor(rt::ui::ANCHOR_GROW);
  rt::ui::ListRows rows;
  rows.add({{{"Alpha Holdings Ltd"}, {"01234567"}, {"14/03/2025"}}, 1});
  rows.add({{{"Beta Trading Ltd"}, {"07654321"}, {"02/07/2025"}}, 2});
  rows.add({{{"Gamma Properties LLP"}, {"OC301234"}, {"30/11/2025"}}, 3});
  w.control(LIST).rows(rows);
  w.add(rt::ui::Kind::Button, INSERT, "&Insert", {116, 196, 50, 14}).tip("Insert a company").anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_BOTTOM);
  w.add(rt::ui::Kind::Button, LOCK, "&Lock", {170, 196, 50, 14}).anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_BOTTOM);
  w.add(rt::ui::Kind::Button, RENAME, "&Rename", {224, 196, 50, 14}).anchor(rt::ui::ANCHOR_LEFT | rt::ui::ANCHOR_BOTTOM);
  CompanyPanel panel;
  tq::PXPWindowClass theme;
  w.open();
  // The line heights are set before theme.INIT.
  if (tq::PXPGlobal.ISTHEMEACTIVE()) {
    theme.SETLISTBOXDEFAULTLINEHEIGHT(11);
    theme.SETDROPLISTDEFAULTLINEHEIGHT(11);
    theme.INIT(&tq::PXPGlobal, 0);
  }
  panel.INIT(PANEL);
  bool locked = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == INSERT) log().add("insert pressed");
    if (e.control == LOCK) {
      locked = !locked;
      w.enable(INSERT, !locked);
    }
    // SETTASKTITLE alone does not redraw the panel; REFRESH shows the new title.
    if (e.control == RENAME) {
      panel.SETTASKTITLE(log().actions, log().printTask, "Print all registers");
      panel.REFRESH();
    }
  }
}

}  // namespace kitfixture
