#pragma once
// A company list report for tests: A4 portrait, a page header at 500, the
// body from 1000 to 10500 (9500 high), detail bands 250 high showing
// "Row <row>", and a page footer at 10700 with the page number.
#include <string>

#include "runtime/report/report.h"

namespace tqtest {

// A4 portrait: page header at 500, body from 1000 to 10500 (9500 high),
// detail bands 250 high, page footer at 10700 with the page number.
struct ListReport {
  rt::report::Report report;
  rt::report::Band detail{rt::report::BandKind::Detail};
  int row = 0;

  ListReport() {
    report.bodyX = 500;
    report.bodyY = 1000;
    report.bodyH = 9500;
    report.pageHeader.y = 500;
    report.pageHeader.add({.name = "title", .x = 500, .w = 4000, .h = 200, .text = "Company List"});
    report.pageFooter.y = 10700;
    report.pageFooter.add({.name = "page", .kind = rt::report::ControlKind::PageNumber, .x = 7000, .w = 500, .h = 200,
                           .align = rt::report::Align::Right});
    detail.h = 250;
    detail.add({.name = "name", .x = 0, .w = 3000, .h = 200, .source = [this] { return "Row " + std::to_string(row); }});
  }
};

}  // namespace tqtest
