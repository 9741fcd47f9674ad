// FormsReportsMenu: the list of forms, registers, reports, labels and
// wizards that can be produced for the company, and the start of the choice.
#include "main/company/forms_reports.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/reports.h"
#include "main/company/company_form.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq::coform {

// Entries with shown 0 are always kept, those with 1 only for an LLP, and those with -1 only for
// other companies, because (shown == 1) == llp is false == llp for -1. The two mailmerge entries
// share order 15 and id 11, so either one leads to case 11.
std::vector<ReportEntry> reportEntries(bool llp) {
  // Separators are lines of 100 dashes with id 0, which the switch below ignores.
  const std::string sep(100, '-');
  std::vector<ReportEntry> all = {
      {1, 1, "Statutory Forms", "A list of Statutory Forms will be displayed.  All can be viewed, printed or emailed. Some can also be electronically filed.", 0},
      {2, 2, "Print Registers etc.", "Allows you to print entire registers (or just some sections) complete with optional index and section dividers, including members, directors, allotments, transfers etc.", 0},
      {4, 3, "Directors - Other Directorships", "Report showing, for each director, details of their \"other directorships\".", -1},
      {5, 0, sep, "", -1},
      {6, 4, "Schedules to Form 42", "Print schedules to Form 42 for this company for a specified period.", -1},
      {7, 5, "Auto Accept Form 42 entries", "Set status of multiple Form 42 entries based on date range to \"accepted\".", -1},
      {8, 0, sep, "", 0},
      {9, 6, "Members Details", "A summary of basic member details (name, address, dates entered and ceased) for all members.", 0},
      {10, 7, "Members Address Labels", "Print sheets of address labels for all members.", 0},
      {11, 8, "Directors/Secretaries Address Labels", "Print sheets of address labels for all directors/secretaries.", -1},
      {12, 9, "Overprint Members Addresses", "Overprint Members Addresses onto preprinted stationery.", 0},
      {13, 10, "Overprint Directors/Secretaries Addresses", "Overprint Directors/Secretaries Addresses onto preprinted stationery.", -1},
      {14, 0, sep, "", 0},
      {15, 11, "Mailmerge Directors/Secretaries/Members", "Output data re Members, Directors and Secretaries in CSV format that can be opened in a spreadsheet or used a data source for a mailmerge.", -1},
      {15, 11, "Mailmerge Members", "Output data re Members in CSV format that can be opened in a spreadsheet or used a data source for a mailmerge.", 1},
      {17, 12, "Share/Membership Certificates", "Print Share Certificates for companies with share capital or Certificates of Membership for companies wothout share capital for all members.", 0},
      {18, 0, sep, "", -1},
      {22, 15, "Share Reorganisation Wizard", "Automatically create share reorganisation entries when existing shares are exchanged for new shares, eg. 3 A shares and 4 B shares for each Ordinary Share.", -1},
  };
  std::vector<ReportEntry> out;
  for (auto& e : all)
    if (e.shown == 0 || (e.shown == 1) == llp) out.push_back(e);
  return out;
}

void formsReportsMenu(CompanyForm& f) {
  // If the user does not save, nothing is produced.
  if (!askSaveFirst(f, "You cannot produce reports or eFile without|first saving the changes you have made to this "
                       "Company.||Do you want to save changes now?"))
    return;
  rt::TableUse use(REPORTS);
  REPORTS.clear();
  // The REPORTS table is emptied and refilled every time, so it holds only the entries for this
  // company's type.
  if (REPORTS.set() == 0)
    while (REPORTS.next() == 0) REPORTS.deleteRecord();
  // Only a clipped type of exactly "LLP" counts as an LLP.
  for (const ReportEntry& e : reportEntries(COM.TYPECOMPANY.clip() == "LLP")) {
    REPORTS.clear();
    REP.ORDER = e.order;
    REP.ID = e.id;
    REP.NAME = e.name;
    REP.DESCRIPTION = e.description;
    REPORTS.add();
  }
  PDF_COEMAIL = COM.T1;
  // The menu leaves the chosen row in the REPORTS buffer; a closed menu leaves it clear.
  REPORTS.clear();
  callProcedure(proc::REPORTMENU);
  // A closed menu or a separator row leaves id 0, which reaches the default case.
  int choice = REP.ID;
  auto handOver = [] {
    COID = std::to_string(COM.COMPANYID);
    COMP_NAME = COM.NAME;
    COMP_REG_NO = COM.REGNO;
  };
  // Procedures launched with startProcedure are given this stack size.
  constexpr std::size_t stack = 25000;
  switch (choice) {
    case 1:
      handOver();
      STOCK_CO_NAME = COM.NAME;
      // The statutory forms get their T_ADD lines from the REG buffer, and the next accounts date
      // as their reference date.
      T_ADD1 = REG.DEB_ADD1;
      T_ADD2 = REG.DEB_ADD2;
      T_ADD3 = REG.DEB_TOWN;
      T_ADD4 = REG.DEB_COUNTY;
      T_ADD5 = REG.DEB_POSTCODE;
      ACCREFNEWDATE = 0;
      ACCREFDATE = COM.NEXTACSTODATE;
      callProcedure(proc::StatFormsSelect_Company, "");
      // The company is read again by its key after the forms procedure, so COM holds the record as
      // it is stored.
      COMPANY.get(COM.COMPANYIDKEY);
      break;
    case 2:
      handOver();
      COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
      // With request 2 the company is saved before the registers are printed, and a cancelled save
      // ends the menu before afterCalledWindow runs.
      if (f.request == 2) {
        saveCompanyNow(f);
        if (f.cancelFlag) return;
      }
      INSERTMODE = int16_t(f.request);
      ARLONGCONAME = fullName();
      callProcedure(proc::PrintRegisters);
      break;
    case 3:
      handOver();
      DIRID = 0;
      startProcedure(proc::PRINT_OTHER_DIRECTORSHPS, {}, {}, {}, stack);
      break;
    case 4:
      // Form 42 reports need only the company id, not the name and number.
      COID = std::to_string(COM.COMPANYID);
      startProcedure(proc::FORM42COMBINEDREPORT, {}, {}, {}, stack);
      break;
    case 5:
      COID = std::to_string(COM.COMPANYID);
      callProcedure(proc::AutoAcceptForm42);
      break;
    case 6: handOver(); startProcedure(proc::PRINT_MEMBER_ADDRESSES, {}, {}, {}, stack); break;
    case 7: handOver(); startProcedure(proc::PRINT_MEMBERS_LABELS, {}, {}, {}, stack); break;
    case 8: handOver(); startProcedure(proc::PRINT_DIRECTORS_LABELS, {}, {}, {}, stack); break;
    case 9: handOver(); startProcedure(proc::PRINT_MEMBER_ADDRESSSHEETS, {}, {}, {}, stack); break;
    case 10: handOver(); startProcedure(proc::PRINT_DIRECTOR_ADDRESS_SHEETS, {}, {}, {}, stack); break;
    // Mailmerge also gets the company id as its parameter.
    case 11: handOver(); startProcedure(proc::Mailmerge, COID.clip(), {}, {}, stack); break;
    case 12: handOver(); startProcedure(proc::AutoShareCertScreen, {}, {}, {}, stack); break;
    case 15: callProcedure(proc::Reorganisation_Wizard); break;
    default: break;
  }
  // afterCalledWindow runs after every choice, including none, except after a cancelled save.
  afterCalledWindow(f);
}

}  // namespace tq::coform
