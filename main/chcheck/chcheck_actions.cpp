/*
 * Applies the Companies House side of a detailed check to the own records. The company details,
 * and the inspection location or register addresses, are copied from the CHDATA_COMPANY buffer
 * into the COMPANY and REGISTERS buffers and stored. On a failed store the buffer gets its saved
 * copy back, and recompareCompany then shades the company again. The officer actions delete or
 * resign the DIRECTORS row linked to the highlighted CHDATA_OFFICERS row, and write a director
 * change-file line only after the store succeeded. copiedAddress and importNote are shared with
 * the officer update and import.
 */
#include "main/chcheck/chcheck_actions.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/persons/PERSONEXISTS.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/chcheck/chcheck_sides.h"
#include "main/integrity/ri_delete.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::chcheck {

namespace {

// Lock wait passed to rt::Transaction when COMPANY and OZL_EXPORT are written together.
constexpr int kCompanyActionWait = 5;

// One date picture for messages and notes, so the resign prompt and importNote show dates alike.
std::string companyActionDate(int32_t d) { return rt::format(d, "@d06"); }

void warnCompanyAction(const std::string& text, const std::string& title) {
  rt::message(text, title, rt::Icon::Exclamation, rt::BUTTON_OK);
}

// Change-file lines are written only when sync-out is enabled globally and the company in the
// COMPANY buffer has NOSYNCOUT at 0.
bool companySyncOutApplies() { return GLO::ENABLESYNCOUT && COM.NOSYNCOUT == 0; }

// The director change-file line of the DIRECTORS and PERSON buffers.
void writeCompanyDirectorSyncOut(int action) {
  if (!companySyncOutApplies()) return;
  // Saved before the writer runs so the company being checked is back in COM afterwards.
  const COMPANY_RECORD company = COM;
  // The data and close lines follow only a header that returned 0. The action code is passed
  // through unchanged: 3 after a delete and 2 after a resign in this file.
  if (DirectorSyncOut("header", action) == 0) {
    DirectorSyncOut("data", action);
    DirectorSyncOut("close", action);
  }
  COM = company;  // the writer reads the officer's company into the buffer
}








}  // namespace

// Prefixes today's date and the current clock time (picture @t04) to the text. Used for the PERSON
// and DIRECTORS notes of records that the import creates.
std::string importNote(std::string_view text) {
  return companyActionDate(rt::today()) + " " + rt::format(rt::clockNow(), "@t04") + ": " + std::string(text);
}

// Builds the officer's address from the CHDO buffer: premise and street are joined into line1,
// thoroughfare goes to line2, and line3 is always empty. Without country codes only the free-text
// country is kept. With country codes, an ISO code wins and its name is looked up; a free-text
// country alone gets code OTHER; both blank gives GBR and United Kingdom.
CopiedAddress copiedAddress(const RuleSet& set) {
  CopiedAddress a{joined(CHDO.PREMISE.clip(), CHDO.STREET.clip()), CHDO.THOROUGHFARE.clip(), "", CHDO.POSTTOWN.clip(),
                  CHDO.COUNTY.clip(), CHDO.POSTCODE.clip()};
  if (!set.countryCodes) {
    a.country = CHDO.COUNTRY.clip();
  } else if (!CHDO.COUNTRYISO.clip().empty()) {
    a.countryCode = CHDO.COUNTRYISO.clip();
    a.country = LOOKUPUK_COUNTRYISO(a.countryCode);
  } else if (!CHDO.COUNTRY.clip().empty()) {
    a.countryCode = "OTHER";
    a.country = CHDO.COUNTRY.clip();
  } else {
    a.countryCode = "GBR";
    a.country = "United Kingdom";
  }
  return a;
}

