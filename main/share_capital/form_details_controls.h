#pragma once
// The controls of the three detail windows of the older printed forms:
// "Form 123", "Form 391 Details" and "Form 88(2)".
#include "runtime/ui/window.h"

namespace tq::share_capital {

enum FormDetailsControl {
  FD_SHEET = 1, FD_TAB, FD_EXIT,
  // Form 123
  F123_DATE_PROMPT, F123_DATE, F123_DATE_CAL, F123_AMOUNT_PROMPT, F123_AMOUNT, F123_EXISTING_PROMPT, F123_EXISTING,
  F123_CURRENCY_PROMPT, F123_CURRENCY, F123_NARRATIVE_PROMPT, F123_NARRATIVE_TEXT, F123_OK,
  // Form 391
  F391_NAME_PROMPT, F391_NAME, F391_FIRM_PROMPT, F391_FIRM, F391_ADDRESS_PROMPT, F391_A1, F391_A2, F391_TOWN,
  F391_TOWN_NOTE, F391_COUNTY, F391_COUNTY_NOTE, F391_PCODE, F391_PCODE_NOTE, F391_RES_PROMPT, F391_RES, F391_RES_CAL,
  F391_REM_PROMPT, F391_REM, F391_REM_CAL, F391_PRINT,
  // Form 88(2)
  F882_CLASS_PROMPT, F882_CLASS, F882_PAY_PROMPT, F882_PAY_PROMPT2, F882_PAY, F882_PERIOD, F882_FROM_PROMPT, F882_FROM,
  F882_FROM_CAL, F882_TO_PROMPT, F882_TO, F882_TO_CAL, F882_NONCASH, F882_NONCASH_GROUP, F882_PERCENT_PROMPT,
  F882_PERCENT, F882_DETAILS_PROMPT, F882_DETAILS_PROMPT2, F882_DETAILS, F882_PRODUCE,
  // The margins of forms 123 and 88(2)
  FD_MARGINS, FD_TOP_PROMPT, FD_TOP, FD_LEFT_PROMPT, FD_LEFT, FD_PRESENTER,
};

void declareForm123(rt::ui::Window& w);
void declareForm391(rt::ui::Window& w);
// `classes`: the descriptions of the company's share classes for the drop list.
void declareForm882(rt::ui::Window& w, std::vector<std::string> classes);

}  // namespace tq::share_capital
