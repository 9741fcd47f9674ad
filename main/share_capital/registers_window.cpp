// LocationOfRegisters: editing the company's REGISTERS record, storing it on
// "OK", and the reminders of the record as stored when the window closes.
#include "main/share_capital/registers_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/filing_actions/next_filing_action_id.h"
#include "main/common/current_company.h"
#include "main/common/form_rights.h"
#include "main/share_capital/registers_controls.h"
#include "main/share_capital/registers_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace share_capital {

namespace {

// The access key and rights list passed to askRights. The code reads bit 1 as permission to open
// the window, bit 2 to edit the old addresses and bit 4 to store.
constexpr const char* kRegistersAccessKey = "Location of Registers";
constexpr const char* kRegistersRights = "Access|Edit|Save";

struct Country {
  std::string code, name;
};

// Reads UKCOUNTRIES in display order, leaving out the entry coded NON-UK, with codes and names
// clipped.
std::vector<Country> loadCountries() {
  std::vector<Country> out;
  UKCOUNTRIES.set(UKCOU.BYDISPLAYORDER);
  while (UKCOUNTRIES.next() == 0)
    if (UKCOU.CODE.clip() != "NON-UK") out.push_back({UKCOU.CODE.clip(), UKCOU.NAME.clip()});
  return out;
}

// Sets REG.SAIL_COUNTRY to the name whose code matches REG.SAIL_COUNTRYISO, or to empty when none
// matches. It runs after every event so the name follows the drop-list choice.
void countryName(const std::vector<Country>& countries) {
  REG.SAIL_COUNTRY = "";
  for (const Country& c : countries)
    if (c.code == REG.SAIL_COUNTRYISO.clip()) REG.SAIL_COUNTRY = c.name;
}

// The presenter's address into one of the five addresses (0 the inspection location).
void insertPresenter(int index) {
  // Reads the company's presenter by COM.PRESENTER_ID; if that read fails, the buffer is cleared
  // and the address is filled from an empty presenter.
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  // The presenter's first line fills two address lines, so its remaining lines shift down: ADD2
  // becomes the town and ADD3 the county. Only index 0 also copies the country.
  const TwoLines l = splitFirstLine(PRE.ADD1.clip());
  auto fill = [&](auto& a1, auto& a2, auto& town, auto& county, auto& postcode) {
    a1 = l.line1;
    a2 = l.line2;
    town = PRE.ADD2;
    county = PRE.ADD3;
    postcode = PRE.POSTCODE;
  };
  switch (index) {
    case 0:
      fill(REG.SAIL_ADD1, REG.SAIL_ADD2, REG.SAIL_TOWN, REG.SAIL_COUNTY, REG.SAIL_POSTCODE);
      REG.SAIL_COUNTRYISO = PRE.COUNTRYISO;
      REG.SAIL_COUNTRY = PRE.COUNTRY;
      break;
    case 1: fill(REG.MEMBER_ADD1, REG.MEMBER_ADD2, REG.MEMBER_TOWN, REG.MEMBER_COUNTY, REG.MEMBER_POSTCODE); break;
    case 2: fill(REG.DEB_ADD1, REG.DEB_ADD2, REG.DEB_TOWN, REG.DEB_COUNTY, REG.DEB_POSTCODE); break;
    case 3:
      fill(REG.DIRSERVCONT_ADD1, REG.DIRSERVCONT_ADD2, REG.DIRSERVCONT_TOWN, REG.DIRSERVCONT_COUNTY,
           REG.DIRSERVCONT_POSTCODE);
      break;
    default: fill(REG.DIRINT_ADD1, REG.DIRINT_ADD2, REG.DIRINT_TOWN, REG.DIRINT_COUNTY, REG.DIRINT_POSTCODE); break;
  }
}

void clearAddress(int index) {
  auto empty = [](auto& a1, auto& a2, auto& town, auto& county, auto& postcode) {
    a1 = "", a2 = "", town = "", county = "", postcode = "";
  };
  switch (index) {
    case 0:
      empty(REG.SAIL_ADD1, REG.SAIL_ADD2, REG.SAIL_TOWN, REG.SAIL_COUNTY, REG.SAIL_POSTCODE);
      REG.SAIL_COUNTRYISO = "";
      REG.SAIL_COUNTRY = "";
      break;
    case 1: empty(REG.MEMBER_ADD1, REG.MEMBER_ADD2, REG.MEMBER_TOWN, REG.MEMBER_COUNTY, REG.MEMBER_POSTCODE); break;
    case 2: empty(REG.DEB_ADD1, REG.DEB_ADD2, REG.DEB_TOWN, REG.DEB_COUNTY, REG.DEB_POSTCODE); break;
    case 3:
      empty(REG.DIRSERVCONT_ADD1, REG.DIRSERVCONT_ADD2, REG.DIRSERVCONT_TOWN, REG.DIRSERVCONT_COUNTY,
            REG.DIRSERVCONT_POSTCODE);
      break;
    default: empty(REG.DIRINT_ADD1, REG.DIRINT_ADD2, REG.DIRINT_TOWN, REG.DIRINT_COUNTY, REG.DIRINT_POSTCODE); break;
  }
}

void applyRights(rt::ui::Window& w, uint32_t rights, bool llp) {
  for (int index = 1; index <= 4; ++index)
    for (int line = 0; line < 5; ++line) w.readOnly(LR_ADDRESS_BASE + 10 * index + line, !(rights & 2));
  for (int index = 1; index <= 4; ++index)
    for (int b = 0; b < 2; ++b) w.enable(LR_OLD_BUTTON_BASE + 10 * index + b, (rights & 2) != 0);
  w.enable(LR_OK, (rights & 4) != 0);
  if (llp) {
    const auto& records = sailRecords();
    for (std::size_t i = 0; i < records.size(); ++i)
      if (!records[i].llp)
        for (int k = 0; k < 4; ++k) w.disable(LR_RECORD_BASE + 4 * int(i) + k);
  }
}

// True when the record was stored.
bool store(bool existed) {
  // Rereads the record by company ID before put, keeping the edits in a copy because get
  // overwrites REG. If the record existed but cannot be read now, or never existed, it is added
  // instead.
  REG.COMPANYID = currentCompanyId();
  if (existed) {
    REGISTERS_RECORD edited = REG;
    REGISTERS.clear();
    REG.COMPANYID = edited.COMPANYID;
    if (REGISTERS.get(REG.COMPANYIDKEY) == 0) {
      REG = edited;
      return REGISTERS.put() == 0;
    }
    REG = edited;
  }
  return REGISTERS.add() == 0;
}

void remind(const REGISTERS_RECORD& opened, bool llp) {
  // Each form is added as a reminder and then offered for production; a failed add is reported,
  // but the offer still follows.
  for (const std::string& form : remindersFor(REG, opened, llp, rt::today(), GLO::XML_MODE)) {
    if (int rc = addRegisterReminder(form))
      rt::message("Error adding FilingAction entry:|" + std::to_string(rc) + " - " + FILINGACTION.errorText() +
                      "|Proc: Registers (BeforeClosingFiles)",
                  form);
    if (rt::message("Do you wish to produce Form " + form + " now?", "Registers", rt::Icon::Information,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) == rt::BUTTON_YES)
      callProcedure(proc::StatFormsSelect_Company, form);
  }
}

}  // namespace

