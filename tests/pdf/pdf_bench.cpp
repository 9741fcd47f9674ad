// A 500-page report laid out into page images and written to one PDF.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "reports/engine/pdf_xtools_report_class.h"
#include "runtime/report/report.h"
#include "tests/pdf/run_program.h"

namespace rr = rt::report;

static void BM_FiveHundredPageReport(benchmark::State& state) {
  tqtest::PrivateTempDir tmp;
  for (auto _ : state) {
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
    detail.add({.name = "name", .x = 1200, .w = 3000, .h = 200, .source = [&] { return "Member " + std::to_string(row * 7919); }});
    detail.add({.name = "shares", .x = 4300, .w = 1500, .h = 200, .source = [&] { return std::to_string(row * 13) + ".00"; }, .align = rr::Align::Right});
    detail.add({.name = "rule", .kind = rr::ControlKind::Line, .x = 500, .y = 240, .w = 6800, .h = 0});
    report.open(tmp.folder().path());
    for (row = 1; row <= 500 * 38; ++row) report.print(detail);
    report.endPage();
    tq::PDFXToolsReportClass writer;
    writer.INIT(report, tmp.folder().file("bench.pdf"));
    writer.SETPAPER(9, 1, 0, 0, 0);
    writer.SETTITLE("Register of Members");
    writer.GENERATE(report.pageQueue(), false, 0, 0);
    state.counters["pages"] = static_cast<double>(report.pageQueue().size());
    report.close();
  }
}
BENCHMARK(BM_FiveHundredPageReport)->Unit(benchmark::kMillisecond)->Iterations(1);
