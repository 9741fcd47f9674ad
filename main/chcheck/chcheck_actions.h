#pragma once
// What the detailed check changes in the own records to bring them into line
// with Companies House: the company details, the inspection location (the
// register addresses before October 2009), and the highlighted officer
// (delete, resign, update, import). Each change is written in one
// transaction with its export-link rows; the person change files are written
// only once it committed.
#include "main/chcheck/chcheck_run.h"

namespace tq::chcheck {

// The company details from the CHDATA_COMPANY buffer; the company area is
// compared again.
void UpdateCompanyFromCH(CheckRun& run);
// The inspection location and its registers (the register addresses before
// October 2009); the register area is compared again.
void UpdateSailFromCH(CheckRun& run);

// The officer actions work on the CHDATA_OFFICERS buffer (the highlighted
// row as stored) and the company in the COMPANY buffer.
void DeleteCHOfficer();
void ResignCHOfficer();
void UpdateCHOfficer(const CheckRun& run);
// `residentialFromCH` preset answer of the residential address question
// (-1: ask).
void ImportHighlightedCHOfficer(const CheckRun& run, int residentialFromCH = -1);

// The Companies House address of the officer row as the actions copy it.
struct CopiedAddress {
  std::string line1, line2, line3, town, county, postcode, countryCode, country;
};
CopiedAddress copiedAddress(const RuleSet& set);

// "dd/mm/yyyy hh:mm:ss: " and the text: the note of a record made from Companies House data.
std::string importNote(std::string_view text);

}  // namespace tq::chcheck
