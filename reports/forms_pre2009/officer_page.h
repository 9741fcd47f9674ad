#pragma once
// The parts of the older officer forms' pages: the date boxes with their
// captions, the marked boxes, the name boxes, the usual residential address
// with its postcode and country, and the signature, presenter and foot.
#include <string>

#include "reports/forms_pre2009/old_form_page.h"

namespace tq::forms_pre2009 {

// What an officer form prints besides the record fields.
struct OfficerPageValues {
  bool director = false;
  std::string date = std::string(8, ' ');   // the form's date in its eight boxes
  std::string birth = std::string(8, ' ');  // blank for a secretary
  std::string dirFlag, secFlag;             // "X" in the box that applies
  std::string lines;                        // the consent line's strike-out
  std::string add1_2, nationality, occupation, otherDirText;
};

// Two groups of eight date boxes side by side (Day, Month, Year), named
// `prefix`_DD_1 ... `prefix`_YY_4 and BIRTH_DD_1 ... BIRTH_YY_4.
void dateRow(rr::Band& band, const std::string& dateCaption, const std::string& prefix, const std::string* date,
             const std::string& birthCaption, const std::string* birth, double y);
// A one-character box showing "X" or nothing.
void markBox(rr::Band& band, std::string name, const std::string* value, double x, double y);
// "* Style / Title", "* Honours etc", "Forename(s)", "Surname", and the
// previous names when `previous`.
void nameBoxes(rr::Band& band, double y, bool previous);
// "## Usual residential address" with the post town, county, postcode boxes and country.
void residentialAddress(rr::Band& band, const OfficerPageValues* v, double y);
// The signature block, the notes and the presenter foot of an officer form.
void presenterSignedFoot(rr::Band& band, const std::string& capacities);

}  // namespace tq::forms_pre2009
