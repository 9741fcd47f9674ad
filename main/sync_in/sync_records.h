#pragma once
// What the company, officer and member steps share: conditional assignment of
// a supplied cell, country codes, identifiers of new rows, notes and the
// filing-action reminder frame.
#include <cstdint>
#include <string>
#include <string_view>

#include "main/sync_in/sync_apply.h"
#include "runtime/storage/table.h"

namespace tq::sync_in {

// Text or number field from a cell: "|" leaves it.
template <class Field>
void assignCell(Field& field, std::string_view cell);
// Date field from a cell read as dd/mm/yyyy: "|" leaves it, blank clears it.
void assignDate(int32_t& field, std::string_view cell);

// The country's code in COUNTRIES ("OTHER" when not found) or UKCOUNTRIES ("NON-UK").
std::string countryCode(std::string_view country);
std::string ukCountryCode(std::string_view country);

// The identifier after the highest of `key` (1 for an empty table), keeping
// the buffer as it was.
template <class Record>
int32_t nextId(rt::Table& table, Record& buffer, int32_t Record::*id, int key) {
  Record saved = buffer;
  int32_t result = 1;
  if (table.setEnd(key) == 0 && table.previous() == 0) result = buffer.*id + 1;
  buffer = saved;
  return result;
}

// Appends "line break + text" to a notes memo, or sets it when empty.
template <class Memo>
void appendNote(Memo& notes, std::string_view text) {
  std::string s = notes.str();
  notes = s.empty() ? std::string(text) : s + "\r\n" + std::string(text);
}

// A record's content as one text, to tell whether it changed.
std::string recordImage(const rt::Table& table);

// Adds the FILINGACTION buffer under the next identifier; failure throws with
// "Error adding FilingAction entry:|..." naming `proc`.
void addReminder(const std::string& proc);

// The link identifier of reminders made for one change: six random digits,
// yyyymmdd and hhmmss.
std::string newLinkId();

// "dd/mm/yyyy" of a day number; blank for 0.
std::string dmy(int32_t date);

}  // namespace tq::sync_in

#include "functions/text/CONDITIONALASSIGN.h"

template <class Field>
void tq::sync_in::assignCell(Field& field, std::string_view cell) {
  tq::CONDITIONALASSIGN(field, cell);
}
