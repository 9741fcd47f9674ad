/*
 * Builds the XML body and summary text for Form 88(2), a return of allotment of shares, from the
 * e-filing work tables, and submits it. body882 writes the allotment period and takes the first
 * row of the two summary capital tables as the issued capital. It then writes one ShareHolding per
 * distinct folio in the holdings table. holding rescans that table for every class held under the
 * folio and looks the member up to choose between a corporate name and a personal one. Submit_882
 * keeps the four work tables open while submitReturn calls body882 and files the result.
 */
#include "main/companyforms/body_882.h"

#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "functions/capital/capital_text.h"
#include "main/companyforms/return_submission.h"
#include "main/companyforms/return_xml.h"
#include "main/filing/form_submission.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::companyforms {

namespace {

using filing::designationCode;

// Removes leading spaces only. When the string is all spaces, npos is limited to the size, so
// everything is erased; for example, "  Ann" gives "Ann".
std::string trimLeft(std::string s) {
  s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
  return s;
}

std::string jointName(const EFILE_363A_SCAP3_CSV_RECORD& r) {
  // The outer trim covers a missing first forename, so " Smith & Al Jones" starts at "Smith".
  const std::string joint = trimLeft(rt::clip(r.FORENAMES_JOINT.view()) + " " + rt::clip(r.SURNAME_JOINT.view()));
  std::string whole = trimLeft(rt::clip(r.FORENAMES.view()) + " " + rt::clip(r.SURNAME.view()) + " & " + joint);
  whole = rt::cut(whole, 160);
  // The combined name goes through rt::cut at 160 and then at 150, and is clipped before "
  // (jointly)" is appended.
  return rt::clip(rt::cut(whole, 150)) + " (jointly)";
}

// Whether the member of folio `folio` is a corporate body.
bool isCorporateMember(std::string_view folio) {
  rt::TableUse members(MEMBERS), people(PERSON);
  MEMBERS.clear();
  // The member key is the clipped folio, "C" and the clipped company id. For example, folio "12"
  // of company "ABC" gives "12CABC".
  MEM.MEMBER_COMPANYID = rt::clip(folio) + "C" + rt::clip(COID.view());
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return false;
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  // A member with no person record is treated as not corporate.
  return PERSON.get(PER.BYPERSONID) == 0 && PER.CORPORATE_INDICATOR != 0;
}

void holding(filing::FormSubmission& xml, const EFILE_363A_SCAP3_CSV_RECORD& e) {
  xml.open("ShareHolding", 5);
  EFILE_363A_SCAP3_CSV.clear();
  // Rescans the whole table for rows with the same folio, so every class held under that folio
  // sits in one ShareHolding.
  if (EFILE_363A_SCAP3_CSV.set() == 0) {
    while (EFILE_363A_SCAP3_CSV.next() == 0) {
      if (EF363SCAP3.FOLIO.clip() != e.FOLIO.clip()) continue;
      xml.open("ShareClasses", 6);
      xml.value("ShareClass", EF363SCAP3.SHARECLASS.view(), 7);
      xml.value("NumShares", EF363SCAP3.NUMBERSHARES.view(), 7);
      xml.close("ShareClasses", 6);
    }
  }
  xml.open("ShareHolder", 6);
  if (isCorporateMember(e.FOLIO.view())) {
    xml.value("CorporateName", e.SURNAME.view(), 7);
  } else {
    xml.open("Person", 7);
    // A non-empty joint surname sends the holder as one amalgamated name instead of separate
    // forename and surname elements.
    if (!e.SURNAME_JOINT.clip().empty()) {
      xml.value("AmalgamatedName", jointName(e), 8);
    } else {
      xml.open("Name", 8);
      xml.value("Forename", e.FORENAMES.view(), 9);
      xml.value("Surname", e.SURNAME.view(), 9);
      xml.close("Name", 8);
    }
    xml.close("Person", 7);
  }
  xml.open("Address", 7);
  xml.value("Premise", e.ADD1.view(), 8, 50);
  xml.value("Street", e.ADD2.view(), 8, 50);
  xml.value("Thoroughfare", e.ADD3.view(), 8, 50);
  xml.value("PostTown", e.ADD_TOWN.view(), 8, 50);
  xml.value("County", e.ADD_COUNTY.view(), 8, 50);
  xml.value("Country", e.ADD_COUNTRY.view(), 8, 50);
  xml.value("Postcode", e.ADD_POSTCODE.view(), 8, 8);
  xml.close("Address", 7);
  xml.close("ShareHolder", 6);
  xml.close("ShareHolding", 5);
}

}  // namespace