void UpdateCompanyFromCH(CheckRun& run) {
  rt::TableUse companies(COMPANY), links(OZL_EXPORT);
  const RuleSet& set = ruleSet(run.rules);
  // Without country codes the country is never copied, so a differing country only raises this
  // warning and the rest of the update still goes ahead.
  if (!set.countryCodes && !rt::equalNoCase(COM.ADD_COUNTRY.clip(), CHDC.REGOFFICEADD_COUNTRY.clip()))
    warnCompanyAction("Companies House do not supply \"Country Codes\" for|a pre- 1st October 2009 Detailed Data Check, so the|"
         "country information will not be updated - please update|manually.",
         "Country Codes");
  const COMPANY_RECORD before = COM;
  const std::string name = CHDC.COMPANYNAME.clip();
  // A name over 50 characters keeps its first 50 in NAME and the whole name in CORRESPADDRESS. The
  // import later prefers CORRESPADDRESS as the company's name. E.g. a 62-character name puts 50
  // characters in NAME.
  COM.NAME = rt::cut(name, 50);
  if (rt::cut(name, 50) != name) COM.CORRESPADDRESS = name;
  COM.TYPECOMPANY = run.sides.chCategory;
  COM.NEXTARTODATE = CHDC.NEXTDUEDATE;
  // chSic holds the Companies House SIC codes in order; indexes 0 to 3 map to SICODE through
  // SICODE4.
  COM.SICODE = run.sides.chSic[0];
  COM.SICODE2 = run.sides.chSic[1];
  COM.SICODE3 = run.sides.chSic[2];
  COM.SICODE4 = run.sides.chSic[3];
  // The registered office is copied only when the comparison marked it as differing.
  if (run.company.regOfficeDiffers) {
    // With the office at the presenter, the company's own address fields are left alone and only a
    // warning is shown.
    if (COM.REG_OFFICE_FLAG) {
      warnCompanyAction("The Company's Registered Office is at the Presenter.|You must update the Presenter's address manually.",
           "Registered Office at Presenter");
    } else {
      // Joins care-of name, premise and street, with clip and trimLeft dropping the space left by
      // an empty care-of name. E.g. "" + "2" + "High St" gives " 2 High St", trimmed to "2 High
      // St", then cut to 50.
      COM.ADD1 = rt::cut(rt::trimLeft(rt::clip(CHDC.REGOFFICEADD_CAREOFNAME.clip() + " " + CHDC.REGOFFICEADD_PREMISE.clip()) +
                                       " " + CHDC.REGOFFICEADD_STREET.clip()),
                          50);
      COM.ADD2 = CHDC.REGOFFICEADD_THOROUGHFARE.clip();
      COM.ADD3 = CHDC.REGOFFICEADD_POSTTOWN.clip();
      COM.ADD4 = CHDC.REGOFFICEADD_COUNTY.clip();
      COM.ADD5 = CHDC.REGOFFICEADD_POSTCODE.clip();
    }
  }
  // The company row and any export-link row are written under one transaction, so the rollback
  // below undoes both.
  rt::Transaction tx({&COMPANY, &OZL_EXPORT}, kCompanyActionWait);
  bool written = tx.active() && COMPANY.put() == 0;
  if (written && set.exportLinkRows) WRITEOZLX("C", COM.TQ_GUID.clip());
  if (!written || tx.commit() != 0) {
    // Captured before the rollback so the message shows the error of the failed write.
    const std::string problem = COMPANY.errorText();
    tx.rollback();
    // The buffer gets its prior content back, so the comparison below sees the stored company
    // rather than the rejected changes.
    COM = before;
    warnCompanyAction("The company record could not be updated.||" + problem, "Can't update Company");
  }
  // Runs on success and on failure alike, so the shading matches what COM now holds.
  recompareCompany(run);
}

