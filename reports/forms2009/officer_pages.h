#pragma once
// Page parts shared by the officer and company forms: labelled field rows,
// address blocks, the labels of box rows, the "what this form is for"
// guidance and the presenter page with its checklist.
#include <string>
#include <vector>

#include "reports/forms2009/form_page.h"

namespace tq::forms2009 {

struct OfficerValues;

// A label at the main column's left and its field box to the right.
void labelled(rr::Band& b, const std::string& label, const std::string* value, double y,
              const std::string& name = {});
// The label of a row of boxes, right-aligned in the left column.
void boxLabel(rr::Band& b, const std::string& label, double y);
// Building name/number, street, third line, post town and county/region rows.
void address(rr::Band& b, const std::string* a1, const std::string* a2, const std::string* a3,
             const std::string* town, const std::string* county, double y);
// The WebFiling lines and the three columns: what the form is for (grey
// tick), what it is not for (grey cross), and where to find guidance.
void guidance(rr::Band& b, const std::vector<std::string>& forLines, const std::vector<std::string>& notForLines,
              bool webFiling = true);
// The smaller head of the later pages: the form's code and title.
void pageHead(rr::Band& b, const std::string& code, const std::string& title);

struct PresenterBlock {
  const std::string *name, *add1, *add2, *add3, *country, *postcodeBoxes, *dxNumber, *dxExchange, *telephone;
};
PresenterBlock presenterBlockOf(OfficerValues& v);

// The presenter page: presenter information with the presenter block, the
// checklist (its boxes printed empty), important information, where to send
// (`llp`: the addresses headed for LLPs) and further information.
void presenterPage(rr::Band& b, const PresenterBlock& p, const std::vector<std::string>& checklist, bool llp,
                   const std::string* emptyTick);

}  // namespace tq::forms2009