std::string body882(BodyInput& in) {
  using namespace returnxml;
  filing::FormSubmission xml = returnWriter(EFILE, false, "ReturnOfAllotmentShares", "ReturnOfAllotmentShares",
                                            "/v1-0/schema/forms/ReturnofAllotmentShares-v1-1.xsd", in);
  xml.value("StartPeriodSharesAllotted", isoDate(EFILE.DATEFROM.view()), 5);
  // The end of the period is written only when it differs from the start, so a single-day
  // allotment carries the start date alone.
  if (EFILE.DATETO.clip() != EFILE.DATEFROM.clip()) xml.value("EndPeriodSharesAllotted", isoDate(EFILE.DATETO.view()), 5);
  EFILE_363A_SCAP2_CSV.clear();
  // When a table has no first row, its buffer is cleared, so the elements below are written with
  // empty values.
  if (EFILE_363A_SCAP2_CSV.set() != 0 || EFILE_363A_SCAP2_CSV.next() != 0) EFILE_363A_SCAP2_CSV.clear();
  EFILE_363A_SCAP1_CSV.clear();
  if (EFILE_363A_SCAP1_CSV.set() != 0 || EFILE_363A_SCAP1_CSV.next() != 0) EFILE_363A_SCAP1_CSV.clear();
  xml.open("IssuedShareCapital", 5);
  xml.value("NumShares", EF363SCAP2.NUMBERSHARES.view(), 6);
  // An empty currency is sent as GBP.
  xml.value("Currency", EF363SCAP2.SHARECURRENCY.clip().empty() ? "GBP" : EF363SCAP2.SHARECURRENCY.clip(), 6);
  xml.value("ShareValue", EF363SCAP2.AGGREGATENOMVAL.view(), 6);
  xml.open("IssuedShares", 6);
  xml.value("ShareClass", rt::cut(EF363SCAP1.SHARECLASS.clip(), 50), 7);
  xml.value("NumShares", EF363SCAP1.NUMBERSHARES.view(), 7);
  xml.value("AggregrateNominalValue", EF363SCAP1.AGGREGATENOMVAL.view(), 7);
  xml.value("ShareValue", EF363SCAP1.NOMINAL_PER_SHARE.view(), 7);
  xml.value("AmountPaidDuePerShare", EF363SCAP1.PAID_PER_SHARE.view(), 7);
  xml.close("IssuedShares", 6);
  xml.close("IssuedShareCapital", 5);
  // One holding per folio, in the order each folio first occurs.
  std::vector<EFILE_363A_SCAP3_CSV_RECORD> entries;
  // Folios are collected first, and only then does holding rescan the same table. This keeps
  // holding's scans from disturbing this loop; the check for folios already seen costs one pass
  // over the folios kept so far.
  EFILE_363A_SCAP3_CSV.clear();
  if (EFILE_363A_SCAP3_CSV.set() == 0) {
    while (EFILE_363A_SCAP3_CSV.next() == 0) {
      bool seen = false;
      for (const auto& e : entries) seen = seen || e.FOLIO.clip() == EF363SCAP3.FOLIO.clip();
      if (!seen) entries.push_back(EF363SCAP3);
    }
  }
  for (const auto& e : entries) holding(xml, e);
  return finish(xml, in);
}

// Each figure is separated by a blank line (two CRLFs). The currency and share totals go through
// plainNumber, while the member and share-type counts are plain integers.
std::string details882(std::string_view userLine, std::string_view contactRef) {
  const std::string two = "\r\n\r\n";
  return returnDetailsHead(userLine, "e-FILE Form 88(2)", contactRef) + "Return of Allotment of Shares:" + two +
         "No. Members: " + std::to_string(EF363A_NOMEMBERS) + two + "No. Share Types: " +
         std::to_string(EF363A_NOSHARETYPES) + two + "No. Share Currencies: " +
         capital::plainNumber(EF363A_NOCURRENCIES) + two + "No. Shares Issued: " +
         capital::plainNumber(EF363A_TOTAL_NOSHARES);
}

}  // namespace tq::companyforms

namespace tq {

// Builds the body from the calling thread's input for the given envelope and signing date.
std::string BuildXML_882(int32_t envelope, int32_t dateSigned) {
  companyforms::BodyInput in = companyforms::threadBodyInput(envelope, dateSigned);
  return companyforms::body882(in);
}

void Submit_882(uint8_t awaitAuthority) {
  using namespace companyforms;
  // Keeps the four capital work tables open until submitReturn returns, because body882 and
  // holding read them during submission.
  rt::TableUse s1(EFILE_363A_SCAP1_CSV), s2(EFILE_363A_SCAP2_CSV), s3(EFILE_363A_SCAP3_CSV), s4(EFILE_363A_SCAP4_CSV);
  ReturnFiling f;
  f.code = "88(2)";
  // Gives submitReturn the body builder to call, instead of a body built in advance.
  f.body = [](BodyInput& in) { return body882(in); };
  f.details = details882(USERLOGNAME.str(), EFILE.REFERENCE.view());
  f.authorityDescription = "88(2) (Return of Allotment of shares)";
  f.waitText = "Submitting Form 88(2)\r\nPlease wait ...";
  submitReturn(f, awaitAuthority);
}

}  // namespace tq