// Writes the REGISTERS row of run.companyId from CHDC. With inspection-location rules it writes
// the inspection address and the 13 register flags; otherwise it writes the members' and debenture
// register addresses. No transaction is used.
void UpdateSailFromCH(CheckRun& run) {
  rt::TableUse registers(REGISTERS);
  const RuleSet& set = ruleSet(run.rules);
  const REGISTERS_RECORD before = REG;
  // Whether REG already holds this company's row decides update or insert. The caller must have
  // loaded that row into REG beforehand, if there is one.
  const bool exists = REG.COMPANYID == run.companyId;
  REG.COMPANYID = run.companyId;
  if (set.inspectionLocation) {
    REG.SAIL_ADD1 = rt::cut(joined(CHDC.SAILADD_PREMISE.clip(), CHDC.SAILADD_STREET.clip()), 50);
    REG.SAIL_ADD2 = CHDC.SAILADD_THOROUGHFARE.clip();
    REG.SAIL_TOWN = CHDC.SAILADD_POSTTOWN.clip();
    REG.SAIL_COUNTY = CHDC.SAILADD_COUNTY.clip();
    REG.SAIL_POSTCODE = CHDC.SAILADD_POSTCODE.clip();
    // The ISO code is copied only when the Companies House side produced a country for the
    // inspection location; otherwise it is cleared.
    REG.SAIL_COUNTRYISO = run.sides.chSailCountry.empty() ? std::string() : CHDC.SAILADD_COUNTRYISO.clip();
    struct Flag {
      uint8_t* held;
      int32_t *ad03, *ad04;
    };
    // Row order must match run.sides.chFlags index by index, and the loop bound of 13 equals the
    // number of rows.
    const Flag flags[] = {
        {&REG.SAIL_REGMEM, &REG.SAIL_REGMEM_AD03_FILED, &REG.SAIL_REGMEM_AD04_FILED},
        {&REG.SAIL_REGDIR, &REG.SAIL_REGDIR_AD03_FILED, &REG.SAIL_REGDIR_AD04_FILED},
        {&REG.SAIL_DIRSERV, &REG.SAIL_DIRSERV_AD03_FILED, &REG.SAIL_DIRSERV_AD04_FILED},
        {&REG.SAIL_DIRINDEM, &REG.SAIL_DIRINDEM_AD03_FILED, &REG.SAIL_DIRINDEM_AD04_FILED},
        {&REG.SAIL_REGSEC, &REG.SAIL_REGSEC_AD03_FILED, &REG.SAIL_REGSEC_AD04_FILED},
        {&REG.SAIL_RECRESOL, &REG.SAIL_RECRESOL_AD03_FILED, &REG.SAIL_RECRESOL_AD04_FILED},
        {&REG.SAIL_PURCHOWNSH, &REG.SAIL_PURCHOWNSH_AD03_FILED, &REG.SAIL_PURCHOWNSH_AD04_FILED},
        {&REG.SAIL_REDPURCHSH, &REG.SAIL_REDPURCHSH_AD03_FILED, &REG.SAIL_REDPURCHSH_AD04_FILED},
        {&REG.SAIL_REGDEB, &REG.SAIL_REGDEB_AD03_FILED, &REG.SAIL_REGDEB_AD04_FILED},
        {&REG.SAIL_INVESTIGATE, &REG.SAIL_INVESTIGATE_AD03_FILED, &REG.SAIL_INVESTIGATE_AD04_FILED},
        {&REG.SAIL_INTERESTPLC, &REG.SAIL_INTERESTPLC_AD03_FILED, &REG.SAIL_INTERESTPLC_AD04_FILED},
        {&REG.SAIL_INSTCHARGEEWNI, &REG.SAIL_INSTCHARGEEWNI_AD03_FILED, &REG.SAIL_INSTCHARGEEWNI_AD04_FILED},
        {&REG.SAIL_INSTCHARGESCOT, &REG.SAIL_INSTCHARGESCOT_AD03_FILED, &REG.SAIL_INSTCHARGESCOT_AD04_FILED}};
    for (int i = 0; i < 13; ++i) {
      // A register held at the inspection location is marked held and AD03 filed, with AD04 filed
      // cleared. A register not held clears all three.
      const bool held = run.sides.chFlags[i];
      *flags[i].held = held ? 1 : 0;
      *flags[i].ad03 = held ? 1 : 0;
      *flags[i].ad04 = 0;
    }
  } else {
    // Cut to the column widths: 40 for lines and town, 35 for county, 20 for postcode.
    REG.MEMBER_ADD1 = rt::cut(joined(CHDC.REGMEMBERSADD_PREMISE.clip(), CHDC.REGMEMBERSADD_STREET.clip()), 40);
    REG.MEMBER_ADD2 = rt::cut(CHDC.REGMEMBERSADD_THOROUGHFARE.clip(), 40);
    REG.MEMBER_TOWN = rt::cut(CHDC.REGMEMBERSADD_POSTTOWN.clip(), 40);
    REG.MEMBER_COUNTY = rt::cut(CHDC.REGMEMBERSADD_COUNTY.clip(), 35);
    REG.MEMBER_POSTCODE = rt::cut(CHDC.REGMEMBERSADD_POSTCODE.clip(), 20);
    REG.DEB_ADD1 = rt::cut(joined(CHDC.REGDEBADD_PREMISE.clip(), CHDC.REGDEBADD_STREET.clip()), 40);
    REG.DEB_ADD2 = rt::cut(CHDC.REGDEBADD_THOROUGHFARE.clip(), 40);
    REG.DEB_TOWN = rt::cut(CHDC.REGDEBADD_POSTTOWN.clip(), 40);
    REG.DEB_COUNTY = rt::cut(CHDC.REGDEBADD_COUNTY.clip(), 35);
    REG.DEB_POSTCODE = rt::cut(CHDC.REGDEBADD_POSTCODE.clip(), 20);
  }
  // On failure REG gets its earlier content back before the warning.
  if ((exists ? REGISTERS.put() : REGISTERS.add()) != 0) {
    const std::string problem = REGISTERS.errorText();
    REG = before;
    warnCompanyAction("The register locations could not be updated.||" + problem, "Can't update Registers");
  }
  recompareCompany(run);
}

