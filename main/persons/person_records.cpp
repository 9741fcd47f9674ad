/*
 * Compares two person records field by field, and copies a person's DIRECTORS or MEMBERS rows out
 * of the shared buffer. The copying walk starts at the person's id on PERSONIDKEY and stops once
 * the id in the buffer changes.
 */
#include "main/persons/person_records.h"


namespace tq::persons {

namespace {

template <class T>
bool same(const T& a, const T& b) {
  // A field that has str() counts as equal when its texts match as stored or after clip, so "Smith
  // " equals "Smith". Other fields use ==.
  if constexpr (requires { a.str(); }) return a.str() == b.str() || rt::clip(a.str()) == rt::clip(b.str());
  else return a == b;
}

template <class R, class Field>
std::vector<R> rowsOf(rt::Table& table, R& buffer, Field field, int key, int32_t personId) {
  std::vector<R> rows;
  table.clear();
  buffer.*field = personId;
  if (table.setAt(key) != rt::kNoError) return rows;
  while (table.next() == rt::kNoError && buffer.*field == personId) rows.push_back(buffer);
  return rows;
}

}  // namespace

bool sameRecord(const PERSON_RECORD& a, const PERSON_RECORD& b) {
#define TQ_PERSON_SAME(name, type) \
  if (!same(a.name, b.name)) return false;
  TQ_PERSON_FIELDS(TQ_PERSON_SAME)
#undef TQ_PERSON_SAME
  return true;
}

std::vector<DIRECTORS_RECORD> appointmentsOf(int32_t personId) {
  return rowsOf(DIRECTORS, DIR, &DIRECTORS_RECORD::PERSONID, DIR.PERSONIDKEY, personId);
}

std::vector<MEMBERS_RECORD> membershipsOf(int32_t personId) {
  return rowsOf(MEMBERS, MEM, &MEMBERS_RECORD::PERSONID, MEM.PERSONIDKEY, personId);
}

}  // namespace tq::persons
