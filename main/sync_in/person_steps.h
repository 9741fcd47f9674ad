#pragma once
// The person steps shared by the officer and the member rows: find the
// appointment or membership the row names and its person, or the person the
// row describes, add one, top one up; the sort name carried into
// the person's appointments and memberships; and writing a buffer back to
// the row it was read from.
#include <string>

#include "main/sync_in/sync_apply.h"
#include "runtime/storage/table.h"

namespace tq::sync_in {

enum class Variant { Officer, Member };

enum class PersonMatch { None, Matched, Added };

// Finds the person of the row among those of its surname; without one, adds
// one (unless the row is a "Delete" row). The person is left in the PERSON
// buffer; a matched person is not yet topped up.
PersonMatch matchPerson(const RowView& r);

// Changes of a person that call for a change-of-details reminder.
struct PersonChanges {
  bool name = false, address = false, country = false, nationality = false, birth = false;
  std::string oldTitle, oldForenames, oldSurname, oldHonours;
  int32_t oldBirth = 0;
  std::string newNationality;
  int32_t newBirth = 0;
  bool any() const { return name || address || nationality || birth; }
};

// Updates the person in the PERSON buffer from the supplied columns; returns
// what changed for the reminders.
PersonChanges topUpPerson(const RowView& r, Variant v);

// Copies the person's sort name into his or her appointments and memberships.
void refreshPersonOfficerRecords();

// The appointment or membership a row names, read into `buffer`: by its
// unique reference, else by the outside program's identifier.
template <class Record>
bool findByReference(const RowView& r, rt::Table& table, Record& buffer, int referenceKey, int outsideKey) {
  if (!r.clipped(pe::DIRUNIQUEREF).empty()) {
    table.clear();
    buffer.UNIQUEREF = r.cell(pe::DIRUNIQUEREF);
    if (table.get(referenceKey) == 0) return true;
  }
  if (!r.clipped(pe::DIRECTORGUID_3RDPARTY).empty()) {
    table.clear();
    buffer.GUID_3RDPARTY = r.cell(pe::DIRECTORGUID_3RDPARTY);
    if (table.get(outsideKey) == 0) return true;
  }
  return false;
}

// Reads the person of the appointment or membership found by reference into
// PERSON; a failure throws.
void readPersonOf(int32_t personId);

// Finds the row of `buffer` again by `key` (other reads may have moved the
// table), keeping the buffer's values.
template <class Record>
int findAgain(rt::Table& table, Record& buffer, int key) {
  Record held = buffer;
  int rc = table.get(key);
  buffer = held;
  return rc;
}

// Writes `buffer` to its row, or deletes the row; a failure throws with `message`.
template <class Record>
void putBack(rt::Table& table, Record& buffer, int key, const std::string& message) {
  int rc = findAgain(table, buffer, key);
  if (rc == 0) rc = table.put();
  if (rc != 0) throw ApplyError("Synchronisation", message + table.errorText());
}
template <class Record>
void deleteBack(rt::Table& table, Record& buffer, int key, const std::string& message) {
  int rc = findAgain(table, buffer, key);
  if (rc == 0) rc = table.deleteRecord();
  if (rc != 0) throw ApplyError("Synchronisation", message + table.errorText());
}

// The row's change date for a change reminder: DATE_CHANGED, else DATECHANGED.
int32_t changeEventDate(const RowView& r);

// The common reminder fields: company, person, row date and time, notes.
void fillReminder(const RowView& r);

}  // namespace tq::sync_in
