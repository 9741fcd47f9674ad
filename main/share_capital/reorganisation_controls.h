/*
 * Defines the wizard's control IDs and ReorganisationValues, the struct through which the window's
 * controls show and edit their data.
 */
#pragma once
// The controls of the "Share Reorganisation Wizard".
#include <string>

#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::share_capital {

// IDs run from 1 in declaration order, so inserting a name renumbers every ID after it.
enum ReorganisationControl {
  RW_INSTRUCTIONS = 1, RW_FOR_EVERY, RW_N, RW_OF_CLASS, RW_OLD_CLASS, RW_ASAT_PROMPT, RW_DATE, RW_DATE_CALENDAR,
  RW_REDEEM, RW_REMAINDER_PROMPT, RW_PRICE, RW_FORM42, RW_FORM42_ACCEPTED, RW_FORM42_NOT,
  RW_NEW_GROUP, RW_ISSUE1, RW_K1, RW_OF1, RW_CLASS1, RW_ISSUE2, RW_K2, RW_OF2, RW_CLASS2, RW_OPTIONAL,
  RW_TOTALS_PROMPT, RW_PAID_HEADING, RW_UNPAID_HEADING, RW_OLD_PAID, RW_OLD_UNPAID, RW_CLASS1_PROMPT, RW_CLASS1_PAID,
  RW_CLASS1_UNPAID, RW_CLASS2_PROMPT, RW_CLASS2_PAID, RW_CLASS2_UNPAID, RW_BALANCE_PROMPT, RW_BALANCE_PAID,
  RW_BALANCE_UNPAID, RW_LIST_PROMPT, RW_LIST, RW_TOTALS_LINE, RW_MEMBERS_PROMPT, RW_MEMBERS, RW_WARNING, RW_PROGRESS,
  RW_CALCULATE, RW_REPORT, RW_PROCEED, RW_CLEAR, RW_CLOSE,
};

// The values the window shows and edits.
struct ReorganisationValues {
  // Bound as ints to the three share-count entries.
  int n = 0, k1 = 0, k2 = 0;
  int32_t date = 0;
  int redeem = 0;
  // form42 holds "A" or "N", the radio values of the Form 42 group.
  std::string price = "0", form42 = "A";
  std::string oldClass, class1, class2;  // descriptions chosen
  // Amounts are kept as text, each starting at "0.00".
  std::string oldPaid = "0.00", oldUnpaid = "0.00", paid1 = "0.00", unpaid1 = "0.00", paid2 = "0.00",
              unpaid2 = "0.00", balancePaid = "0.00", balanceUnpaid = "0.00";
  std::string totalsLine, members = "0", remainderPrompt;
  rt::ui::ListRows rows;
};

void declareReorganisationWindow(rt::ui::Window& w, ReorganisationValues& v);

}  // namespace tq::share_capital
