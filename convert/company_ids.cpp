// CorrectCompanyIds: a company whose identifier was lost (0) gets a new one,
// and every record of company 0 in its dependent tables follows it.
#include <string>
#include <vector>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "runtime/ui/window.h"

namespace tq::convert {

namespace {

// Control ids of the progress window: the bar counts from 0 to 10, and the prompt names the table
// being moved.
enum { kIdsBar = 1, kIdsLabel };

// Record numbers of the records of `table` whose company identifier is 0.
std::vector<int64_t> companyZero(rt::Table& table, const int32_t& companyId) {
  std::vector<int64_t> found;
  useTable(table);
  for (table.set(); table.next() == 0;)
    if (companyId == 0) found.push_back(table.recordNumber());
  return found;
}

// Gives every record of company 0 of `table` the new identifier.
template <typename Fix>
void moveRecords(rt::Table& table, int32_t& companyId, int32_t newId, Fix fix) {
  // Each record is fetched again by its number and skipped when it cannot be read; setting
  // `companyId` through the reference changes the buffer, then `fix` adjusts the fields built from
  // the identifier before the checked write.
  for (int64_t at : companyZero(table, companyId)) {
    if (table.getRecordNumber(at) != 0) continue;
    companyId = newId;
    fix();
    putChecked(table);
  }
}

}  // namespace

void CorrectCompanyIds() {
  useTable(COMPANY);
  std::vector<int64_t> zero = companyZero(COMPANY, COM.COMPANYID);
  rt::ui::Window w("Correct corrupted Company IDs", "CorrectCompanyIds");
  std::string label = "Companies";
  w.at({0, 0, 180, 48}).flags(rt::ui::WF_CENTRED);
  // One unit for the company itself and one for each of the nine dependent tables below.
  w.add(rt::ui::Kind::Progress, kIdsBar, "", {8, 8, 164, 10}).range(0, 10);
  w.add(rt::ui::Kind::Prompt, kIdsLabel, "", {8, 24, 164, 10}).use(label);
  w.open();
  stepsRun().push_back("Correct corrupted Company IDs");
  if (!zero.empty()) {
    int32_t newId = 0;
    // The new identifier is one above the highest up to 999999999: identifiers 5, 12 and
    // 1000000000 give 13.
    for (COMPANY.set(); COMPANY.next() == 0;)
      if (COM.COMPANYID <= 999999999 && COM.COMPANYID > newId) newId = COM.COMPANYID;
    ++newId;
    // Only the first company found with identifier 0 gets the new one, and every dependent record
    // of company 0 is moved to that same identifier.
    if (COMPANY.getRecordNumber(zero.front()) == 0) {
      COM.COMPANYID = newId;
      putChecked(COMPANY);
    }
    w.setProgress(kIdsBar, 1);
    struct Step {
      const char* label;
      rt::Table& table;
      int32_t& id;
    };
    const Step steps[] = {
        {"Directors", DIRECTORS, DIR.COMPANYID},     {"Members", MEMBERS, MEM.COMPANYID},
        {"Share Transactions", MOVEMENTS, MOV.COMPANYID}, {"Register", REGISTERS, REG.COMPANYID},
        {"Events", EVENTS, EVE.COMPANYID},           {"Debentures", DEBENTURES, DEB.COMPANYID},
        {"Mortgages", MORTGAGES, MOR.COMPANYID},     {"Minutes", MINUTES, MIN.COMPANYID},
        {"Share Types", SHARETYPES, SHA.COMPANYID},
    };
    int progress = 1;
    for (const Step& s : steps) {
      label = s.label;
      w.display(kIdsLabel);
      moveRecords(s.table, s.id, newId, [&] {
        // Members rebuild MEMBER_COMPANYID from the clipped member identifier: member "M7" with
        // new identifier 13 gives "M7C13".
        if (&s.table == &MEMBERS) MEM.MEMBER_COMPANYID = rt::clip(MEM.MEMBERID.str()) + "C" + std::to_string(newId);
        if (&s.table == &MOVEMENTS) MOV.MEMBE_COMPANYRID = memberCompanyId(MOV.MEMBE_COMPANYRID.str(), newId);
      });
      w.setProgress(kIdsBar, ++progress);
    }
  }
  w.close();
}

}  // namespace tq::convert
