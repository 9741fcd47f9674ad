#pragma once
// The rules of the company e-filing forms that need no window: what tells
// the forms apart (codes, titles, texts, printed forms), the values a form
// window edits, the problems each form lists, the work row it writes and the
// lines of its instruction in the e-filing log.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "main/filing/handover.h"
#include "runtime/core/decimal.h"

namespace tq::companyforms {

enum class Form { AD01, F287, AA01, F123, F190, F353, AD02, AD03, AD04 };

struct FormTraits {
  Form form;
  std::string_view code;          // the plain form code ("AD01", "287")
  bool llpVariant;                // files as "LL " + code for an LLP
  std::string_view procedure;     // the window's procedure name
  std::string_view title;         // the window's title
  std::string_view banner;        // "eFile" or "e-FILE"
  std::string_view caption;       // the form's description under its label
  std::string_view detailsHeading;
  std::string_view authorityText; // after the form code in the authority request: " (...)"
  bool fixedWaitCode;             // the wait text names the plain code even for an LLP
  bool xmlDisabledTest;           // the "eFiling Problem" test before submitting
  std::string_view printed, printedLlp;  // the printed forms made for the client's authority
};
const FormTraits& traits(Form form);

// A company is an LLP when its type is exactly "LLP" (trailing blanks aside).
bool isLlp(std::string_view typeCompany);
// The code an instruction is logged under: "LL " + code for an LLP variant.
std::string formCode(Form form, bool llp);
// "Form AD01", "Form LL AD01".
std::string formLabel(Form form, bool llp);
std::string authorityDescription(Form form, bool llp);
std::string waitText(Form form, bool llp);

// The values a form window edits or shows.
struct FormValues {
  // Address lines: line 1, line 2, post town, county or region, postcode; and the country name.
  std::string add[5], addCountry;
  std::string countryIso;         // AD01: the company's code; AD02: the SAIL's
  // AA01
  int32_t accRefDate = 0, accRefNewDate = 0;
  std::string provision = "NA";   // "NA", "c1" .. "c4"
  std::string authorityCode;      // with provision "c2"
  int updateCompany = 0;
  // 123
  int32_t dateResolution = 0, dateAuthorised = 0;
  std::string typeResolution = "Special", typeMeeting = "Extraordinary", authoriser, currency, conditions;
  rt::Decimal valuePerShare, currentCapital, increase, newNumberShares;
  // AD03, AD04: one "1" or "0" per inspection record.
  std::string records;
};

// The problems of a form, each line ended by CR LF, in the form's order,
// over the thread's COMPANY and PRESENTERS buffers.
std::string formChecks(Form form, const FormValues& v, bool xmlEfiling);

// The provision of an extension as filed: "ADMIN", "STATE", "EEAPAR" or empty.
std::string extensionReason(std::string_view provision);

// The default end of the current accounting reference period: the company's
// year end in this year, or next year when it has passed; 0 when the month
// is not one of the twelve names or the day is 0.
int32_t currentPeriodEnd(std::string_view yearEndMonth, int yearEndDay, int32_t today);

// EF123:AUTHORISED_BY of an authoriser designation.
std::string authorisedByDigit(std::string_view authoriser);

// The EFILE_123_CSV row of the window's values (a blank currency files as "GBP").
EFILE_123_CSV_RECORD form123Row(const FormValues& v);

// The work row of a filing: the frame's fields and the form's own.
EFILE_COMPANY_CSV_RECORD workRow(Form form, const filing::HandOver& h, const FormValues& v,
                                 std::string_view reference, std::string_view designation);

// The form's lines of the instruction details, after the contact line.
std::string detailsLines(Form form, const EFILE_COMPANY_CSV_RECORD& row, const EFILE_123_CSV_RECORD& f123,
                         int32_t accRefDate, int32_t accRefNewDate);
// The whole instruction details text.
std::string instructionDetails(std::string_view userLine, std::string_view code, std::string_view contactRef,
                               std::string_view lines);

}  // namespace tq::companyforms
