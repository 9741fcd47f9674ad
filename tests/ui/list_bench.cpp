// Opening and scrolling a list of 10,000 rows of 31 columns in the Qt backend.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTreeView>
#include <cstdlib>

#include "company_windows.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/program.h"

namespace {

using namespace rt::ui;

// Runs once per process and installs the offscreen Qt backend for both benchmarks. Passing 0 to
// setenv keeps a platform already chosen. argc and argv are static because QApplication needs them
// to stay valid for its lifetime.
void ensureQt() {
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    auto* a = new QApplication(argc, argv);
    auto backend = makeQtBackend();
    setBackend(backend);
    return a;
  }();
  (void)app;
}

// Builds rows with 31 cells each. Every third row gets icon 1, column 6 holds a name, column 8 a
// number, columns 11 to 26 hold dates, and odd rows tint column 6.
void fillRows(ListRows& rows, int count) {
  std::vector<Row> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    Row r;
    r.key = i;
    r.cells.resize(31);
    r.cells[0].icon = i % 3 == 0 ? 1 : 0;
    r.cells[6].text = "Company number " + std::to_string(i) + " Limited";
    r.cells[8].text = std::to_string(10000000 + i);
    for (int c = 11; c < 27; ++c) r.cells[c].text = "01/02/2024";
    if (i % 2) r.cells[6].bg = rgb(238, 241, 255);
    out.push_back(std::move(r));
  }
  rows.replace(std::move(out));
}

// Only a visible view named c1 counts, which skips views of windows already closed.
QTreeView* listView() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* v = qobject_cast<QTreeView*>(w); v && v->objectName() == "c1" && v->isVisible()) return v;
  return nullptr;
}

void BM_Open10000Rows(benchmark::State& state) {
  ensureQt();
  ListRows rows;
  fillRows(rows, 10000);
  // Each iteration opens, paints and closes a whole window. Events left queued are then dropped,
  // so they do not pile up across iterations.
  for (auto _ : state) {
    Window w("Bench List");
    fixture::declareList(w, rows, 31);
    w.control(fixture::LIST).icons({"~spot2_s.ico"});
    w.open();
    processUntilIdle();
    QTreeView* v = listView();
    if (!v || v->model()->rowCount() != 10000) state.SkipWithError("list not shown");
    v->viewport()->repaint();
    w.close();
    processUntilIdle();
    rt::dropEvents([](const rt::Event&) { return true; });
  }
}
BENCHMARK(BM_Open10000Rows)->Unit(benchmark::kMillisecond);

void BM_ScrollPage10000Rows(benchmark::State& state) {
  ensureQt();
  ListRows rows;
  fillRows(rows, 10000);
  Window w("Bench List");
  fixture::declareList(w, rows, 31);
  w.open();
  processUntilIdle();
  QTreeView* v = listView();
  QScrollBar* bar = v->verticalScrollBar();
  int pos = 0;
  for (auto _ : state) {
    // The position advances one page at a time and wraps at the maximum; max(1, …) avoids a modulo
    // by zero when there is nothing to scroll. For example, with a page step of 20 and a maximum
    // of 50 the positions run 20, 40, 10.
    pos = (pos + bar->pageStep()) % std::max(1, bar->maximum());
    bar->setValue(pos);
    v->viewport()->repaint();
  }
  w.close();
  processUntilIdle();
  rt::dropEvents([](const rt::Event&) { return true; });
}
BENCHMARK(BM_ScrollPage10000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
