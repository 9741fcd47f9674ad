/*
 * Builds the XML bodies of the company forms through a FormSubmission writer. Each body takes its
 * writer from formWriter, which builds the work-record head from the row, the series and the
 * presenter fields of BodyInput. It then writes its elements at fixed nesting levels and ends in
 * finishFormBody, which copies the writer's cut flag into the input. The BuildXML_ functions at
 * the end fill a BodyInput from the calling thread's buffers through threadBodyInput. They pass
 * the thread's EFILE record, and where needed EF123, ACCREFDATE, ACCREFNEWDATE or COM, to the
 * matching body.
 */
#include "main/companyforms/form_bodies.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/xml_text.h"
#include "main/companyforms/inspection_records.h"
#include "main/filing/form_submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/text.h"

namespace tq::companyforms {

namespace {

using filing::isoDate;

using filing::FormSubmission;
using filing::Series;

// The writer of form `name` (its schema `schemaName` of the series).
FormSubmission formWriter(EFILE_COMPANY_CSV_RECORD& row, Series series, std::string_view name,
                          std::string_view schemaName, const BodyInput& in) {
  // The head is handed to the writer together with the series' schema, so every element a caller
  // writes afterwards follows the head.
  return FormSubmission(filing::workRecordHead(row, series, name, in.presenterName, in.presenterTelephone,
                                              in.packageReference, in.submissionNumber, in.dateSigned),
                        name, filing::formSchema(series, schemaName));
}

// Premise to Postcode of the work record's address in `name`; `country` is
// the country name or code the form sends.
void writeAddress(FormSubmission& w, std::string_view name, const EFILE_COMPANY_CSV_RECORD& row,
                  std::string_view country, int32_t countryLimit, int level) {
  // Aggregate initialisation fills XmlAddress members in declaration order: the third member stays
  // empty and the country comes before ADD5, so moving a row field here changes which element it
  // is written as.
  filing::XmlAddress a{row.ADD1.view(), row.ADD2.view(), {}, row.ADD3.view(), row.ADD4.view(), country,
                       row.ADD5.view()};
  // AD02 passes 0 here and every other caller passes 50.
  a.countryLimit = countryLimit;
  w.address(name, a, level);
}

std::string finishFormBody(FormSubmission& w, BodyInput& in) {
  bool cut = false;
  // The text is returned even when it was cut; only in.cutOff tells the caller that a value did
  // not fit.
  std::string text = w.finish(&cut);
  in.cutOff = cut;
  return text;
}

std::string registeredOfficeBody(EFILE_COMPANY_CSV_RECORD& row, Series series, BodyInput& in) {
  FormSubmission w = formWriter(row, series, "ChangeRegisteredOfficeAddress", "ChangeRegisteredOfficeAddress", in);
  // AD01, the second series, sends the ISO country code, while 287 sends the country name.
  writeAddress(w, "Address", row, series == Series::Second ? row.ADDCOUNTRYISO.view() : row.ADDCOUNTRY.view(), 50, 5);
  return finishFormBody(w, in);
}

}  // namespace

std::string bodyAD01(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in) {
  return registeredOfficeBody(row, Series::Second, in);
}

std::string body287(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in) { return registeredOfficeBody(row, Series::First, in); }

std::string bodyAA01(EFILE_COMPANY_CSV_RECORD& row, int32_t current, int32_t amended, BodyInput& in) {
  FormSubmission w =
      formWriter(row, Series::Second, "ChangeAccountingReferenceDate", "ChangeAccountingReferenceDate", in);
  w.value("AccountRefDate", isoDate(current), 5, 10);
  // A shorter date gives SHORT, otherwise EXTEND, so equal dates would file as EXTEND; formChecks
  // reports equal dates before this point. Example: current 45000, amended 44900 gives SHORT.
  w.value("ChangeToPeriod", amended < current ? "SHORT" : "EXTEND", 5);
  w.value("AmendedAccountRefDate", isoDate(amended), 5, 10);
  // workRow stores extensionReason's result here, so an empty text means no extension and no
  // FiveYearExtensionDetails element.
  const std::string reason = row.OTHER_CHANGE.clip();
  if (!reason.empty()) {
    w.open("FiveYearExtensionDetails", 5);
    w.value("ExtensionReason", reason, 6);
    // Only the STATE reason carries the authority code, limited to 4 characters, matching the
    // 4-character check of AA01.
    if (reason == "STATE") w.value("ExtensionAuthorisedCode", row.OTHER_CHANGE_TEXT.view(), 6, 4);
    w.close("FiveYearExtensionDetails", 5);
  }
  return finishFormBody(w, in);
}

std::string body123(EFILE_COMPANY_CSV_RECORD& row, const EFILE_123_CSV_RECORD& f, BodyInput& in) {
  FormSubmission w = formWriter(row, Series::First, "IncreaseNominalCapital", "IncreaseNominalCapital", in);
  w.value("ResolutionDate", isoDate(f.DATE_RESOLUTION.view()), 5);
  // The currency is written twice, once at level 5 and again inside Capital at level 7.
  w.value("Currency", f.CURRENCY.view(), 5, 3);
  w.value("AmountOfIncrease", f.AMOUNT_INCREASED.view(), 5);
  w.value("Conditions", f.CONDITIONS.view(), 5, 1000);
  w.value("NominalCapital", f.ORIGINAL_CAPITAL.view(), 5);
  w.open("Resolution", 5);
  w.open("Capital", 6);
  w.value("TotalNominalValue", f.REVISED_CAPITAL.view(), 7);
  w.value("Currency", f.CURRENCY.view(), 7, 3);
  w.value("ShareValue", f.SHARE_VALUE.view(), 7);
  w.value("NumShares", f.REVISED_NUMBER_SHARES.view(), 7);
  w.close("Capital", 6);
  // The window's types are upper-cased, so "Special" is sent as "SPECIAL".
  w.value("ResolutionType", rt::upper(f.TYPE_RESOLUTION.clip()), 6, 20);
  w.value("MeetingType", rt::upper(f.TYPE_MEETING.clip()), 6, 20);
  // Unlike the other forms, the address here sits inside Resolution, one level deeper.
  writeAddress(w, "Address", row, row.ADDCOUNTRY.view(), 50, 6);
  w.close("Resolution", 5);
  return finishFormBody(w, in);
}

std::string bodyRegisterLocation(EFILE_COMPANY_CSV_RECORD& row, bool members, BodyInput& in) {
  // The same name serves as both the element name and the schema name.
  const char* form = members ? "RegisterOfMembers" : "RegisterOfDebentureHolder";
  FormSubmission w = formWriter(row, Series::First, form, form, in);
  writeAddress(w, "Address", row, row.ADDCOUNTRY.view(), 50, 5);
  w.value("LegibleFormatInd", "true", 5);
  return finishFormBody(w, in);
}

std::string bodyAD02(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in) {
  FormSubmission w = formWriter(row, Series::Second, "SailAddress", "SailAddress", in);
  writeAddress(w, "Address", row, row.ADDCOUNTRYISO.view(), 0, 5);
  return finishFormBody(w, in);
}

std::string bodyRecordsMoved(EFILE_COMPANY_CSV_RECORD& row, bool toSail, bool llp, BodyInput& in) {
  // The registrar names this schema file with a lower-case "of".
  FormSubmission w = formWriter(row, Series::Second, "RecordChangeOfLocation", "RecordChangeofLocation", in);
  w.value(toSail ? "MoveToSAILAddress" : "MoveToRegisteredOffice", "true", 5);
  // One '1' or '0' per inspection record. The loop stops at whichever is shorter,
  // kInspectionRecords or the text, so extra characters are ignored. Example: "0101" writes
  // RegisterList entries for records 1 and 3.
  const std::string records = row.OTHER_CHANGE.str();
  for (size_t n = 0; n < kInspectionRecords && n < records.size(); ++n) {
    if (records[n] != '1') continue;
    w.open("RegisterList", 5);
    w.value("RecordType", recordType(n, llp), 6);
    w.close("RegisterList", 5);
  }
  return finishFormBody(w, in);
}

// Reads the thread's PRE and GLO buffers; cutOff starts false and only the builder sets it.
BodyInput threadBodyInput(int32_t submissionNumber, int32_t dateSigned) {
  BodyInput in;
  in.presenterName = PRE.NAME.str();
  in.presenterTelephone = PRE.TELEPHONE.str();
  in.packageReference = GLO::XML_PACKAGEREF.str();
  in.submissionNumber = submissionNumber;
  in.dateSigned = dateSigned;
  return in;
}

}  // namespace tq::companyforms

namespace tq {

using companyforms::threadBodyInput;

std::string BuildXML_AD01(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyAD01(EFILE, in);
}
std::string BuildXML_287(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::body287(EFILE, in);
}
std::string BuildXML_AA01(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyAA01(EFILE, ACCREFDATE, ACCREFNEWDATE, in);
}
std::string BuildXML_123(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::body123(EFILE, EF123, in);
}
std::string BuildXML_190(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  // Form 190 is the debenture holders' register, so members is false; 353 below passes true.
  return companyforms::bodyRegisterLocation(EFILE, false, in);
}
std::string BuildXML_353(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyRegisterLocation(EFILE, true, in);
}
std::string BuildXML_AD02(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyAD02(EFILE, in);
}
std::string BuildXML_AD03(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  // AD03 moves records to the inspection location (toSail true); the LLP test is the same exact
  // clipped comparison as isLlp.
  return companyforms::bodyRecordsMoved(EFILE, true, COM.TYPECOMPANY.clip() == "LLP", in);
}
std::string BuildXML_AD04(int32_t n, int32_t d) {
  auto in = threadBodyInput(n, d);
  return companyforms::bodyRecordsMoved(EFILE, false, COM.TYPECOMPANY.clip() == "LLP", in);
}

}  // namespace tq
