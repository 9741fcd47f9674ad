#pragma once
// The part files of the older annual return (form 363a and the LLP's form
// LLP363) in the temporary folder, and their joining into one PDF: the parts
// that exist, in the fixed order; a part that printed nothing is missing.
#include <string>
#include <vector>

namespace tq::forms_pre2009 {

// "363a_1.pdf", "363a_2.pdf", "363a_3.pdf", "363a_4.pdf", "363a_dircont.pdf",
// "363a_seccont.pdf", "363a_othdshps.pdf", "363a_issshares.pdf", "363a_ppmembers.pdf".
const std::vector<std::string>& returnParts();

// Deletes every part file of the return (before its parts are printed again).
void deleteReturnParts();

// Joins the parts of `order` that exist in GLO:TEMPFOLDER into `output`;
// the number of parts joined (0 when none exists), -1 when a part cannot be
// read or the output cannot be written (the output is then not left behind).
int joinReturnParts(const std::vector<std::string>& order, const std::string& output);

}  // namespace tq::forms_pre2009
