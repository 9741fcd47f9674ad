#pragma once
// PersonsMailmergeExport: every person, in name order, to "persons.csv" in a
// folder the user chooses (XMAILMERGE3, file name in MERGEFILE), for a word
// processor's mail merge. Started on a thread of its own.
#include <cstdint>
#include <functional>
#include <string>

namespace tq {

void PersonsMailmergeExport();

namespace persons {

// The header row and the row of the person in the PERSON buffer (XMAILMERGE3 buffer).
void fillMailmergeHeader();
void fillMailmergeRow();

struct MailmergeResult {
  long long exported = 0;
  bool failed = false;  // an add failed; nothing after it was written
  std::string error;
};
// Adds the row in the XMAILMERGE3 buffer; false when it cannot be written.
bool addMailmergeRow();
// Tests: answering false makes the n-th row added (the header is 0) fail.
void setMailmergeAddCheck(std::function<bool(long long row)> check);

// Writes the file named in MERGEFILE anew, without a window: header and every person.
MailmergeResult writePersonsMailmerge();

}  // namespace persons
}  // namespace tq
