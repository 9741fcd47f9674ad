#pragma once
// The rules of the company form that need no window: company types and what
// they allow, change-reminder form numbers, the presenter's address split,
// the registration number check, the overdue colouring of the dates window,
// the annual-return date messages and the e-mail copy text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::coform {

// The company types of the type drop list, in order; "LLP" only when
// `llpEnabled`; a blank entry last.
std::vector<std::string> companyTypes(bool llpEnabled);

enum class TypeGroup { Other, WithoutShareCapital, LLP };
// Exact comparison, trailing blanks not significant.
TypeGroup typeGroup(std::string_view type);

// What the form lets the user work with for a type.
struct TypeRules {
  bool shareTypesTab = true, directorsTab = true, certificatesTab = true;
  bool dividendsButton = true, significantHoldings = true, shareReorganisation = true;
  int totalHoldingWidth = 65, designatedWidth = 0;
};
TypeRules typeRules(std::string_view type);

// Form numbers of the change reminders: the 2009 series from 1 October 2009
// or in test mode, the numbered forms before.
enum class ChangeKind { RegisteredOffice, AccountingReferenceDate };
std::string changeFormNumber(ChangeKind kind, bool llp, int32_t today, int xmlMode);

// The registered office lines taken from a presenter: line 1 and line 2 split
// at the first comma of the presenter's first line.
struct OfficeLines {
  std::string add1, add2;
};
OfficeLines splitPresenterLine(std::string_view presenterAdd1);

// The registration number as requested: upper case, a numeric one padded to
// 8 digits; `valid` when exactly 8 digits or capital letters.
struct RegNoCheck {
  std::string number;
  bool valid = false;
};
RegNoCheck checkRegNo(std::string_view regno);

// Dates window: whether a date is shown red (overdue or due soon).
enum class DateRule { LastMadeUp, NextDue, NextReturnDue, UserDate };
bool dateOverdue(DateRule rule, int32_t date, int32_t today, int threshold);
// "Over n days ago" / "Within n days of today" texts.
std::string overText(int days);
std::string withinText(int days);
std::string userDateText(int days);

// The answers of the "Next A/R made up to" field: which message (if any) a
// change from `previous` to `now` shows.
enum class NextArMessage { None, NowDue, NoLongerDue };
NextArMessage nextArMessage(int32_t previous, int32_t now, int32_t today);

// One year after `date` (29 February gives 28 February).
int32_t oneYearAfter(int32_t date);

// The e-mail copy: addresses joined by CR LF, blank ones skipped, at most
// 50000 characters.
std::string joinEmails(const std::vector<std::string>& addresses);

// dd/mm/yyyy, blank for 0.
std::string ddmmyyyy(int32_t date);

}  // namespace tq::coform
