// The drop lists of the company form: group names, presenters, managers,
// document types and United Kingdom countries.
#include <algorithm>

#include "dictionary/tables/company/manager.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/common/standard_warning.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

// Presenters with e-filing enabled: light green, and white on green while highlighted.
constexpr rt::ui::Colour kEFilingGreen = 0xCAFFCA, kEFilingSelectedText = 0xFFFFFF, kEFilingSelectedGreen = 0x008000;
bool readError(rt::Table& t) { return t.errorCode() != 0 && t.errorCode() != rt::kRecordNotAvailable; }
}  // namespace

void loadGroupNames(CompanyForm& f) {
  f.groupNames.clear();
  std::string last;
  ALIAS_COMPANY.clear();
  if (ALIAS_COMPANY.set(A_COM.GROUPNAMEKEY) != 0) return;
  while (ALIAS_COMPANY.next() == 0) {
    std::string g = A_COM.GROUPNAME.clip();
    if (g.empty() || g == last) continue;
    f.groupNames.push_back(g);
    last = g;
  }
}

void loadDropLists(CompanyForm& f) {
  // Presenters, by name.
  f.presenters.clear();
  PRESENTERS.clear();
  int32_t keepId = PRE.ID;
  if (PRESENTERS.set(PRE.NAMEKEY) == 0)
    while (PRESENTERS.next() == 0)
      f.presenters.push_back({PRE.NAME.clip(), PRE.ID, PRE.EFILEMETHOD.clip() == "XM"});
  if (readError(PRESENTERS)) STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Presenters");
  PRE.ID = keepId;
  readPresenter();
  if (rt::clip(f.presenterName).empty())
    for (const auto& p : f.presenters)
      if (p.id == COM.PRESENTER_ID) f.presenterName = p.name;
  if (f.presenters.empty()) f.presenterName.clear();
  // Managers, sorted by name.
  f.managers.clear();
  MANAGER.clear();
  if (MANAGER.set() == 0)
    while (MANAGER.next() == 0) f.managers.push_back(MAN.MANAGER.clip());
  std::sort(f.managers.begin(), f.managers.end(), [](auto& a, auto& b) { return rt::compareNoCase(a, b) < 0; });
  if (f.managers.empty()) COM.T3.clear();
  // Document types.
  f.docTypes.clear();
  DOCTYPE.clear();
  if (DOCTYPE.set(DOCTYP.NAMEKEY) == 0)
    while (DOCTYPE.next() == 0) f.docTypes.push_back(DOCTYP.NAME.clip());
  if (f.docTypes.empty()) f.selectType.clear();
  else if (rt::clip(f.selectType).empty()) f.selectType = f.docTypes.front();
  // Countries, in display order.
  f.countryCodes.clear();
  f.countryNames.clear();
  UKCOUNTRIES.clear();
  if (UKCOUNTRIES.set(UKCOU.BYDISPLAYORDER) == 0)
    while (UKCOUNTRIES.next() == 0) {
      f.countryCodes.push_back(UKCOU.CODE.clip());
      f.countryNames.push_back(UKCOU.NAME.clip());
    }
  if (f.countryCodes.empty()) COM.COUNTRYISO.clear();
  else if (COM.COUNTRYISO.blank()) defaultCountry(f, f.countryCodes.front());

  if (!f.window) return;
  // Presenters with e-filing enabled are shown in green; the others in the list's colours.
  std::vector<std::string> names;
  std::vector<rt::ui::Colour> colours, selectedText, selectedColours;
  for (const auto& p : f.presenters) {
    names.push_back(p.name);
    colours.push_back(p.efiling ? kEFilingGreen : rt::ui::COLOUR_NONE);
    selectedText.push_back(p.efiling ? kEFilingSelectedText : rt::ui::COLOUR_NONE);
    selectedColours.push_back(p.efiling ? kEFilingSelectedGreen : rt::ui::COLOUR_NONE);
  }
  // With no presenter yet the list offers to add one (a company is saved with its presenter).
  if (names.empty()) names.push_back(kAddPresenterEntry);
  f.window->setChoices(PRESENTER, names, colours, selectedText, selectedColours);
  f.window->setChoices(T3, f.managers);
  f.window->setChoices(SELECTTYPE, f.docTypes);
  f.window->setChoices(COUNTRYISO, f.countryCodes);
  f.window->setChoices(GROUPNAME, f.groupNames);
  f.window->display();
}

bool addFirstPresenter(CompanyForm& f) {
  // The presenter form reads the companies of its presenter through this
  // thread's COMPANY buffer, which holds the company being edited.
  const COMPANY_RECORD edited = COM;
  const int32_t response = GLOBALRESPONSE;
  PRESENTERS.clear();
  GLOBALREQUEST = 1;
  callProcedure(proc::UpdatePresenter);
  const bool added = GLOBALRESPONSE == 1 && PRE.ID != 0;
  const int32_t id = PRE.ID;
  GLOBALRESPONSE = response;
  COM = edited;
  if (added) {
    COM.PRESENTER_ID = id;
    f.presenterName.clear();
  } else if (f.presenterName == kAddPresenterEntry) {
    f.presenterName.clear();
  }
  loadDropLists(f);
  return added && !rt::clip(f.presenterName).empty();
}

}  // namespace tq::coform
