#pragma once
// The older numbered printed forms. Each reads the hand-over globals of its
// caller, prints to the PDF named in PDF_FILENAME and returns what it did.
// `mode`: empty = interactive (the margins window first, the print options
// at the end), any other text ("NO INPUT") = the PDF alone. `multiple` "Y":
// one form for every company of GLO:PRESENTERID (its registered-office
// companies, or all when GLO:INCLUDEALL is 1), each with the presenter's
// address (blank with GLO:PRINTBLANKADDRESS).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

#include "reports/forms2009/form_run.h"

namespace tq {

// The registered office, and where the registers are kept.
forms2009::FormOutcome F287(std::string_view mode = {}, std::string_view multiple = {});
forms2009::FormOutcome F190(std::string_view mode = {}, std::string_view multiple = {});
forms2009::FormOutcome F353(std::string_view mode = {}, std::string_view multiple = {});
forms2009::FormOutcome F318();
forms2009::FormOutcome F325();

// The appointment (with the continuation sheet of other directorships) and
// the end of the appointment DIRID.
forms2009::FormOutcome FORM288A_REPORT(std::string_view mode = {});
forms2009::FormOutcome FORM288B_REPORT(std::string_view mode = {});

// Form 288c for the appointment DIRID, or for every office of GLO:PERSONID
// in office on DATE_CHANGE (one form per company; mode "1": into the caller's
// PDF_FILENAME, no message and no print options). The screen asked for the
// margins; DATE_CHANGE, the change flags and the old and new names and
// address come from it.
forms2009::FormOutcome PRINT_288C_FORM(std::string_view mode = {});
forms2009::FormOutcome PRINT_288C_PERSON(std::string_view mode = {});

// The LLP member forms for the member MEMCOID (in capitals): appointment,
// end of membership, change of particulars (DATE_CHANGE, the change flags
// and the old and new name and address).
forms2009::FormOutcome LLP288A_REPORT(std::string_view mode = {});
forms2009::FormOutcome LLP288B_REPORT(std::string_view mode = {});
forms2009::FormOutcome LLP288C_REPORT(std::string_view mode = {});
// Form LLP288c for every LLP of GLO:PERSONID current on DATE_CHANGE, one page
// each, one ADDEVENTQ entry per LLP. Mode "1": into the caller's PDF_FILENAME
// (".pdf" added), no message and no print options.
forms2009::FormOutcome LLP288C_PERSON(std::string_view mode = {});

// Form 391 from the AUDITOR_ globals (an event row once the PDF exists),
// form 123 from the F123_ globals and GLO:CURRENCY, form 225 from ACCREFDATE,
// ACCREFNEWDATE and ACCREFREASON (nothing when CANCELFLAG is "Y" on entry).
forms2009::FormOutcome F391();
forms2009::FormOutcome F123(std::string_view mode = {});
forms2009::FormOutcome F225();

// Form 88(2) for the class SHID and the period FROM_DATE to TO_DATE: the
// schedule of allottees ("88_2cont.pdf") first, then the form with the
// schedule's pages joined after its own; no schedule, no form (with a message).
forms2009::FormOutcome PRINT_SCH_TO_88_2_PDF(std::string_view mode = {});
forms2009::FormOutcome F88_2_PDF(std::string_view mode = {});

// The LLP forms: where the register of debenture holders is kept, the
// registered office (both by mode and multiple as forms 190 and 287), and
// the accounting reference date.
forms2009::FormOutcome LLP190(std::string_view mode = {}, std::string_view multiple = {});
forms2009::FormOutcome LLP287(std::string_view mode = {}, std::string_view multiple = {});
forms2009::FormOutcome LLP225();

// The LLP annual return's parts from ARMAIN, ARDIRECTORS and ARDCONT:
// "363a_1.pdf" (page 1), "363a_3.pdf" (page 2, the first two members) and
// "363a_dircont.pdf" (continuation sheets); any old part deleted first, none
// written when its switch (ARPRINT_1, ARPRINT_3, ARPRINT_DIRCONT) is off or
// its table is empty.
forms2009::FormOutcome F363A_1_LLP_PDF();
forms2009::FormOutcome F363A_2_LLP_PDF();
forms2009::FormOutcome F363A_MEMBERS_LLP_PDF();

// The company's annual return, pages 1 and 2, from ARMAIN and ARSEC as part
// files "363a_1.pdf" and "363a_2.pdf" (none when the page's switch ARPRINT_1
// or ARPRINT_2 is off or ARMAIN is empty): the layout of October 2003, and
// with _NEW that of October 2008.
forms2009::FormOutcome F363A_1_PDF();
forms2009::FormOutcome F363A_1_NEW_PDF();
forms2009::FormOutcome F363A_2_PDF();
forms2009::FormOutcome F363A_2_NEW_PDF();
// Pages 3 (the first two directors of ARDIRECTORS by name, "363a_3.pdf",
// switch ARPRINT_3) and 4 (the issued capital of ARSHARES, the shareholder
// list answers, the certificate and the contact box, "363a_4.pdf", ARPRINT_4).
forms2009::FormOutcome F363A_3_PDF();
forms2009::FormOutcome F363A_3_NEW_PDF();
forms2009::FormOutcome F363A_4_PDF();
forms2009::FormOutcome F363A_4_NEW_PDF();
// The directors' continuation sheets: two ARDCONT directors to a sheet,
// "363a_dircont.pdf" (switch ARPRINT_DIRCONT); the additional secretaries,
// every ARSEC row after the first, one to a sheet, "363a_seccont.pdf"
// (ARPRINT_SECCONT); every share class when there are more than four,
// "363a_issshares.pdf" (ARPRINT_ISSUEDSHCAP and ARPRINT_ISC).
forms2009::FormOutcome F363A_DIRCONT_PDF();
forms2009::FormOutcome F363A_DIRCONT_NEW_PDF();
forms2009::FormOutcome F363A_SECRETARIESCONT_PDF();
forms2009::FormOutcome F363A_SECRETARIESCONT_NEW_PDF();
forms2009::FormOutcome F363A_ISSUEDSHARES_PDF();

namespace forms_pre2009 {
// A director's date of birth in the eight boxes of page 3: "__" for a day,
// month or year of 0 ("________" for no date), else ddmmyyyy.
std::string directorBirthBoxes(int32_t birth);
// The same boxes from a continuation row's day, month and year texts: day and
// month with a leading zero unless "__"; all blank when the year is blank.
std::string continuedBirthBoxes(std::string_view day, std::string_view month, std::string_view year);

// Page 4's four class rows and totals: the classes in ARS:CLASSKEY order, or
// with more than four a pointer to the schedule in row 1 and the other rows
// empty; the totals over every class.
struct CapitalRow {
  std::string shareClass;
  rt::Decimal shares, nominal;
  std::string currency;
};
struct IssuedCapital {
  std::array<CapitalRow, 4> rows;
  rt::Decimal totalShares, totalNominal;
};
IssuedCapital issuedCapital();
// A figure of page 4: grouped by commas, right-aligned text, blank for 0.
std::string capitalFigure(const rt::Decimal& value, int width, int places);
}  // namespace forms_pre2009

// The margin test page: one page per record of CERT, the print options after.
forms2009::FormOutcome PRINT_TEST_FORM();

}  // namespace tq
