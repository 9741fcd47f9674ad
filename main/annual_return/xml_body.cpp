/*
 * Builds the XML body of an e-filed annual return from the record buffers of the work record, the
 * return's record and its share, holding and officer files. form363aBody keeps those tables in
 * use, makes one Writer from the form head and the schema picked by revisedReturn, and lets
 * annualReturn write the elements in a fixed order. Each table is walked with a clear/set/next
 * loop. Inner loops rescan their whole table for every outer row and compare fields held in the
 * shared buffers. The writer's finish returns the text and reports whether it was cut off.
 */
#include "main/annual_return/xml_body.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/xml_text.h"
#include "main/annual_return/return_rules.h"
#include "main/filing/form_submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace annual_return {

namespace {

using filing::isoDate;

// The form's own elements, written through the one form writer.
struct Writer {
  // Every element of the body goes through this one submission, and form363aBody calls its finish
  // once all of them are written.
  filing::FormSubmission form;
  // The limit is handed on unchanged to the form's value call. Capped fields pass 8, 50 or 160,
  // and every other call leaves the default 0.
  void leaf(std::string_view name, std::string_view v, int level, int32_t limit = 0) {
    form.value(name, v, level, limit);
  }
  void open(std::string_view tag, int level) { form.open(tag, level); }
  void close(std::string_view name, int level) { form.close(name, level); }
  void address(std::string_view premise, std::string_view street, std::string_view thoroughfare,
               std::string_view town, std::string_view county, std::string_view country, std::string_view postcode,
               int level) {
    // The seven parts always reach addressLines in this order, whichever address they come from.
    form.addressLines({premise, street, thoroughfare, town, county, country, postcode}, level);
  }
};

// A blank or all-space date gives an empty string instead of going through isoDate, so its element
// is written with empty text.
std::string isoOfText(std::string_view ddmmyyyy) {
  if (rt::clip(ddmmyyyy).empty()) return {};
  return isoDate(ddmmyyyy);
}

// Both "1" and "9" map to PLC. Any other code, blank included, gives an empty string, and
// annualReturn still writes that as CompanyCategory.
std::string category(std::string_view type) {
  const std::string t = rt::clip(type);
  if (t == "1" || t == "9") return "PLC";
  if (t == "2") return "BYSHR";
  if (t == "3") return "BYGUARWOSHRCAP";
  if (t == "4") return "BYSHREXUNDSEC30";
  if (t == "5") return "BYGUAREXUNDSEC30";
  if (t == "6") return "UNLCWSHRCAP";
  if (t == "7") return "UNLCWOSHRCAP";
  return {};
}

// The head of Form 363a: the work record's company (its number normalised
// in place), the presenter, the authoriser.
filing::FormHead header(int32_t envelope, int32_t dateSigned) {
  return filing::workRecordHead(EFILE, filing::Series::First, "AnnualReturn", PRE.NAME.view(), PRE.TELEPHONE.view(),
                                GLO::XML_PACKAGEREF.view(), envelope, dateSigned);
}

// A return made up to a date from the revised forms' start files the revised schema.
bool revisedReturn() {
  // An unreadable date reads as 0, so such a return never takes the revised schema.
  return rt::readDate(EF363.ANNUALRETDATE.clip(), "@d06").value_or(0) >= revisedFormsDate();
}

// Leaves the table positioned after its first row, and true only when both set and the first next
// succeed. Callers that walk the table later start again with their own clear and set.
bool hasRows(rt::Table& t) {
  t.clear();
  return t.set() == 0 && t.next() == 0;
}

void capital(Writer& w) {
  // One IssuedShareCapital per SCAP2 row. A blank currency is treated as GBP here and in the inner
  // loop alike.
  EFILE_363A_SCAP2_CSV.clear();
  EFILE_363A_SCAP2_CSV.set();
  while (EFILE_363A_SCAP2_CSV.next() == 0) {
    const std::string currency =
        EF363SCAP2.SHARECURRENCY.clip().empty() ? std::string("GBP") : EF363SCAP2.SHARECURRENCY.clip();
    w.open("IssuedShareCapital", 5);
    w.leaf("NumShares", EF363SCAP2.NUMBERSHARES.view(), 6);
    w.leaf("Currency", currency, 6);
    w.leaf("ShareValue", EF363SCAP2.AGGREGATENOMVAL.view(), 6);
    // SCAP1 is scanned from the start for each capital row, and only rows whose currency (blank as
    // GBP) equals the outer one are written. A currency found on two SCAP2 rows writes its SCAP1
    // rows under both.
    EFILE_363A_SCAP1_CSV.clear();
    EFILE_363A_SCAP1_CSV.set();
    while (EFILE_363A_SCAP1_CSV.next() == 0) {
      const std::string c =
          EF363SCAP1.SHARECURRENCY.clip().empty() ? std::string("GBP") : EF363SCAP1.SHARECURRENCY.clip();
      if (c != currency) continue;
      w.open("IssuedShares", 6);
      w.leaf("ShareClass", EF363SCAP1.SHARECLASS.view(), 7, 50);
      w.leaf("NumShares", EF363SCAP1.NUMBERSHARES.view(), 7);
      w.leaf("AggregrateNominalValue", EF363SCAP1.AGGREGATENOMVAL.view(), 7);
      w.close("IssuedShares", 6);
    }
    w.close("IssuedShareCapital", 5);
  }
}

// Whether the holder of the SCAP3 row is a corporate body; false when the
// member or person cannot be read.
bool corporateHolder() {
  MEMBERS.clear();
  // The member key is the SCAP3 folio, "C", then the clipped company id. For example, folio "12"
  // and company "7" give "12C7".
  MEM.MEMBER_COMPANYID = EF363SCAP3.FOLIO.clip() + "C" + rt::clip(COID.view());
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return false;
  PERSON.clear();
  // The person is found through the member record's own PERSONID, so both reads must succeed for a
  // corporate answer.
  PER.PERSONID = MEM.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) return false;
  return PER.CORPORATE_INDICATOR != 0;
}

