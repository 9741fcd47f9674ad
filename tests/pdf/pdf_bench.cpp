// A long report laid out into page images and written to one PDF, beside a
// plain run that draws the same texts and lines straight onto the drawing
// library's PDF writer, in the same run: TQ_BENCH_PAGES pages (500 unless
// set), then four times as many. Counters: the time of each, their ratio,
// the memory each took above what the process held before it (peak resident
// size), which a report written page by page keeps flat as pages grow, and
// the pages of memory each touched first (minor faults, which cost the
// system's time). The ratio is given by wall time and by the thread's
// processor time, each the best of TQ_BENCH_ROUNDS runs taken in turns, and
// by processor time against the plain run with the C library's heap set as
// the report's writer sets it.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "reports/engine/pdf_xtools_report_class.h"
#include "runtime/report/report.h"
#include "tests/pdf/run_program.h"

namespace rr = rt::report;

namespace {

constexpr int kRowsPerPage = 38;

int pages() {
  const char* v = std::getenv("TQ_BENCH_PAGES");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 500;
}

// How often each is run, alternately (TQ_BENCH_ROUNDS, 3 unless set).
int rounds() {
  const char* v = std::getenv("TQ_BENCH_ROUNDS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 3;
}

std::string memberName(int row) { return "Member " + std::to_string(row * 7919); }
std::string shares(int row) { return std::to_string(row * 13) + ".00"; }

// Resident kilobytes: the peak since the last reset, or now.
long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(field));
  return 0;
}

struct Measure {
  double seconds = 0;
  double cpuSeconds = 0;  // the thread's own, which other work on the machine disturbs less
  double sysSeconds = 0;  // of which in the system
  double peakMib = 0;
  long faults = 0;  // pages of memory first touched (minor page faults)
};

double threadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
double threadSys() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) / 1e6;
}
long threadFaults() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_minflt;
}

// Runs `work`, timing it and taking the peak resident size above the start.
Measure measure(const std::function<void()>& work) {
  malloc_trim(0);  // what an earlier run freed goes back, so that it is not taken again unseen
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const long before = statusKb("VmRSS:");
  const auto start = std::chrono::steady_clock::now();
  const double cpu = threadCpu(), sys = threadSys();
  const long faults = threadFaults();
  work();
  Measure m;
  m.faults = threadFaults() - faults;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.cpuSeconds = threadCpu() - cpu;
  m.sysSeconds = threadSys() - sys;
  m.peakMib = static_cast<double>(statusKb("VmHWM:") - before) / 1024.0;
  return m;
}

void reportToPdf(const std::string& folder, int pageCount) {
  rr::Report report;
  report.bodyY = 1000;
  report.bodyH = 9500;
  report.pageHeader.y = 500;
  report.pageHeader.add({.name = "title", .x = 500, .w = 4000, .h = 200, .text = "Register of Members"});
  report.pageFooter.y = 10700;
  report.pageFooter.add({.name = "page", .kind = rr::ControlKind::PageNumber, .x = 7000, .w = 500, .h = 200});
  int row = 0;
  rr::Band detail;
  detail.h = 250;
  detail.add({.name = "no", .x = 500, .w = 600, .h = 200, .source = [&] { return std::to_string(row); }});
  detail.add({.name = "name", .x = 1200, .w = 3000, .h = 200, .source = [&] { return memberName(row); }});
  detail.add({.name = "shares", .x = 4300, .w = 1500, .h = 200, .source = [&] { return shares(row); },
              .align = rr::Align::Right});
  detail.add({.name = "rule", .kind = rr::ControlKind::Line, .x = 500, .y = 240, .w = 6800, .h = 0});
  report.open(folder);
  for (row = 1; row <= pageCount * kRowsPerPage; ++row) report.print(detail);
  report.endPage();
  tq::PDFXToolsReportClass writer;
  writer.INIT(report, folder + "/report.pdf");
  writer.SETPAPER(9, 1, 0, 0, 0);
  writer.SETTITLE("Register of Members");
  writer.GENERATE(report.pageQueue(), false, 0, 0);
  report.close();
}

