/*
 * Decides whether the company in the COMPANY buffer appears on the Company List. Presenter,
 * manager and archive selections are checked first and can hide it. Then each switched-on
 * criterion is tested in table order, joined by AND or by ANY/OR, and the walk stops at the first
 * result that settles the answer. The authority and reminder checks run only when their criterion
 * is reached and the caller passed no flag.
 */
#include "functions/company_list/PROCESSACTIONFILTER.h"

#include <array>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "functions/identifiers/GETCOMPANY.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

constexpr uint8_t kShown = 0, kHidden = 2;

bool hiddenBySelection() {
  if (ALL_PRESENTERS != 1 && COM.PRESENTER_ID != PRESENTER_SELECTED_ID) return true;
  // The manager selection compares MANAGERREF with T3, ignoring case.
  if (ALLMANAGERS != 1 && rt::upper(MANAGERREF.clip()) != rt::upper(COM.T3.clip())) return true;
  // An archived company is shown only when its flag is 1 and ARCH is 1; any other nonzero flag
  // always hides it.
  if (COM.ARCHIVE_FLAG != 0 && !(COM.ARCHIVE_FLAG == 1 && ARCH == 1)) return true;
  return false;
}

struct Criterion {
  uint8_t on;
  // A capture-less test, so it can be stored as a plain function pointer. The two optionals let a
  // test fill in the authority or reminder flag the first time it needs it.
  bool (*met)(int32_t today, std::optional<uint8_t>& csq, std::optional<uint8_t>& fia);
};

int32_t userDate(int i) {
  const std::array<int32_t COMPANY_RECORD::*, 10> dates = {
      &COMPANY_RECORD::DATE1, &COMPANY_RECORD::DATE2, &COMPANY_RECORD::DATE3, &COMPANY_RECORD::DATE4,
      &COMPANY_RECORD::DATE5, &COMPANY_RECORD::DATE6, &COMPANY_RECORD::DATE7, &COMPANY_RECORD::DATE8,
      &COMPANY_RECORD::DATE9, &COMPANY_RECORD::DATE10};
  // Indexes 0 to 9 pick DATE1 to DATE10 through pointers to members.
  return COM.*dates[i];
}

int32_t userThreshold(int i) {
  const std::array<int16_t MINWIZ_RECORD::*, 10> dred = {
      &MINWIZ_RECORD::DRED1, &MINWIZ_RECORD::DRED2, &MINWIZ_RECORD::DRED3, &MINWIZ_RECORD::DRED4,
      &MINWIZ_RECORD::DRED5, &MINWIZ_RECORD::DRED6, &MINWIZ_RECORD::DRED7, &MINWIZ_RECORD::DRED8,
      &MINWIZ_RECORD::DRED9, &MINWIZ_RECORD::DRED10};
  return MINWIZ.record.*dred[i];
}

template <int I>
bool userDateMet(int32_t today, std::optional<uint8_t>&, std::optional<uint8_t>&) {
  // A user date counts only when set. It is met when more days than that date's threshold have
  // passed: today 45000, date 44900, threshold 90 gives 100 > 90.
  int32_t d = userDate(I);
  return d > 0 && today - d > userThreshold(I);
}

}  // namespace

uint8_t PROCESSACTIONFILTER(int32_t coid, std::optional<uint8_t> consentryFlag,
                            std::optional<uint8_t> filingActionRequired) {
  GETCOMPANY(coid);
  if (hiddenBySelection()) return kHidden;
  std::string andOr = GLO::ACTIONFILTER_ANDOR.clip();
  // "ALL" shows every company that passed the selections, without testing any criterion.
  if (andOr == "ALL") return kShown;

  const int32_t today = rt::today();
  // The criteria are: days since last accounts over ACTION1; COM.N1 within ACTION2 days or past;
  // days since last AR over ACTION3; next AR due within ACTION4 days; the to-do flag; year-end
  // month equal to YR_MONTH; CHDATAFLAG of 2 or 3; the ten user dates; then the two flags.
  const Criterion criteria[] = {
      {GLO::ACTIONFILTER_LASTACS, [](int32_t t, auto&, auto&) { return t - COM.DATE_LAST_ACS > ACTION1; }},
      {GLO::ACTIONFILTER_NEXTACS, [](int32_t t, auto&, auto&) { return COM.N1 - t <= ACTION2; }},
      {GLO::ACTIONFILTER_LASTAR, [](int32_t t, auto&, auto&) { return t - COM.DATE_LAST_AR > ACTION3; }},
      {GLO::ACTIONFILTER_NEXTAR, [](int32_t t, auto&, auto&) { return COM.NEXTARDUEDATE - t <= ACTION4; }},
      {GLO::ACTIONFILTER_TODO, [](int32_t, auto&, auto&) { return COM.TODO == 1; }},
      {GLO::ACTIONFILTER_YEAREND, [](int32_t, auto&, auto&) { return COM.YEAR_END_MONTH.clip() == YR_MONTH.clip(); }},
      {GLO::ACTIONFILTER_CHDATA, [](int32_t, auto&, auto&) { return COM.CHDATAFLAG == 2 || COM.CHDATAFLAG == 3; }},
      {GLO::ACTIONFILTER_USERDATE1, &userDateMet<0>},
      {GLO::ACTIONFILTER_USERDATE2, &userDateMet<1>},
      {GLO::ACTIONFILTER_USERDATE3, &userDateMet<2>},
      {GLO::ACTIONFILTER_USERDATE4, &userDateMet<3>},
      {GLO::ACTIONFILTER_USERDATE5, &userDateMet<4>},
      {GLO::ACTIONFILTER_USERDATE6, &userDateMet<5>},
      {GLO::ACTIONFILTER_USERDATE7, &userDateMet<6>},
      {GLO::ACTIONFILTER_USERDATE8, &userDateMet<7>},
      {GLO::ACTIONFILTER_USERDATE9, &userDateMet<8>},
      {GLO::ACTIONFILTER_USERDATE10, &userDateMet<9>},
      {GLO::ACTIONFILTER_CSQ,
       [](int32_t, std::optional<uint8_t>& csq, auto&) {
         // The flag the caller passed is used as it is; otherwise it is worked out here and kept
         // in the optional.
         if (!csq) csq = CHECKCONSENTRY(COM.COMPANYID, 1);
         return *csq == 1;
       }},
      {GLO::ACTIONFILTER_FILINGACTION,
       [](int32_t, auto&, std::optional<uint8_t>& fia) {
         if (!fia) {
           fia = CHECKFILINGACTION("COM", COM.REGNO.view(), "") > 0 ? 1 : 0;
         }
         return *fia == 1;
       }},
  };

  // Any value other than "ANY" or "OR" is taken as AND.
  const bool any = andOr == "ANY" || andOr == "OR";
  for (const Criterion& c : criteria) {
    if (!c.on) continue;
    bool met = c.met(today, consentryFlag, filingActionRequired);
    if (any && met) return kShown;
    if (!any && !met) return kHidden;
  }
  // With none switched on, AND shows the company and ANY hides it.
  return any ? kHidden : kShown;
}

}  // namespace tq
