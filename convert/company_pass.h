#pragma once
// The driver's own pass over the companies ("Checking Company Records") and
// the replacement of withdrawn form names in the minute wizard's texts.
#include <string>

namespace tq::convert {

// The rules of the pass on the COMPANY buffer; true when one changed it.
bool normaliseCompany();

// Every `from` in `text` replaced by "the appropriate forms", cut at 5000.
std::string replaceFormNames(std::string text, const std::string& from);

void CheckCompanyRecords();
void UpdateMinuteWizardTexts();

}  // namespace tq::convert