// The same pages drawn straight onto the PDF writer, thousandths of an inch:
// the pages' drawing instructions come out as the report's do, but for the
// report's one saved and restored state a page.
void plainPdf(const std::string& folder, int pageCount) {
  if (!QCoreApplication::instance()) {
    static int argc = 3;
    static char a0[] = "pdf_bench", a1[] = "-platform", a2[] = "offscreen";
    static char* argv[] = {a0, a1, a2, nullptr};
    new QGuiApplication(argc, argv);
  }
  QPdfWriter writer(QString::fromStdString(folder + "/plain.pdf"));
  writer.setResolution(1000);
  writer.setTitle("Register of Members");
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  QPainter p(&writer);
  QFont font("Liberation Sans");
  font.setPointSizeF(10);
  font.setKerning(false);
  const int flags = Qt::AlignTop | Qt::TextDontClip;
  int row = 0;
  for (int page = 1; page <= pageCount; ++page) {
    if (page > 1) writer.newPage();
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(500, 500, 4000, 200), flags | Qt::AlignLeft, "Register of Members");
    for (int line = 0; line < kRowsPerPage; ++line) {
      ++row;
      const double y = 1000 + line * 250;
      p.drawText(QRectF(500, y, 600, 200), flags | Qt::AlignLeft, QString::number(row));
      p.drawText(QRectF(1200, y, 3000, 200), flags | Qt::AlignLeft, QString::fromStdString(memberName(row)));
      p.drawText(QRectF(4300, y, 1500, 200), flags | Qt::AlignRight, QString::fromStdString(shares(row)));
      p.setPen(QPen(Qt::black, 10));
      p.drawLine(QPointF(500, y + 240), QPointF(7300, y + 240));
      p.setPen(Qt::black);
    }
    p.drawText(QRectF(7000, 10700, 500, 200), flags | Qt::AlignLeft, QString::number(page));
  }
}

// The plain run with the C library set as the report's PDF writer sets it while
// it draws (large blocks from the heap, freed memory kept): what is left of
// the ratio is the report's own work.
void plainPdfSameHeap(const std::string& folder, int pageCount) {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  plainPdf(folder, pageCount);
  mallopt(M_MMAP_MAX, 65536);
  mallopt(M_TRIM_THRESHOLD, 128 << 10);
  malloc_trim(0);
}

void BM_ReportToPdf(benchmark::State& state) {
  const int pageCount = static_cast<int>(state.range(0));
  tqtest::PrivateTempDir tmp;
  const std::string folder = tmp.folder().path();
  plainPdf(folder, 2);  // the fonts and the drawing library loaded before either is measured
  Measure ours, plain, sameHeap;
  for (auto _ : state) {
    // Taken in turns, the best of each: other work on the machine only ever adds.
    for (int round = 0; round < rounds(); ++round) {
      Measure o = measure([&] { reportToPdf(folder, pageCount); });
      Measure p = measure([&] { plainPdf(folder, pageCount); });
      Measure h = measure([&] { plainPdfSameHeap(folder, pageCount); });
      if (round == 0 || h.cpuSeconds < sameHeap.cpuSeconds) sameHeap = h;
      if (round == 0 || o.seconds < ours.seconds) ours.seconds = o.seconds;
      if (round == 0 || o.cpuSeconds < ours.cpuSeconds)
        ours.cpuSeconds = o.cpuSeconds, ours.sysSeconds = o.sysSeconds, ours.faults = o.faults;
      if (round == 0 || p.seconds < plain.seconds) plain.seconds = p.seconds;
      if (round == 0 || p.cpuSeconds < plain.cpuSeconds)
        plain.cpuSeconds = p.cpuSeconds, plain.sysSeconds = p.sysSeconds, plain.faults = p.faults;
      ours.peakMib = std::max(ours.peakMib, o.peakMib);
      plain.peakMib = std::max(plain.peakMib, p.peakMib);
    }
    state.SetIterationTime(ours.seconds);
  }
  state.counters["pages"] = pageCount;
  state.counters["plain_s"] = plain.seconds;
  state.counters["vs_plain"] = ours.seconds / plain.seconds;
  state.counters["cpu_vs_plain"] = ours.cpuSeconds / plain.cpuSeconds;
  state.counters["cpu_vs_plain_same_heap"] = ours.cpuSeconds / sameHeap.cpuSeconds;
  state.counters["sys_s"] = ours.sysSeconds;
  state.counters["plain_sys_s"] = plain.sysSeconds;
  state.counters["faults"] = static_cast<double>(ours.faults);
  state.counters["plain_faults"] = static_cast<double>(plain.faults);
  state.counters["peak_mib"] = ours.peakMib;
  state.counters["plain_peak_mib"] = plain.peakMib;
}
BENCHMARK(BM_ReportToPdf)->Arg(pages())->Arg(4 * pages())->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