std::string jointName() {
  // Each half is forenames, a space, then surname. A blank forename leaves a leading space, which
  // only the trimLeft below removes for the first half.
  const std::string first = EF363SCAP3.FORENAMES.clip() + " " + EF363SCAP3.SURNAME.clip();
  const std::string second = EF363SCAP3.FORENAMES_JOINT.clip() + " " + EF363SCAP3.SURNAME_JOINT.clip();
  // The names are cut to 150 before " (jointly)" is added, so the result runs to at most 160
  // characters. For example: "Ann Lee & Bob Lee (jointly)".
  return rt::clip(rt::cut(rt::trimLeft(first + " & " + second), 150)) + " (jointly)";
}

void holdings(Writer& w) {
  EFILE_363A_SCAP3_CSV.clear();
  EFILE_363A_SCAP3_CSV.set();
  // For each holding row, SCAP4 is rescanned in full for its transfers.
  while (EFILE_363A_SCAP3_CSV.next() == 0) {
    w.open("ShareHolding", 5);
    w.leaf("ShareClass", EF363SCAP3.SHARECLASS.view(), 6);
    w.leaf("NumShares", EF363SCAP3.NUMBERSHARES.view(), 6);
    EFILE_363A_SCAP4_CSV.clear();
    EFILE_363A_SCAP4_CSV.set();
    while (EFILE_363A_SCAP4_CSV.next() == 0) {
      // A transfer belongs to this holding only when class and folio both match and its TYPE is
      // exactly "Transfer".
      if (EF363SCAP4.SHARECLASS.clip() != EF363SCAP3.SHARECLASS.clip() ||
          EF363SCAP4.FOLIO.clip() != EF363SCAP3.FOLIO.clip() || EF363SCAP4.TYPE.clip() != "Transfer")
        continue;
      rt::Decimal n = rt::Decimal::fromText(EF363SCAP4.NUMBERSHARES.clip());
      // Negative counts are written as their size: -250 becomes 250.
      if (n < rt::Decimal(0)) n = rt::Decimal(0) - n;
      w.open("ShareTransfer", 6);
      w.leaf("NumShares", n.toString(), 7);
      w.leaf("TransferDate", isoOfText(EF363SCAP4.DATE.view()), 7);
      w.close("ShareTransfer", 6);
    }
    w.open("ShareHolder", 6);
    // Reads MEMBERS and PERSON by the current SCAP3 row. A failed read of either writes the holder
    // as a person.
    if (corporateHolder()) {
      w.leaf("CorporateName", EF363SCAP3.SURNAME.view(), 7);
    } else {
      w.open("Person", 7);
      // A non-blank joint surname writes one AmalgamatedName in place of the separate Forename and
      // Surname.
      if (!EF363SCAP3.SURNAME_JOINT.clip().empty()) {
        w.leaf("AmalgamatedName", jointName(), 8);
      } else {
        w.open("Name", 8);
        w.leaf("Forename", EF363SCAP3.FORENAMES.view(), 9);
        w.leaf("Surname", EF363SCAP3.SURNAME.view(), 9);
        w.close("Name", 8);
      }
      w.close("Person", 7);
    }
    // The holder's address is written only when its first or second line is filled.
    if (!EF363SCAP3.ADD1.clip().empty() || !EF363SCAP3.ADD2.clip().empty()) {
      w.open("Address", 7);
      w.address(EF363SCAP3.ADD1.view(), EF363SCAP3.ADD2.view(), EF363SCAP3.ADD3.view(), EF363SCAP3.ADD_TOWN.view(),
                EF363SCAP3.ADD_COUNTY.view(), EF363SCAP3.ADD_COUNTRY.view(), EF363SCAP3.ADD_POSTCODE.view(), 8);
      w.close("Address", 7);
    }
    w.close("ShareHolder", 6);
    w.close("ShareHolding", 5);
  }
}

