#pragma once
// Small reads shared by the persons area: the appointments and memberships of
// a person, the record numbers of the rows of one person along a key, and
// the comparison of two person records.
#include <cstdint>
#include <vector>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"

namespace tq::persons {

// Every field equal (texts without trailing blanks, the notes exactly).
bool sameRecord(const PERSON_RECORD& a, const PERSON_RECORD& b);

// The person's rows in DIRECTORS (MEMBERS), walked by PERSONIDKEY; the table is open.
std::vector<DIRECTORS_RECORD> appointmentsOf(int32_t personId);
std::vector<MEMBERS_RECORD> membershipsOf(int32_t personId);

// Record numbers of the rows whose `field` equals `value`, walked along
// `key` (a key whose first component is that field); the table is open.
template <class R, class Field, class V>
std::vector<int64_t> recordNumbers(rt::Table& table, R& buffer, Field R::*field, int key, V value) {
  std::vector<int64_t> numbers;
  table.clear();
  buffer.*field = value;
  if (table.setAt(key) != rt::kNoError) return numbers;
  while (table.next() == rt::kNoError && buffer.*field == value) numbers.push_back(table.recordNumber());
  return numbers;
}

}  // namespace tq::persons
