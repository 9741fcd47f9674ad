/*
 * Decides company by company whether the Company List shows it, and keeps the filter globals and
 * button texts in step. CheckCompanyRow reads the company's COLISTFLAGS row only when an authority
 * or reminder criterion needs it, then leaves the decision to PROCESSACTIONFILTER. filterIsSet
 * drives both the button texts here and the list's toggle between clearing and setting the filter.
 * clearActionFilter resets the presenter, manager and option globals that filterIsSet tests,
 * together with every criterion flag.
 */
#include "main/company_list/list_filter.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"

namespace tq::colist {

bool CheckCompanyRow(CompanyFlags& flags) {
  // flags is zeroed first, so a company with no COLISTFLAGS row, or a call with neither criterion
  // on, passes 0 for both.
  flags = {};
  // Only the authority and reminder criteria look at the flags.
  bool criteria = GLO::ACTIONFILTER_ANDOR.clip() != "ALL" && (GLO::ACTIONFILTER_CSQ || GLO::ACTIONFILTER_FILINGACTION);
  // A result of 2 from PROCESSACTIONFILTER hides the company; any other result shows it.
  if (!criteria) return PROCESSACTIONFILTER(COM.COMPANYID, uint8_t(0), uint8_t(0)) != 2;
  CLF.COMPANYID = COM.COMPANYID;
  if (COLISTFLAGS.get(CLF.BYCOMPANYID) == 0) {
    flags.authority = CLF.CONSENTRY;
    flags.filingAction = CLF.FILINGACTION;
  }
  return PROCESSACTIONFILTER(COM.COMPANYID, flags.authority, flags.filingAction) != 2;
}

bool filterIsSet() {
  // Hidden-company inclusion (ARCH) is not tested, so changing it alone leaves the button reading
  // Filter.
  return !(GLO::ACTIONFILTER_ANDOR == "ALL") || ALLMANAGERS != 1 || ALL_PRESENTERS != 1;
}

FilterButtonTexts filterButtonTexts() {
  // Only an ARCH of 1 reads as including hidden companies; any other value reads as excluding
  // them.
  std::string hidden = ARCH == 1 ? "INCLUDING" : "EXCLUDING";
  FilterButtonTexts t;
  if (filterIsSet()) {
    t.caption = "Clear";
    t.countTip = "The Company List currently shows a FILTERED list of Companies " + hidden + " those marked as \"Hidden\"";
    // The button tip repeats the count tip and adds what a click does on a new line.
    t.buttonTip = t.countTip + "\r\nClick here to clear the filter and display all companies";
  } else {
    t.caption = "Filter";
    t.countTip = "The Company List currently shows ALL Companies " + hidden + " those marked as \"Hidden\"";
    t.buttonTip = t.countTip + "\r\nClick here to set the filter and display only companies that match the filter criteria";
  }
  return t;
}

void clearActionFilter() {
  ALL_PRESENTERS = 1;
  PRESENTER_SELECTED = "";
  ALLMANAGERS = 1;
  MANAGERREF = "";
  GLO::ACTIONFILTER_ANDOR = "ALL";
  // All nineteen criterion flags, the ten user dates included, are zeroed through one list of
  // pointers.
  for (uint8_t* f : {&GLO::ACTIONFILTER_LASTACS, &GLO::ACTIONFILTER_NEXTACS, &GLO::ACTIONFILTER_LASTAR,
                     &GLO::ACTIONFILTER_NEXTAR, &GLO::ACTIONFILTER_TODO, &GLO::ACTIONFILTER_YEAREND,
                     &GLO::ACTIONFILTER_CHDATA, &GLO::ACTIONFILTER_CSQ, &GLO::ACTIONFILTER_FILINGACTION,
                     &GLO::ACTIONFILTER_USERDATE1, &GLO::ACTIONFILTER_USERDATE2, &GLO::ACTIONFILTER_USERDATE3,
                     &GLO::ACTIONFILTER_USERDATE4, &GLO::ACTIONFILTER_USERDATE5, &GLO::ACTIONFILTER_USERDATE6,
                     &GLO::ACTIONFILTER_USERDATE7, &GLO::ACTIONFILTER_USERDATE8, &GLO::ACTIONFILTER_USERDATE9,
                     &GLO::ACTIONFILTER_USERDATE10})
    *f = 0;
  // The year-end month choice is cleared too, though filterIsSet does not look at it.
  YR_MONTH = "";
}

void setFilterHeadings() {
  // For example, ALL_PRESENTERS 0 with PRESENTER_SELECTED "ABC  " gives "For presenter: ABC", with
  // the padding clipped.
  PRESENTER_MSG = ALL_PRESENTERS ? std::string("For ALL presenters") : "For presenter: " + PRESENTER_SELECTED.clip();
  MANAGER_MSG = ALLMANAGERS ? std::string("For ALL managers") : "For manager: " + MANAGERREF.clip();
}

}  // namespace tq::colist
