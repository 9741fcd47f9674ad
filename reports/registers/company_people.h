#pragma once
// What the label, address-list and envelope-sheet reports share: the views
// over the current company's officers and members with the person and company
// of each row, and a text box that prints only the lines its box holds.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/report/report.h"
#include "runtime/report/view.h"

namespace tq::registers {

// The current company (COID) of a company report.
int32_t currentCompany();

// The company's officers (FLAG, TEMPDATE) or members (M_FLAG, M_TEMPDATE) as
// the labels select them, in filed-as or folio order, with PERSON and COMPANY
// read for each row (cleared when missing).
struct CompanyPeopleView {
  CompanyPeopleView(bool members, int32_t company);
  ~CompanyPeopleView();
  rt::report::View& view();

 private:
  std::unique_ptr<rt::report::RecordSource> source_;
  std::unique_ptr<rt::report::View> view_;
};

// A text of several lines (CR LF between them) cut to the lines that fit
// the box: text that does not fit is left off.
rt::report::Control fittedText(const std::string* value, double x, double y, double w, double h,
                               rt::report::FontSpec font);

}  // namespace tq::registers
