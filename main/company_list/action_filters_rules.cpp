/*
 * Keeps the filter's rules over process-wide GLO variables. kSwitches maps each of the eighteen
 * criterion indices to its on/off variable, and criterionParts gives each index a caption and a
 * signed day threshold; the user dates take theirs from the calling thread's MINWIZ buffer. The
 * window calls applyFilterRules after every event, chooseFilterOption and showAllFilterCompanies
 * from their controls, and buildFilterDescriptions once on close. The checkbox captions and the
 * descriptions share one days-text builder, so both read the same.
 */
#include "main/company_list/action_filters_rules.h"

#include <array>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/events/minwiz.h"
#include "main/company_list/list_filter.h"
#include "runtime/core/text_value.h"

namespace tq::colist {

namespace {

constexpr const char* kToDoCaption = "Marked as \"To Do\"";

// The order of this array is the criterion numbering: the window's CRITERION ids and the order of
// the description both follow it.
const std::array<uint8_t*, kFilterCriteria> kSwitches = {
    &GLO::ACTIONFILTER_LASTACS,    &GLO::ACTIONFILTER_NEXTACS,   &GLO::ACTIONFILTER_LASTAR,
    &GLO::ACTIONFILTER_NEXTAR,     &GLO::ACTIONFILTER_TODO,      &GLO::ACTIONFILTER_CHDATA,
    &GLO::ACTIONFILTER_CSQ,        &GLO::ACTIONFILTER_FILINGACTION, &GLO::ACTIONFILTER_USERDATE1,
    &GLO::ACTIONFILTER_USERDATE2,  &GLO::ACTIONFILTER_USERDATE3, &GLO::ACTIONFILTER_USERDATE4,
    &GLO::ACTIONFILTER_USERDATE5,  &GLO::ACTIONFILTER_USERDATE6, &GLO::ACTIONFILTER_USERDATE7,
    &GLO::ACTIONFILTER_USERDATE8,  &GLO::ACTIONFILTER_USERDATE9, &GLO::ACTIONFILTER_USERDATE10};

// Member pointers let user date i (0 to 9) read its caption and threshold from whatever record the
// MINWIZ buffer currently holds.
const std::array<rt::Text<20> MINWIZ_RECORD::*, 10> kUserCaptions = {
    &MINWIZ_RECORD::DCOMAB1, &MINWIZ_RECORD::DCOMAB2, &MINWIZ_RECORD::DCOMAB3, &MINWIZ_RECORD::DCOMAB4,
    &MINWIZ_RECORD::DCOMAB5, &MINWIZ_RECORD::DCOMAB6, &MINWIZ_RECORD::DCOMAB7, &MINWIZ_RECORD::DCOMAB8,
    &MINWIZ_RECORD::DCOMAB9, &MINWIZ_RECORD::DCOMAB10};

const std::array<int16_t MINWIZ_RECORD::*, 10> kUserThresholds = {
    &MINWIZ_RECORD::DRED1, &MINWIZ_RECORD::DRED2, &MINWIZ_RECORD::DRED3, &MINWIZ_RECORD::DRED4,
    &MINWIZ_RECORD::DRED5, &MINWIZ_RECORD::DRED6, &MINWIZ_RECORD::DRED7, &MINWIZ_RECORD::DRED8,
    &MINWIZ_RECORD::DRED9, &MINWIZ_RECORD::DRED10};

// The caption and signed days of criterion `index`, as the description and the window use them.
std::pair<std::string, int> criterionParts(int index) {
  // The next-due criteria get a negated threshold so their text reads "to go". For example,
  // ACTION2 = 30 becomes -30 and shows as " < 30 days to go".
  switch (index) {
    case 0: return {"Last A/cs Made Up To", ACTION1};
    case 1: return {"Next A/cs Due", -int(ACTION2)};
    case 2: return {"Last A/R Made Up To", ACTION3};
    case 3: return {"Next A/R Due", -int(ACTION4)};
    case 4: return {kToDoCaption, 0};
    case 5: return {"Comp. House Data Check problem", 0};
    case 6: return {"Consentry outstanding", 0};
    case 7: return {"Filing Action required", 0};
    default: {
      // Index 8 is user date 1 (DCOMAB1, DRED1) and index 17 is user date 10.
      int user = index - 8;
      return {(MINWIZ.record.*kUserCaptions[user]).clip(), MINWIZ.record.*kUserThresholds[user]};
    }
  }
}

// Compares the option's clipped text with one of the four radio values.
bool option(const char* value) { return GLO::ACTIONFILTER_ANDOR.clip() == value; }

// Sets every criterion to the same state and also clears the year-end filter and its month.
void tickAll(uint8_t on) {
  for (uint8_t* s : kSwitches) *s = on;
  GLO::ACTIONFILTER_YEAREND = 0;
  YR_MONTH = "";
}

}  // namespace

// .at() throws std::out_of_range for an index outside 0 to 17.
uint8_t& filterCriterion(int index) { return *kSwitches.at(size_t(index)); }

std::string filterCriterionCaption(int index) {
  auto [caption, days] = criterionParts(index);
  return filterDaysText(caption, days);
}

std::string filterDaysText(std::string_view caption, int days) {
  std::string text = rt::clip(caption);
  // For example, caption "Next A/cs Due" with days -30 gives "Next A/cs Due < 30 days to go"; days
  // 0 adds nothing.
  if (days > 0) text += " > " + std::to_string(days) + " days ago";
  else if (days < 0) text += " < " + std::to_string(-days) + " days to go";
  return rt::cut(text, 1000);
}

void appendFilterCriterion(std::string_view caption, int days) {
  std::string text = GLO::ACTIONFILTERDESCRIPTION.clip();
  // The joining word is the option's own text, so under OR two criteria read "A OR B".
  if (!text.empty()) text += " " + GLO::ACTIONFILTER_ANDOR.clip() + " ";
  GLO::ACTIONFILTERDESCRIPTION = text + filterDaysText(caption, days);
}

void buildFilterDescriptions() {
  GLO::ACTIONFILTERDESCRIPTION = "";
  GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER = "";
  // ALL and ANY stand for a fixed phrase in place of a list; only OR and AND list the ticked
  // criteria, in index order.
  if (option("ALL")) {
    GLO::ACTIONFILTERDESCRIPTION = "ALL Companies";
  } else if (option("ANY")) {
    GLO::ACTIONFILTERDESCRIPTION = "Companies with ANY Action Required";
  } else {
    for (int i = 0; i < kFilterCriteria; ++i)
      if (*kSwitches[size_t(i)]) {
        auto [caption, days] = criterionParts(i);
        appendFilterCriterion(caption, days);
      }
  }
  // The year end is appended after whatever came before, using the same joining word.
  if (GLO::ACTIONFILTER_YEAREND) appendFilterCriterion("Year End in " + YR_MONTH.clip(), 0);

  // Each part ends with a comma. ALL_PRESENTERS and ALLMANAGERS must be exactly 1 for the "ALL"
  // wording; otherwise the selected name is used, even if it is blank.
  std::string who = ALL_PRESENTERS == 1 ? std::string("ALL Presenters,") : "Presenter: " + PRESENTER_SELECTED.clip() + ",";
  who += ALLMANAGERS == 1 ? std::string(" ALL Managers,") : " Manager: " + MANAGERREF.clip() + ",";
  if (ARCH == 1) who += " including Hidden Companies,";
  // The final comma gives way to a blank.
  who = rt::clip(who);
  if (!who.empty() && who.back() == ',') who.back() = ' ';
  GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER = who;
}

FilterControlState applyFilterRules() {
  FilterControlState s;
  // The month list is enabled only while the year end is ticked, and unticking it blanks the
  // chosen month.
  s.month = GLO::ACTIONFILTER_YEAREND != 0;
  if (!s.month) YR_MONTH = "";

  int ticked = 0;
  for (uint8_t* sw : kSwitches) ticked += *sw ? 1 : 0;
  // All eighteen ticked with no year end turns ALL into ANY. Some ticked, or the year end on,
  // turns ALL or ANY into OR. With nothing ticked and no year end, OK is enabled only under ALL or
  // ANY, since OR and AND would have no criterion.
  if (ticked == kFilterCriteria && !GLO::ACTIONFILTER_YEAREND) {
    if (option("ALL")) GLO::ACTIONFILTER_ANDOR = "ANY";
  } else if (ticked > 0 || GLO::ACTIONFILTER_YEAREND) {
    if (option("ALL") || option("ANY")) GLO::ACTIONFILTER_ANDOR = "OR";
  } else {
    s.ok = option("ALL") || option("ANY");
  }

  // "All Presenters" blanks both the name and the id, so a later untick starts with no presenter
  // chosen.
  if (ALL_PRESENTERS) {
    PRESENTER_SELECTED = "";
    PRESENTER_SELECTED_ID = 0;
  }
  s.presenter = !ALL_PRESENTERS;
  if (ALLMANAGERS) MANAGERREF = "";
  s.manager = !ALLMANAGERS;
  return s;
}

void chooseFilterOption() {
  // The option already holds the new radio value when this runs; OR and AND leave the ticks as
  // they are.
  if (option("ALL")) tickAll(0);
  else if (option("ANY")) tickAll(1);
}

void showAllFilterCompanies() {
  clearActionFilter();
  // The presenter id is zeroed here after clearActionFilter.
  PRESENTER_SELECTED_ID = 0;
}

}  // namespace tq::colist
