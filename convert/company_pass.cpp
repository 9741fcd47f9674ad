/*
 * Brings company records and the minute wizard's texts up to date. normaliseCompany works on the
 * COMPANY record buffer only and reports whether any of its rules changed it. CheckCompanyRecords
 * runs it as a step over every company, writing just the records it changed.
 * UpdateMinuteWizardTexts passes the first minute wizard record's texts through replaceFormNames,
 * only for folders at or below 1401060.
 */
#include "convert/company_pass.h"

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "runtime/core/date.h"
#include "runtime/core/guid.h"

namespace tq::convert {

bool normaliseCompany() {
  bool changed = false;
  if (rt::clip(COM.TQ_GUID.str()).empty()) {
    COM.TQ_GUID = rt::createGuid();
    changed = true;
  }
  // Only folders older than 903001 with no due date get one: the period ends on the date
  // sameDayNextYear gives from the last annual return, or from incorporation when there is none,
  // and the due date falls 28 days later.
  if (OldDataVersion() < 903001 && COM.NEXTARDUEDATE == 0) {
    int32_t from = COM.DATE_LAST_AR != 0 ? COM.DATE_LAST_AR : COM.DATEINCORP;
    if (from != 0) {
      COM.NEXTARTODATE = sameDayNextYear(from);
      COM.NEXTARDUEDATE = COM.NEXTARTODATE + 28;
      changed = true;
    }
  }
  // A due date before 1 January 1900 is cleared rather than kept.
  if (COM.NEXTARDUEDATE != 0 && COM.NEXTARDUEDATE < rt::makeDate(1, 1, 1900)) {
    COM.NEXTARDUEDATE = 0;
    changed = true;
  }
  if (rt::clip(COM.EF_AUTHORISERDESIGNATION.str()).empty()) {
    COM.EF_AUTHORISERDESIGNATION = "Secretary";
    changed = true;
  }
  if (COM.REGNO.str() != upperText(COM.REGNO.str())) {
    COM.REGNO = upperText(COM.REGNO.str());
    changed = true;
  }
  if (rt::clip(COM.COUNTRYISO.str()).empty()) {
    std::string name = COM.ADD_COUNTRY.str();
    std::string code = homeCountryCode(name);
    COM.COUNTRYISO = code.empty() ? "NON-UK" : code;
    COM.ADD_COUNTRY = name;
    changed = true;
  }
  std::string type = rt::clip(COM.TYPECOMPANY.str());
  if (type == "Private Company Limited by Guarantee (s.30 exempt)") {
    COM.TYPECOMPANY = "Private Company Limited by Guarantee (exempt)";
    changed = true;
  } else if (type == "Private Company Limited by Shares (s.30 exempt)") {
    COM.TYPECOMPANY = "Private Company Limited by Shares (exempt)";
    changed = true;
  }
  return changed;
}

std::string replaceFormNames(std::string text, const std::string& from) {
  const std::string to = "the appropriate forms";
  // Each replacement makes the text 11 characters longer, since a 10-character name becomes 21, so
  // the text is cut back to 5000 after every one.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 10)) {
    text.replace(at, from.size(), to);
    if (text.size() > 5000) text.resize(5000);
  }
  return text;
}

void CheckCompanyRecords() {
  StepSpec spec{"Checking Company Records", 0, &COMPANY};
  runStep(spec, [] { return normaliseCompany() ? Outcome::Write : Outcome::Keep; });
}

void UpdateMinuteWizardTexts() {
  if (OldDataVersion() > 1401060) return;
  useTable(MINWIZ);
  // An empty table is left alone, and only the record read first is rewritten.
  if (MINWIZ.set() != 0 || MINWIZ.next() != 0) return;
  MINWIZ.record.RESIGNATIONS = replaceFormNames(MINWIZ.record.RESIGNATIONS.str(), "Forms 288b");
  MINWIZ.record.APPOINTMENTS_D = replaceFormNames(MINWIZ.record.APPOINTMENTS_D.str(), "Forms 288a");
  MINWIZ.record.APPOINTMENTS_AGM = replaceFormNames(MINWIZ.record.APPOINTMENTS_AGM.str(), "Forms 288a");
  MINWIZ.record.ALLOTMENTS = replaceFormNames(MINWIZ.record.ALLOTMENTS.str(), "Form 88(2)");
  putChecked(MINWIZ);
}

}  // namespace tq::convert