// Writes one element per row of an officer file. A row with forenames is a Person, and a row
// without forenames is a CorporateName that takes the surname field.
template <class T, class R>
void officers(Writer& w, T& table, R& r, std::string_view tag, bool director) {
  table.clear();
  table.set();
  while (table.next() == 0) {
    w.open(tag, 6);
    if (!r.FORENAMES.clip().empty()) {
      w.open("Person", 7);
      w.leaf("Title", r.TITLE.view(), 8);
      w.leaf("Surname", r.SURNAME.view(), 8);
      w.leaf("Forename", r.FORENAMES.view(), 8);
      // Checked at compile time, so record types without DOB never reach these fields. The
      // secretaries' call also passes false, so they get none of them.
      if constexpr (requires { r.DOB; }) {
        if (director) {
          w.leaf("DOB", isoOfText(r.DOB.view()), 8);
          w.leaf("Nationality", r.NATIONALITY.view(), 8);
          w.leaf("Occupation", r.OCCUPATION.view(), 8);
        }
      }
      w.close("Person", 7);
    } else {
      w.leaf("CorporateName", r.SURNAME.view(), 7);
    }
    w.open("Address", 7);
    // Unlike a shareholder's, an officer's address is always written, even when blank.
    w.address(r.ADD1.view(), r.ADD2.view(), r.ADD3.view(), r.ADD_TOWN.view(), r.ADD_COUNTY.view(),
              r.ADD_COUNTRY.view(), r.ADD_POSTCODE.view(), 8);
    w.close("Address", 7);
    w.close(tag, 6);
  }
}

void registerAddress(Writer& w, std::string_view tag, std::string_view a1, std::string_view a2, std::string_view a3,
                     std::string_view town, std::string_view county, std::string_view country,
                     std::string_view postcode) {
  // A blank first line drops the whole element, even when the other lines are filled.
  if (rt::clip(a1).empty()) return;
  w.open(tag, 5);
  w.address(a1, a2, a3, town, county, country, postcode, 6);
  w.close(tag, 5);
}

