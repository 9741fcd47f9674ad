#pragma once
// Control identifiers of the window "Dates and Contacts", for its callers and tests.
namespace tq::dates {

enum ControlId : int {
  SHEET = 1, TAB_DATES, TAB_CONTACTS, TAB_TAX, OK,
  DATEINCORP = 10, DATE_LAST_ACS, N1, DATE_LAST_AR, NEXTARDUEDATE,
  USER_DATE1 = 20,  // to USER_DATE1 + 9
  FIRST_FIELD = 40,  // comments, contact, bank and tax entries follow
  BANK_LETTER = 99,
  CALENDAR1 = 100,  // one calendar button per date, in the order of the dates
};

}  // namespace tq::dates
