/*
 * Helpers for the share class form that need no window: the Form 42 letter mapping, the fallback
 * for rounding places, the zero tests, the text of messages and titles, and the clearing of Form
 * 42 fields on a movement. None of them reads or writes a table. alignForm42 changes only the
 * movement passed in, and its caller writes it back.
 */
#include "main/share_capital/share_class_rules.h"

namespace tq::share_capital {

const std::vector<std::string>& form42Entries() {
  static const std::vector<std::string> entries = {
      "A - Unrestricted",
      "B - Restricted with forfeiture less than 5 years",
      "C - Restricted with forfeiture more than 5 years",
      "D - Restricted without forfeiture",
      "E - Convertible",
      "F - Artificially reduced market value",
      "G - Research institute spin out company",
  };
  return entries;
}

std::string form42Letter(int entry) {
  if (entry < 1 || entry > int(form42Entries().size())) return {};
  // Entries 1 to 7 map to the letters A to G, so 3 gives "C", and 0 or 8 gives empty text.
  return std::string(1, char('A' + entry - 1));
}

int form42Entry(std::string_view letter) {
  // The bound 'G' is fixed here, while form42Letter uses the size of the list.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'G') return 0;
  return letter[0] - 'A' + 1;
}

// For example, 4 stays 4, while 0 or 9 gives 6.
int roundingPlacesUsed(int stored) { return stored >= 2 && stored <= 6 ? stored : 6; }

// Because the value is rounded first, 0.0000004 counts as zero, and so does any negative amount.
bool payableIsZero(const rt::Decimal& payablePerShare) { return payablePerShare.round(6) <= rt::Decimal(0); }

std::string markedPaidMessage(int count) {
  return std::to_string(count) + " share transaction" + (count == 1 ? " was" : "s were") + " updated.";
}

std::string decimalsLine(int stored) {
  return "Payable/share, Paid/share & Unpaid/share shown to " + std::to_string(stored) +
         " decimal places, as specified in Main Details tab.";
}

bool nominalValueMissing(std::string_view nominal, std::string_view description) {
  // A blank description never warns. Otherwise the nominal value warns when, trimmed of spaces, it
  // is blank, unreadable or zero, so " 0.500000 " passes and "abc" warns.
  if (description.find_first_not_of(' ') == std::string_view::npos) return false;
  std::string t(nominal);
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return true;
  auto d = rt::Decimal::parse(t.substr(b, t.find_last_not_of(' ') - b + 1));
  return !d || *d == rt::Decimal(0);
}

std::string shareClassTitle(int request) {
  if (request == 1) return "New Share Type";
  if (request == 2) return "Amending Share Type Details";
  return "View Record";
}

bool alignForm42(MOVEMENTS_RECORD& m, std::string_view newType) {
  bool changed = false;
  // Types A, E, F and G clear the restriction elections, and every type but F clears the nature of
  // reduction. So "B" keeps the elections and clears the reduction.
  if ((newType == "A" || newType == "E" || newType == "F" || newType == "G") && !m.F42_RESTRICTIONELECTIONS.blank()) {
    m.F42_RESTRICTIONELECTIONS = "";
    changed = true;
  }
  if (newType != "F" && !m.F42_NATUREOFREDUCTION.blank()) {
    m.F42_NATUREOFREDUCTION = "";
    changed = true;
  }
  return changed;
}

}  // namespace tq::share_capital
