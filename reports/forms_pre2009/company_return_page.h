#pragma once
// What the four pages of a company's form 363a share: the two layouts'
// differing texts, the one-row source over ARMAIN, the part-file run, notes
// in the left-hand column, labelled boxes beside them, the date and postcode
// boxes and the registrar's foot.
#include <functional>
#include <string>
#include <vector>

#include "reports/forms2009/form_run.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "runtime/storage/table.h"

namespace tq::forms_pre2009::company_return {

// The texts in which the two layouts differ: October 2003 and October 2008.
struct Layout {
  bool newer;
  const char* edition() const { return newer ? "10/08" : "10/03"; }
  const char* countyRegion() const { return newer ? "County/Region" : "County / Region"; }
};

// The one ARMAIN row, read in file order.
struct MainRange : forms2009::KeyRange {
  explicit MainRange(rt::Table& t)
      : KeyRange("ARMain", [&t] { return t.set(-1); }, [&t] { return t.next(); }, [] { return true; }) {}
};

// Runs a page as the part file `file` with `userText` on the progress window.
forms2009::FormOutcome runPart(const std::string& file, const std::string& userText, rr::RecordSource& source,
                               rr::Report& report, std::function<void(rr::Report&)> print);

// A note in short lines in the left-hand column.
void note(rr::Band& b, const std::vector<std::string>& lines, double y);
// A label and its framed value, both to the right of the notes' column.
void labelled(rr::Band& b, const std::string& label, std::string name, Value value, double y, double w = 4600);
// Eight boxes for a date (`boxes` points at its eight characters) under Day, Month and Year.
void dayMonthYear(rr::Band& b, const std::string& name, const std::string* boxes, double y, double x = 1900);
// "UK Postcode" and its seven boxes.
void postcodeRow(rr::Band& b, const std::string& name, std::function<std::string()> postcode, double y,
                 double x = 4400);
// The receipt-date box, where to send the form and the version mark.
void registrarFoot(rr::Band& b, const Layout& l, double y);

}  // namespace tq::forms_pre2009::company_return
