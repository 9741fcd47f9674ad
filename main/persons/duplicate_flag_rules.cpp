/*
 * DuplicateFlagger keeps the previous visited person's reduced names and a list of marks, each
 * holding the value before and after the walk. flagDuplicatePersonsNow opens PERSON, walks it
 * along NAMEKEY through the flagger's range filter, and then has the flagger write only the
 * changed marks in one transaction. The marks are never written during the walk, so the read order
 * along the key is not disturbed by updates.
 */
#include "main/persons/duplicate_flag_rules.h"

#include "dictionary/tables/person/person.h"
#include "functions/text/ALPHANUMSPACEONLY.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::persons {

namespace {

std::string reduce(std::string_view text) { return rt::clip(ALPHANUMSPACEONLY(text)); }

// Marks 2 and 3 never become 1; a lone person only drops 3 to 2.
bool excluded(uint8_t mark) { return mark == 2 || mark == 3; }

}  // namespace

DuplicateFlagger::DuplicateFlagger(bool all, std::string_view surname, std::string_view forenames)
    : all_(all), surname_(rt::upper(rt::clip(surname))), forenames_(reduce(forenames)) {}

bool DuplicateFlagger::inRange() const {
  if (all_) return true;
  // The surname is only clipped and upper-cased, not reduced, so punctuation must match exactly
  // while forenames are compared reduced.
  if (rt::upper(PER.SURNAME.clip()) != surname_) return false;
  return forenames_.empty() || reduce(PER.FORENAMES.view()) == forenames_;
}

void DuplicateFlagger::visit(int64_t recordNumber) {
  visit(recordNumber, PER.SURNAME.view(), PER.FORENAMES.view(), PER.POSSIBLEDUPLICATE);
}

void DuplicateFlagger::visit(int64_t recordNumber, std::string_view surname, std::string_view forenames,
                             uint8_t mark) {
  ++visited_;
  std::string s = reduce(surname), f = reduce(forenames);
  Mark m{recordNumber, mark, mark};
  const bool equal = s == prevSurname_ && f == prevForenames_;
  if (!equal) {
    // Example: A and B equal, both 0: visiting B sets B to 1 and raises A to 1. Then C differs
    // with stored mark 1: C drops to 0.
    if (m.after == 3) m.after = 2;
    else if (m.after == 1) m.after = 0;
  } else {
    if (!excluded(m.after)) m.after = 1;
    // Only the immediately preceding mark is raised; in a run of three, the first was already
    // raised when the second was visited.
    if (!marks_.empty() && !excluded(marks_.back().after)) marks_.back().after = 1;
  }
  marks_.push_back(m);
  prevSurname_ = std::move(s);
  prevForenames_ = std::move(f);
}

std::vector<DuplicateFlagger::Mark> DuplicateFlagger::changes() const {
  std::vector<Mark> out;
  for (const Mark& m : marks_)
    if (m.after != m.before) out.push_back(m);
  return out;
}

int DuplicateFlagger::write() const {
  const std::vector<Mark> todo = changes();
  if (todo.empty()) return 0;
  int written = 0;
  rt::Transaction transaction({&PERSON}, 2);
  for (const Mark& m : todo) {
    // A record that cannot be reread is skipped, not counted, and keeps its mark.
    if (PERSON.getRecordNumber(m.recordNumber) != rt::kNoError) continue;
    PER.POSSIBLEDUPLICATE = m.after;
    if (PERSON.put() == rt::kNoError) ++written;
  }
  // A failed commit returns 0 even when puts were counted.
  if (transaction.active() && transaction.commit() != rt::kNoError) return 0;
  return written;
}

int flagDuplicatePersonsNow(bool all, std::string_view surname, std::string_view forenames) {
  rt::TableUse use(PERSON);
  DuplicateFlagger flagger(all, surname, forenames);
  PERSON.stream();
  PERSON.clear();
  if (PERSON.set(PER.NAMEKEY) == rt::kNoError)
    while (PERSON.next() == rt::kNoError)
      if (flagger.inRange()) flagger.visit(PERSON.recordNumber());
  PERSON.flush();
  // The count that write returns is ignored; the result is the number of in-range persons visited.
  flagger.write();
  return flagger.visited();
}

}  // namespace tq::persons
