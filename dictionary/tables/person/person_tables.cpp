// The person tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/personmergelog.h"
#include "dictionary/tables/person/presenters.h"

namespace tq::tables {

// Appends the person tables' entries after whatever out already holds. A base table passes nullptr
// as the third argument, and an alias passes its base's label as a string, placed after that
// base's entry. The same nine entries, in the same order, also appear in addDataTables, so keeping
// the two lists alike means editing both.
void addPersonTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(PERSON, PERSON_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_PERSON, PERSON_RECORD, "PERSON"));
  out.push_back(TQ_ENTRY(DIRECTORS, DIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_DIRECTORS, DIRECTORS_RECORD, "DIRECTORS"));
  out.push_back(TQ_ENTRY(ALIAS_DIRECTORS_2, DIRECTORS_RECORD, "DIRECTORS"));
  out.push_back(TQ_ENTRY(DIRINTEREST, DIRINTEREST_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OTHERDIRECTORSHIPS, OTHERDIRECTORSHIPS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(PERSONMERGELOG, PERSONMERGELOG_RECORD, nullptr));
  out.push_back(TQ_ENTRY(PRESENTERS, PRESENTERS_RECORD, nullptr));
}

}  // namespace tq::tables
