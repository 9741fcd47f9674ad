/*
 * Reads the first MINWIZ record and copies its date criteria into the process-wide globals. When
 * there is no record, it reads a cleared buffer. Each caption is built from the threshold just
 * copied: userDateCaption words the ten user dates by sign, and the four system captions have
 * fixed wording. The load is also registered as a procedure so it can be started by name.
 */
#include "main/company_list/date_criteria_load.h"

#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minwiz.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace colist {

// Zero counts as past, so userDateCaption(0) gives "Over 0 days ago". A negative value is shown
// without its sign: userDateCaption(-7) gives "Within 7 days of today".
std::string userDateCaption(int days) {
  return days < 0 ? "Within " + std::to_string(-days) + " days of today" : "Over " + std::to_string(days) + " days ago";
}

}  // namespace colist

void LoadDateCriteria() {
  rt::TableUse use(MINWIZ);
  MINWIZ.clear();
  // A failed positioning or read clears the buffer again, so with no record every name copies as
  // cleared text and every threshold as the cleared value.
  if (MINWIZ.set() != 0 || MINWIZ.next() != 0) MINWIZ.clear();
  // Binds each global user date to its MINWIZ source fields so one loop can copy all ten.
  struct UserDate {
    rt::Text<30>& name;
    int16_t& threshold;
    rt::Text<40>& caption;
    const rt::Text<30>& fromName;
    int16_t fromThreshold;
  };
  const UserDate dates[] = {
      {DATE1, DRED1, DRD1, MINWIZ.DATE1, MINWIZ.DRED1},     {DATE2, DRED2, DRD2, MINWIZ.DATE2, MINWIZ.DRED2},
      {DATE3, DRED3, DRD3, MINWIZ.DATE3, MINWIZ.DRED3},     {DATE4, DRED4, DRD4, MINWIZ.DATE4, MINWIZ.DRED4},
      {DATE5, DRED5, DRD5, MINWIZ.DATE5, MINWIZ.DRED5},     {DATE6, DRED6, DRD6, MINWIZ.DATE6, MINWIZ.DRED6},
      {DATE7, DRED7, DRD7, MINWIZ.DATE7, MINWIZ.DRED7},     {DATE8, DRED8, DRD8, MINWIZ.DATE8, MINWIZ.DRED8},
      {DATE9, DRED9, DRD9, MINWIZ.DATE9, MINWIZ.DRED9},     {DATE10, DRED10, DRD10, MINWIZ.DATE10, MINWIZ.DRED10}};
  for (const UserDate& d : dates) {
    d.name = d.fromName;
    d.threshold = d.fromThreshold;
    d.caption = colist::userDateCaption(d.fromThreshold);
  }
  ACTION1 = MINWIZ.ACTION1;
  ACTION2 = MINWIZ.ACTION2;
  ACTION3 = MINWIZ.ACTION3;
  ACTION4 = MINWIZ.ACTION4;
  // Unlike the user dates, the sign does not choose the wording here: each ACTION value has fixed
  // text, so an ACTION2 of 30 gives "Within 30 days of today".
  DRLASTAC = "Over " + std::to_string(ACTION1) + " days ago";
  DRNEXTAC = "Within " + std::to_string(ACTION2) + " days of today";
  DRLASTAR = "Over " + std::to_string(ACTION3) + " days ago";
  DRNEXTAR = "Within " + std::to_string(ACTION4) + " days of today";
}

static ProcedureRegistration registerLoadDateCriteria(proc::LoadDateCriteria,
                                                      [](const rt::ThreadParameters&) { LoadDateCriteria(); });

}  // namespace tq