void annualReturn(Writer& w) {
  const bool revised = revisedReturn();
  const std::string type = EF363.TYPECOMPANY.clip();
  w.leaf("CompanyCategory", category(type), 5, 160);
  // Type "9" writes "1". Type "1" writes "0" only on the revised schema. Every other type writes
  // no such element.
  if (type == "9") w.leaf("TradingOnRegulatedMarket", "1", 5);
  else if (type == "1" && revised) w.leaf("TradingOnRegulatedMarket", "0", 5);
  w.leaf("RequestedNextReturnDate", isoOfText(EF363.NEXTARDATE.view()), 5);
  w.leaf("MadeUpDate", isoOfText(EF363.ANNUALRETDATE.view()), 5);
  // FULL whenever SCAP1 has any row. Since capital rescans SCAP1 from its start, the position
  // hasRows leaves does not matter there.
  w.leaf("TypeOfMembersList", hasRows(EFILE_363A_SCAP1_CSV) ? "FULL" : "NONE", 5);
  w.open("RegisteredOfficeAddress", 5);
  // The registered office comes from the work record: ADD3 is written as PostTown and ADD5 as
  // Postcode, capped at 8.
  w.leaf("Premise", EFILE.ADD1.view(), 6, 50);
  w.leaf("Street", EFILE.ADD2.view(), 6, 50);
  w.leaf("PostTown", EFILE.ADD3.view(), 6, 50);
  w.leaf("County", EFILE.ADD4.view(), 6, 50);
  w.leaf("Country", EFILE.ADDCOUNTRY.view(), 6, 50);
  w.leaf("Postcode", EFILE.ADD5.view(), 6, 8);
  w.close("RegisteredOfficeAddress", 5);
  registerAddress(w, "RegisterMembersAddress", EF363.REGMEMBERSADD_1.view(), EF363.REGMEMBERSADD_2.view(),
                  EF363.REGMEMBERSADD_3.view(), EF363.REGMEMBERSADD_TOWN.view(), EF363.REGMEMBERSADD_COUNTY.view(),
                  EF363.REGMEMBERSADD_COUNTRY.view(), EF363.REGMEMBERSADD_POSTCODE.view());
  registerAddress(w, "RegisterDebenturesHoldersAddress", EF363.REGDEBENTURESADD_1.view(),
                  EF363.REGDEBENTURESADD_2.view(), EF363.REGDEBENTURESADD_3.view(),
                  EF363.REGDEBENTURESADD_TOWN.view(), EF363.REGDEBENTURESADD_COUNTY.view(),
                  EF363.REGDEBENTURESADD_COUNTRY.view(), EF363.REGDEBENTURESADD_POSTCODE.view());
  capital(w);
  holdings(w);
  w.open("Officers", 5);
  officers(w, EFILE_363A_DIR_CSV, EF363DIR, "Director", true);
  officers(w, EFILE_363A_SEC_CSV, EF363SEC, "Secretary", false);
  w.close("Officers", 5);
  const std::string_view sics[] = {EF363.SIC1.view(), EF363.SIC2.view(), EF363.SIC3.view(), EF363.SIC4.view()};
  bool anySic = false;
  // SICCodes is written once any of the four is non-blank, and then all four are written, blanks
  // included.
  for (auto s : sics) anySic = anySic || !rt::clip(s).empty();
  if (anySic) {
    w.open("SICCodes", 5);
    for (auto s : sics) w.leaf("SICCode", s, 6);
    w.close("SICCodes", 5);
  }
}

}  // namespace

std::string form363aBody(int32_t envelope, int32_t dateSigned, bool& cutOff) {
  // These holders keep the eight tables in use while the body is built; they go out of scope when
  // the function returns.
  rt::TableUse s1(EFILE_363A_SCAP1_CSV), s2(EFILE_363A_SCAP2_CSV), s3(EFILE_363A_SCAP3_CSV),
      s4(EFILE_363A_SCAP4_CSV), dirs(EFILE_363A_DIR_CSV), secs(EFILE_363A_SEC_CSV), members(MEMBERS), people(PERSON);
  // revisedReturn reads the same EF363 date that annualReturn reads again, so schema and content
  // agree.
  Writer w{filing::FormSubmission(header(envelope, dateSigned), "AnnualReturn",
                                  revisedReturn() ? "/v1-1/schema/forms/AnnualReturn-v1-4.xsd"
                                                  : "/v1-0/schema/forms/AnnualReturn-v1-3.xsd")};
  annualReturn(w);
  // finish raises cutOff through the pointer and returns the text.
  return w.form.finish(&cutOff);
}

}  // namespace annual_return

// The third argument is ignored, and the cut-off flag is dropped, so callers of this wrapper
// cannot see it.
std::string Efile_363a_XML(int32_t envelope, int32_t dateSigned, int32_t) {
  bool cutOff = false;
  return annual_return::form363aBody(envelope, dateSigned, cutOff);
}

}  // namespace tq