// Deletes the DIRECTORS row linked to the highlighted officer, after a confirmation worded for a
// secretary or a director, through RIDelete_Directors. PERSON is loaded first so the change-file
// line can name the person.
void DeleteCHOfficer() {
  rt::TableUse directors(DIRECTORS), persons(PERSON);
  DIRECTORS.clear();
  DIR.DIRECTORID = CHDO.DIRECTORID;
  // A DIRECTORID of 0 means the Companies House row has no own officer. That case and a failed
  // fetch both stop with a warning before any change.
  if (CHDO.DIRECTORID == 0 || DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) {
    warnCompanyAction("There was a problem trying to retreive the selected Officer.", "Can't delete Officer");
    return;
  }
  const bool secretary = DIR.DIRECTORFLAG.clip() == "Company Secretary";
  const unsigned answer =
      secretary ? rt::message("Are you sure want to delete this Secretary entry from your data?", "Delete Secretary",
                              rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO)
                : rt::message("WARNING!  Deleting this director will also delete all details of his/her directors "
                              "interests in shares.||Are you sure you want to delete this director now?",
                              "Delete Director", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO);
  // Anything but Yes cancels, including closing the box; No is the default button.
  if (answer != rt::BUTTON_YES) return;
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  // A person that cannot be read leaves PERSON cleared rather than half-loaded.
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  const DIRECTORS_RECORD officer = DIR;
  if (RIDelete_Directors() != 0) {
    warnCompanyAction("There was a problem trying to delete the selected Officer.", "Can't delete Officer");
    return;
  }
  DIR = officer;  // the change file names the officer that went
  // Reached only after a successful delete.
  writeCompanyDirectorSyncOut(3);
}

// Marks the highlighted officer as resigned. The date prompt defaults to the Companies House
// resignation date when there is one, else today. A zero date or a No ends the action before any
// record is read.
void ResignCHOfficer() {
  rt::TableUse directors(DIRECTORS), persons(PERSON);
  const std::string prompt = "Enter the \"Date Left\" for this Director/Secretary";
  const int32_t date = CHDO.RESIGNATIONDATE
                           ? ASKFORDATE(prompt + "\r\n(This has been defaulted to the date held by Companies House)",
                                        CHDO.RESIGNATIONDATE)
                           : ASKFORDATE(prompt, rt::today());
  if (date == 0) {
    rt::message("No resignation date has been entered - no action will be taken.", "No Date Entered",
                rt::Icon::Information, rt::BUTTON_OK);
    return;
  }
  if (rt::message("The Director/Secretary record will be marked as resigned in your data, with a \"Date Left\" of " +
                      companyActionDate(date) + ".||Do you want to continue?",
                  "Resign Officer", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) != rt::BUTTON_YES)
    return;
  DIRECTORS.clear();
  DIR.DIRECTORID = CHDO.DIRECTORID;
  if (CHDO.DIRECTORID == 0 || DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) {
    warnCompanyAction("There was a problem trying to update the selected Officer.", "Can't update Officer");
    return;
  }
  DIR.DATE_LEFT = date;
  // Asked only when the filed date is earlier than the new date left. A blank filed date (0)
  // always counts as earlier, so it is asked; a filed date already equal or later is kept.
  if (DIR.DATE_LEFT_FILED < DIR.DATE_LEFT &&
      rt::message("Would you like to use the Date Left as the Date Resignation Filed?",
                  "Resignation of Director/Secretary", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    DIR.DATE_LEFT_FILED = DIR.DATE_LEFT;
  if (DIRECTORS.put() != 0) {
    warnCompanyAction("There was a problem trying to update the selected Officer.", "Can't update Officer");
    return;
  }
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  // The change-file line needs the person in PER, so it is skipped when the person cannot be read;
  // the DIRECTORS put has already been stored either way.
  if (PERSON.get(PER.BYPERSONID) == 0) writeCompanyDirectorSyncOut(2);
}

}  // namespace tq::chcheck