int addRegisterReminder(const std::string& formNo) {
  int rc = 0;
  // Makes up to three tries, each with a fresh ID from GetNextFilingActionID, and returns the code
  // of the last failed add.
  for (int attempt = 0; attempt < 3; ++attempt) {
    FILINGACTION.clear();
    const int32_t next = GetNextFilingActionID();
    FILINGACTION.clear();
    FIA.FILINGACTIONID = next;
    FIA.COMPANYREGNO = COM.REGNO;
    FIA.COMPANYNAME = COM.NAME.view();
    FIA.FORMNO = formNo;
    FIA.DATE = rt::today();
    FIA.TIME = rt::clockNow();
    FIA.EVENTDATE = FIA.DATE;
    rc = FILINGACTION.add();
    if (rc == 0) return 0;
  }
  return rc;
}

}  // namespace share_capital

void LocationOfRegisters() {
  using namespace share_capital;
  // Without bit 1 the window never opens and no reminders are added.
  uint32_t rights = askRights(kRegistersAccessKey, kRegistersRights);
  if (!(rights & 1)) {
    showAccessRestricted(kRegistersAccessKey);
    return;
  }
  rt::TableUse company(COMPANY), reminders(FILINGACTION), presenters(PRESENTERS), registers(REGISTERS),
      countriesUse(UKCOUNTRIES);
  const bool llp = COM.TYPECOMPANY.clip() == "LLP";
  REGISTERS.clear();
  REG.COMPANYID = currentCompanyId();
  const bool existed = REGISTERS.get(REG.COMPANYIDKEY) == 0;
  if (!existed) REGISTERS.clear();
  // The copy is taken before the LLP clearing, so remindersFor compares against the record exactly
  // as it was read.
  const REGISTERS_RECORD opened = REG;
  if (llp) clearNonLlpRecords(REG);
  const std::vector<Country> countries = loadCountries();
  if (countries.empty()) REG.SAIL_COUNTRYISO = "";

  rt::ui::Window w("Location of Registers", "LocationOfRegisters");
  declareRegistersWindow(w);
  std::vector<std::string> entries;
  for (const Country& c : countries) entries.push_back(c.code + "  " + c.name);
  // The drop list shows "code  name". The getter rebuilds that text from REG.SAIL_COUNTRYISO, and
  // the setter keeps only what comes before the two spaces.
  w.control(LR_COUNTRY).choices(entries).use(
      [&countries] {
        for (const Country& c : countries)
          if (c.code == REG.SAIL_COUNTRYISO.clip()) return c.code + "  " + c.name;
        return std::string();
      },
      [](const std::string& v) { REG.SAIL_COUNTRYISO = v.substr(0, v.find("  ")); });
  w.open();
  // An LLP sees only the Debenture Holders tab of the older addresses, and that tab is selected
  // for it.
  if (llp) {
    for (int tab : {LR_TAB_MEMBERS, LR_TAB_SERVICE, LR_TAB_INTERESTS}) w.hide(tab);
    w.selectTab(LR_PRE_SHEET, LR_TAB_DEBENTURES);
  }
  applyRights(w, rights, llp);
  w.select(LR_ADDRESS_BASE);
  bool stored = false;
  const auto& records = sailRecords();
  // Runs until accept returns EVENT_NONE; OK and Cancel post EVENT_CLOSEWINDOW rather than leaving
  // the loop directly.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) {
      rights = askRights(kRegistersAccessKey, kRegistersRights);
      applyRights(w, rights, llp);
    } else if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(kRegistersAccessKey, kRegistersRights);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      const int c = e.control;
      if (c == LR_INSERT_PRESENTER) insertPresenter(0);
      else if (c == LR_CLEAR) clearAddress(0), REG.SAIL_COUNTRYISO = "";
      else if (c == LR_EDIT_FILED)
        for (std::size_t i = 0; i < records.size(); ++i) {
          if (llp && !records[i].llp) continue;
          w.enable(LR_RECORD_BASE + 4 * int(i) + 2);
          w.enable(LR_RECORD_BASE + 4 * int(i) + 3);
        }
      else if (c >= LR_OLD_BUTTON_BASE + 10 && c < LR_OLD_BUTTON_BASE + 50 && (rights & 2)) {
        const int index = (c - LR_OLD_BUTTON_BASE) / 10, which = (c - LR_OLD_BUTTON_BASE) % 10;
        if (which == 0) insertPresenter(index);
        if (which == 1) clearAddress(index);
      } else if (c >= LR_RECORD_BASE && c < LR_RECORD_BASE + 4 * int(records.size()) && (c - LR_RECORD_BASE) % 4 == 0) {
        const SailRecord& r = records[(c - LR_RECORD_BASE) / 4];
        tickRecord(REG, r, REG.*r.held != 0);
      } else if (c == LR_OK && (rights & 4)) {
        stored = store(existed);
        if (!stored)
          rt::message("The location of registers could not be stored: " + REGISTERS.errorText(), "Location of Registers",
                      rt::Icon::Exclamation);
        else
          w.post(rt::EVENT_CLOSEWINDOW);
      } else if (c == LR_CANCEL) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
    countryName(countries);
    w.display();
  }
  // On Cancel or a failed store, REG returns to the record as read. The address checks then find
  // no change, but the AD03 and AD04 checks still look at its flags and dates.
  if (!stored) REG = opened;
  remind(opened, llp);
}

namespace {
// A namespace-scope object, so the window is registered under proc::LocationOfRegisters during
// static initialisation; thread parameters are ignored.
ProcedureRegistration locationOfRegistersRegistration(proc::LocationOfRegisters,
                                   [](const rt::ThreadParameters&) { LocationOfRegisters(); });
}  // namespace

}  // namespace tq
