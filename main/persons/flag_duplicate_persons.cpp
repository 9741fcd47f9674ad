#include "main/persons/flag_duplicate_persons.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/duplicate_flag_rules.h"
#include "main/process/records_process.h"

namespace tq {

void FlagDuplicatePersons(uint8_t all, std::string_view surname, std::string_view forenames) {
  rt::TableUse use(PERSON);
  persons::DuplicateFlagger flagger(all != 0, surname, forenames);
  RecordsProcess p;
  p.procedure = "FlagDuplicatePersons";
  p.text = "Checking Person details";
  p.tableName = "Person";
  p.total = PERSON.records();
  // 25 persons of the run on each tick; in one-surname mode most records read
  // are not in the run, so a tick reads further to reach its 25.
  p.perTick = all ? 25 : 2000;
  PERSON.stream();
  PERSON.clear();
  const bool started = PERSON.set(PER.NAMEKEY) == rt::kNoError;
  runRecordsProcess(p, PERSON, started, [&] {
    if (flagger.inRange()) flagger.visit(PERSON.recordNumber());
  });
  PERSON.flush();
  flagger.write();
  GLOBALRESPONSE = flagger.visited() > 0 ? 1 : 2;
}

static ProcedureRegistration registerFlagDuplicatePersons("FlagDuplicatePersons", [](const rt::ThreadParameters& p) {
  FlagDuplicatePersons(uint8_t(p.p1 == "1" || p.p1 == "true"), p.p2, p.p3);
});

}  // namespace tq
