/*
 * Brings the Companies House shareholdings in CHDATA_SHAREHOLDINGS into the company's own persons,
 * members, share types and share movements, and builds a text log of the results. importCHMembers
 * either handles the single row already in the buffer, or runs MatchCHShareholdings over the whole
 * table and, when importing, passes each row to Importer::row. The row's EXISTSINCH, EXISTSINOWN
 * and MATCHED flags choose between three cases: a new holding, a differing holding, or an own-only
 * warning. Each new holding is written in one transaction. Its messages wait in pending_ and
 * errors_ until finish, so a rolled-back holding logs only its errors. The Current and Before2009
 * rules differ in how countries are coded and in whether OZL exports are written.
 */
#include "main/chdata/member_import.h"

#include <cstdio>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/allotments/GETNEXTMOVEMENTTXNO.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/logs/VIEWLOG.h"
#include "functions/persons/PERSONEXISTS.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "functions/text/CONVERTCURRENCYSYMBOL.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/chcheck/chcheck_actions.h"
#include "main/chdata/holding_match.h"
#include "main/chdata/officer_import_actions.h"
#include "main/chdata/person_refresh.h"
#include "main/persons/flag_duplicate_persons.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::chdata {

namespace {

// Lock wait passed to every transaction opened for a holding.
constexpr int kMemberImportWait = 5;
const char* const kMemberNotUpdated = " - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n";

// A zero date becomes blank, so an unknown birth date leaves an empty field in referenceText.
std::string memberDate(int32_t d) { return d == 0 ? std::string() : rt::format(d, "@d06"); }
std::string memberPersonName() { return PER.FORENAMES.clip() + " " + PER.SURNAME.clip(); }
// Share classes are compared after currency-symbol conversion, clipping and upper-casing, so
// "ordinary" and "ORDINARY " give the same key.
std::string memberClassKey(std::string_view text) { return rt::upper(rt::clip(CONVERTCURRENCYSYMBOL(text))); }
// Joins surname, forenames, birth date, postcode and the caller's last part with "|"; the result
// is fed to IDFROMSTRING to form UNIQUEREF.
std::string referenceText(std::string_view last) {
  return PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + memberDate(PER.DATE_BIRTH) + "|" +
         PER.ADDRESSPOSTCODE.clip() + "|" + std::string(last);
}

// Works on the current CHDSH row and the shared record buffers. begin resets the per-holding
// messages and flags, and log_ collects everything that was kept.
class Importer {
 public:
  explicit Importer(const MemberImportRequest& r) : r_(r) {}

  // Rows found in both sources and already matched, and rows found in neither, are left untouched.
  void row() {
    if (CHDSH.EXISTSINCH == 1 && CHDSH.EXISTSINOWN == 0) return newHolding();
    if (CHDSH.EXISTSINCH == 1 && CHDSH.EXISTSINOWN == 1 && CHDSH.MATCHED != 1) return differingHolding();
    if (CHDSH.EXISTSINCH == 0 && CHDSH.EXISTSINOWN == 1) return ownOnly();
  }
  const std::string& log() const { return log_.text(); }

 private:
  bool current() const { return r_.rules == chcheck::Rules::Current; }

  // The person's address from the Companies House holding in CHDSH, the
  // country coded under the current rules.
  void addressFromHolding() const {
    PER.ADDRESS1 = rt::trimLeft(CHDSH.PREMISE.clip() + " " + CHDSH.STREET.clip());
    PER.ADDRESS2 = CHDSH.THOROUGHFARE.clip();
    PER.ADDRESSTOWN = CHDSH.POSTTOWN.clip();
    PER.ADDRESSCOUNTY = CHDSH.COUNTY.clip();
    PER.ADDRESSPOSTCODE = CHDSH.POSTCODE.clip();
    // Before2009 rules copy only the country name. Under current rules an ISO code wins and the
    // name is looked up from it; a name without a code gets "OTHER"; when both are blank, the
    // country defaults to GBR and United Kingdom.
    if (!current()) {
      PER.ADDRESSCOUNTRY = CHDSH.COUNTRY.clip();
    } else if (!CHDSH.COUNTRYISO.clip().empty()) {
      PER.COUNTRYISO = CHDSH.COUNTRYISO.clip();
      PER.ADDRESSCOUNTRY = LOOKUPUK_COUNTRYISO(CHDSH.COUNTRYISO.clip());
    } else if (!CHDSH.COUNTRY.clip().empty()) {
      PER.COUNTRYISO = "OTHER";
      PER.ADDRESSCOUNTRY = CHDSH.COUNTRY.clip();
    } else {
      PER.COUNTRYISO = "GBR";
      PER.ADDRESSCOUNTRY = "United Kingdom";
    }
  }

  // add feeds only pending_, while error feeds both pending_ and errors_, so an error still
  // reaches the log when finish rolls the holding back and drops pending_.
  void add(const std::string& text) { pending_ += text; }
  void error(const std::string& text) {
    pending_ += text;
    errors_ += text;
  }

  // Returns false when no member has the row's member-company ID. A missing person leaves PER
  // cleared but still returns true.
  bool readMemberAndPerson() {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = CHDSH.MEMBER_COMPANYID.clip();
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return false;
    PERSON.clear();
    PER.PERSONID = CHDSH.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    return true;
  }

  // An address for a row without one, from the Companies House officers or
  // the company's own officers; the note for the log.
  std::string borrowAddress() {
    // Rows with a premise or street keep their own address, and the empty note means no address
    // was borrowed.
    if (!CHDSH.PREMISE.clip().empty() || !CHDSH.STREET.clip().empty()) return {};
    CHDATA_OFFICERS.clear();
    CHDO.SURNAME = CHDSH.SURNAME.clip();
    CHDO.FORENAME = CHDSH.FORENAME.clip();
    // Only the first officer at or after the name key is tried, and it must match surname and
    // forename ignoring case. The borrowed fields go into the CHDSH buffer, which finish later
    // writes back.
    if (CHDATA_OFFICERS.setAt(CHDO.BYNAME) == 0 && CHDATA_OFFICERS.next() == 0 &&
        rt::equalNoCase(CHDO.SURNAME.clip(), CHDSH.SURNAME.clip()) &&
        rt::equalNoCase(CHDO.FORENAME.clip(), CHDSH.FORENAME.clip())) {
      CHDSH.PREMISE = CHDO.PREMISE.clip();
      CHDSH.STREET = CHDO.STREET.clip();
      CHDSH.THOROUGHFARE = CHDO.THOROUGHFARE.clip();
      CHDSH.POSTTOWN = CHDO.POSTTOWN.clip();
      CHDSH.COUNTY = CHDO.COUNTY.clip();
      CHDSH.POSTCODE = CHDO.POSTCODE.clip();
      CHDSH.COUNTRY = CHDO.COUNTRY.clip();
      if (current()) CHDSH.COUNTRYISO = CHDO.COUNTRYISO.clip();
      return " - using address details from " + CHDO.TYPE.clip() +
             " entry in Companies House data, as no address was supplied for this member by Companies House.\r\n";
    }
    // Officer IDs are gathered first because the loop below re-reads DIRECTORS by another key,
    // which would lose the scan position. Only officers with no leaving date, or one after
    // checkDate, are kept.
    std::vector<int32_t> ids;
    DIRECTORS.clear();
    DIR.COMPANYID = COM.COMPANYID;
    if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0)
      while (DIRECTORS.next() == 0 && DIR.COMPANYID == COM.COMPANYID)
        if (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > r_.checkDate) ids.push_back(DIR.DIRECTORID);
    for (int32_t id : ids) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
      PERSON.clear();
      PER.PERSONID = DIR.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) continue;
      // The first kept officer whose person matches by name ignoring case supplies the address;
      // ADDRESS1, ADDRESS2 and ADDRESS3 map to premise, street and thoroughfare.
      if (!rt::equalNoCase(PER.SURNAME.clip(), CHDSH.SURNAME.clip()) ||
          !rt::equalNoCase(PER.FORENAMES.clip(), CHDSH.FORENAME.clip()))
        continue;
      CHDSH.PREMISE = PER.ADDRESS1.clip();
      CHDSH.STREET = PER.ADDRESS2.clip();
      CHDSH.THOROUGHFARE = PER.ADDRESS3.clip();
      CHDSH.POSTTOWN = PER.ADDRESSTOWN.clip();
      CHDSH.COUNTY = PER.ADDRESSCOUNTY.clip();
      CHDSH.POSTCODE = PER.ADDRESSPOSTCODE.clip();
      CHDSH.COUNTRY = PER.ADDRESSCOUNTRY.clip();
      if (current()) CHDSH.COUNTRYISO = PER.COUNTRYISO.clip();
      return " - using address details from " + DIR.DIRECTORFLAG.clip() +
             " entry in own data, as no address was supplied for this member by Companies House.\r\n";
    }
    return {};
  }

  // Walks persons from the surname key while surnames stay equal ignoring case, and lets
  // PERSONEXISTS judge name, title, first line, postcode and corporate indicator. On true, PER
  // holds the person found.
  bool findPerson() {
    const std::string line1 = rt::trimLeft(CHDSH.PREMISE.clip() + " " + CHDSH.STREET.clip());
    PERSON.clear();
    PER.SURNAME = CHDSH.SURNAME.clip();
    if (PERSON.setAt(PER.NAMEKEY) != 0) return false;
    while (PERSON.next() == 0 && rt::equalNoCase(PER.SURNAME.clip(), CHDSH.SURNAME.clip()))
      if (PERSONEXISTS(CHDSH.SURNAME.clip(), CHDSH.FORENAME.clip(), CHDSH.TITLE.clip(), line1, CHDSH.POSTCODE.clip(),
                       0, CHDSH.CORPORATEINDICATOR, "") == 1)
        return true;
    return false;
  }

  bool addPerson(const std::string& ending) {
    PERSON.clear();
    PER.CORPORATE_INDICATOR = CHDSH.CORPORATEINDICATOR;
    PER.TITLE = CHDSH.TITLE.clip();
    PER.SURNAME = CHDSH.SURNAME.clip();
    PER.FORENAMES = CHDSH.FORENAME.clip();
    PER.HONOURS = CHDSH.HONOURS.clip();
    addressFromHolding();
    PER.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.clip();
    std::string note = chcheck::importNote(
        "Person record created automatically during import from Companies House of Members of " + COM.NAME.clip() + ".");
    // The note flags a blank residential address only when every address part, ADDRESS3 included,
    // is empty.
    if ((PER.ADDRESS1.clip() + PER.ADDRESS2.clip() + PER.ADDRESS3.clip() + PER.ADDRESSTOWN.clip() +
         PER.ADDRESSCOUNTY.clip() + PER.ADDRESSPOSTCODE.clip())
            .empty())
      note += "  NB: Residential Address left blank as not supplied by Companies House.";
    PER.NOTES = note;
    // The record is copied first because the setEnd and previous lookup overwrites PER with the
    // last person. The new ID is that ID plus 1, for example 412 gives 413, or 1 when the table is
    // empty.
    PERSON_RECORD fresh = PER;
    PERSON.clear();
    fresh.PERSONID = PERSON.setEnd(PER.BYPERSONID) == 0 && PERSON.previous() == 0 ? PER.PERSONID + 1 : 1;
    PER = fresh;
    // UNIQUEREF is built only after the ID is set, because the ID is the last part of the
    // reference text.
    PER.UNIQUEREF = IDFROMSTRING(referenceText(std::to_string(PER.PERSONID)));
    if (PERSON.add() != 0) {
      error("** Error adding Person: " + memberPersonName() + "\r\n  - " + PERSON.errorText());
      return false;
    }
    add("Added Person: " + memberPersonName() + ending);
    if (current()) WRITEOZLX("P", PER.UNIQUEREF.clip());
    newPerson_ = true;
    return true;
  }

  bool addMember() {
    // The address is borrowed before findPerson so that the borrowed premise, street and postcode
    // take part in the person match.
    const std::string note = borrowAddress();
    if (findPerson()) {
      add("Found Person: " + rt::trimLeft(memberPersonName()) + note);
    } else {
      std::string ending = note;
      // A borrowed-address note takes precedence as the log ending. Otherwise the "no address"
      // wording is used only under Before2009 rules when the row still has no premise or street.
      if (ending.empty())
        ending = current() || !CHDSH.PREMISE.clip().empty() || !CHDSH.STREET.clip().empty()
                     ? " - no matching name/address entry found, so a new Person was created. Please check for "
                       "duplicate Persons.\r\n"
                     : " - no address supplied by Companies House, and no matching Director/Secretary found, so a new "
                       "Person was created. Please check for duplicate Persons.\r\n";
      if (!addPerson(ending)) return false;
    }
    const std::string name = rt::trimLeft(memberPersonName());
    // Finds the first free AUTO ID within the company: with AUTO00001 to AUTO00003 taken, counter
    // stops at 4. If all 99999 are taken, counter ends at 100000 and the add below is skipped with
    // an error.
    int counter = 1;
    for (; counter <= 99999; ++counter) {
      MEMBERS.clear();
      MEM.MEMBERID = autoMemberId(counter);
      MEM.COMPANYID = COM.COMPANYID;
      if (MEMBERS.get(MEM.MEMBERIDKEY) != 0) break;
    }
    MEMBERS.clear();
    MEM.COMPANYID = COM.COMPANYID;
    MEM.PERSONID = PER.PERSONID;
    MEM.MEMBERID = autoMemberId(counter);
    // With counter 4 and company 57 this gives "AUTO00004C57".
    MEM.MEMBER_COMPANYID = MEM.MEMBERID.clip() + "C" + std::to_string(COM.COMPANYID);
    MEM.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.clip();
    MEM.UNIQUEREF = IDFROMSTRING(referenceText(MEM.MEMBER_COMPANYID.clip()));
    MEM.NOTES = chcheck::importNote("Record created automatically during import from Companies House of Members");
    if (counter > 99999 || MEMBERS.add() != 0) {
      error("  ** Error adding Member: " + name + "\r\n  - " +
            (counter > 99999 ? std::string("no member ID is free") : MEMBERS.errorText()));
      return false;
    }
    add("  Added Member: " + name + "\r\n");
    if (current()) WRITEOZLX("M", MEM.UNIQUEREF.clip());
    newMember_ = true;
    // The row now points at the new member, and finish resets this link if the holding is rolled
    // back.
    CHDSH.EXISTSINOWN = 1;
    CHDSH.MEMBER_COMPANYID = MEM.MEMBER_COMPANYID.clip();
    return true;
  }

  // The company's share type of the row's class, added when missing; 0 on failure.
  int32_t shareType() {
    // An existing type of this company is reused when its description gives the same class key as
    // the row.
    const std::string cls = memberClassKey(CHDSH.SHARECLASS.view());
    SHARETYPES.clear();
    SHA.COMPANYID = COM.COMPANYID;
    if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0)
      while (SHARETYPES.next() == 0 && SHA.COMPANYID == COM.COMPANYID)
        if (memberClassKey(SHA.DESCRIPTION.view()) == cls) return SHA.SHARETYPEID;
    SHARETYPES.clear();
    // The new ID is one above the highest SHARETYPEID of any company, or 1 when there is none.
    const int32_t id = SHARETYPES.setEnd(SHA.SHARETYOEIDKEY) == 0 && SHARETYPES.previous() == 0 ? SHA.SHARETYPEID + 1 : 1;
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    SHA.COMPANYID = COM.COMPANYID;
    SHA.DESCRIPTION = CONVERTCURRENCYSYMBOL(CHDSH.SHARECLASS.clip());
    SHA.TYPE = "Ordinary";
    SHA.FORM42TYPEOFSECURITIES = "A";
    SHA.ROUNDINGPLACES = 6;
    // Under current rules the first issued-shares row with exactly this class supplies currency,
    // rights, value per share and denomination; non-blank prescribed particulars make the type
    // "Other".
    if (current()) {
      CHDATA_ISSUEDSHARES.clear();
      CHDIS.SHARECLASS = CHDSH.SHARECLASS.clip();
      if (CHDATA_ISSUEDSHARES.setAt(CHDIS.BYSHARECLASS) == 0 && CHDATA_ISSUEDSHARES.next() == 0 &&
          CHDIS.SHARECLASS.clip() == CHDSH.SHARECLASS.clip()) {
        SHA.S_2 = CHDIS.CURRENCY.clip();
        SHA.RIGHTS = CHDIS.PRESCRIBEDPARTICULARS.clip();
        if (!CHDIS.PRESCRIBEDPARTICULARS.clip().empty()) SHA.TYPE = "Other";
        SHA.S_1 = valuePerShare(CHDIS.AGGREGATENOMINALVALUE.value(), CHDIS.NUMSHARES.value());
        SHA.DENOMINATION = denominationOf(CHDIS.CURRENCY.clip(), SHA.S_1.clip());
      }
    }
    if (SHARETYPES.add() != 0) {
      error("** Error adding Share Type: " + SHA.DESCRIPTION.clip() + "\r\n  - " + SHARETYPES.errorText());
      return 0;
    }
    add("Added Share Type: " + SHA.DESCRIPTION.clip() +
        (current() ? " - Denomination not supplied by Companies House, please edit the Share Type manually.\r\n"
                   : " - Denomination and Authorised Capital not supplied by Companies House, please edit the Share "
                     "Type manually.\r\n"));
    return id;
  }

  // A balance posts the Companies House share count. An adjustment posts the Companies House count
  // minus the own count, so 150 against 100 gives 50, and 80 against 100 gives -20.
  bool postTransaction(bool balance, int32_t shareTypeId, const std::string& member) {
    MOVEMENTS.clear();
    const int32_t id = MOVEMENTS.setEnd(MOV.BYMOVEMENTID) == 0 && MOVEMENTS.previous() == 0 ? MOV.MOVEMENTID + 1 : 1;
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    MOV.MEMBE_COMPANYRID = member;
    MOV.COMPANYID = COM.COMPANYID;
    MOV.SHARETYPEID = shareTypeId;
    MOV.DATE = r_.transactionDate;
    MOV.TYPE = balance ? "Balance B/Fwd" : "Other";
    COID = std::to_string(COM.COMPANYID);
    MOV.ALLOT_TRANSFER_NUMBER = GETNEXTMOVEMENTTXNO();
    const rt::Decimal shares = balance ? CHDSH.NUMSHARES.value() : CHDSH.NUMSHARES.value() - CHDSH.OWNNUMSHARES.value();
    MOV.NOSHARES = shares;
    MOV.COMMENTS = balance ? "** Automated Entry from Companies House Data Import - Balance B/Fwd **"
                           : "** Automated Entry from Companies House Data Import - Adjustment **";
    MOV.FORM42APPLIES = 0;
    if (MOVEMENTS.add() != 0) {
      error("  ** Error adding Share Transaction: " + MOV.ALLOT_TRANSFER_NUMBER.clip() + "\r\n  - " +
            MOVEMENTS.errorText());
      return false;
    }
    add("  Added Share Transaction: " + MOV.ALLOT_TRANSFER_NUMBER.clip() +
        (balance ? " - Balance B/Fwd of " + shares.toString(0) + " shares (marked as "
                 : " - Adjustment of " + shares.toString(0) + " shares  (marked as ") +
        "\"Form 42 does not apply\")\r\n");
    return true;
  }

  // Opens one transaction for the whole holding. An existing member is reused only when its link
  // resolves, and a movement is posted only when a transaction date was given. finish runs on
  // every path, so a failed start also rolls back and logs.
  void newHolding() {
    rt::Transaction tx({&PERSON, &MEMBERS, &SHARETYPES, &MOVEMENTS, &OZL_EXPORT}, kMemberImportWait);
    begin();
    bool ok = tx.active();
    if (!ok) error("** Error importing the holding of " + rt::trimLeft(CHDSH.FORENAME.clip() + " " +
                                                                     CHDSH.SURNAME.clip()) +
                   "\r\n  - the records are in use");
    if (ok && CHDSH.MEMBEREXISTSINOWN == 1) {
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = CHDSH.MEMBER_COMPANYID.clip();
      ok = MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0;
    } else if (ok) {
      ok = addMember();
    }
    int32_t type = ok ? shareType() : 0;
    ok = ok && type != 0;
    if (ok && r_.transactionDate != 0) ok = postTransaction(true, type, CHDSH.MEMBER_COMPANYID.clip());
    finish(tx, ok);
  }

  void differingHolding() {
    // Only single-row mode changes the person; a full import just logs the differences as
    // warnings.
    if (r_.singleRow) updatePersonFromCH();
    else checkMemberPerson();
    // An adjustment is posted only with a transaction date and differing share counts, in its own
    // transaction over MOVEMENTS.
    if (r_.transactionDate == 0 || CHDSH.NUMSHARES.value() == CHDSH.OWNNUMSHARES.value()) return;
    rt::Transaction tx({&MOVEMENTS}, kMemberImportWait);
    begin();
    bool ok = tx.active() && postTransaction(false, ownShareType(), CHDSH.MEMBER_COMPANYID.clip());
    finish(tx, ok);
  }

  // The share type of the matched own holding: the member's first registered
  // movement whose type has the row's class.
  int32_t ownShareType() {
    const std::string cls = memberClassKey(CHDSH.SHARECLASS.view()), key = CHDSH.MEMBER_COMPANYID.clip();
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = key;
    if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) == 0)
      while (MOVEMENTS.next() == 0 && rt::equalNoCase(MOV.MEMBE_COMPANYRID.clip(), key)) {
        // Unregistered movements are skipped when looking for the share type.
        if (MOV.UNREGISTERED == 1) continue;
        SHARETYPES.clear();
        SHA.SHARETYPEID = MOV.SHARETYPEID;
        if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 && memberClassKey(SHA.DESCRIPTION.view()) == cls) return SHA.SHARETYPEID;
      }
    return 0;
  }

  // Logs straight to log_, outside any transaction; when the member is not found, the name comes
  // from a cleared person buffer.
  void ownOnly() {
    if (!readMemberAndPerson()) PERSON.clear();
    log_.add("** Warning ** Member: " + memberPersonName() +
             " exists in own records, but not in Companies House records - PLEASE CHECK YOUR DATA.\r\n");
  }

  // Current rules include the country ISO code in the joined address; Before2009 rules leave it
  // out.
  std::string chAddressText() const {
    return current() ? CONCATADDRESS(CHDSH.PREMISE.view(), CHDSH.STREET.view(), CHDSH.THOROUGHFARE.view(),
                                     CHDSH.POSTTOWN.view(), CHDSH.COUNTY.view(), CHDSH.POSTCODE.view(),
                                     CHDSH.COUNTRYISO.view(), CHDSH.COUNTRY.view())
                     : CONCATADDRESS(CHDSH.PREMISE.view(), CHDSH.STREET.view(), CHDSH.THOROUGHFARE.view(),
                                     CHDSH.POSTTOWN.view(), CHDSH.COUNTY.view(), CHDSH.POSTCODE.view(),
                                     CHDSH.COUNTRY.view());
  }
  std::string ownAddressText() const {
    return current() ? CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                     PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(),
                                     PER.COUNTRYISO.view(), PER.ADDRESSCOUNTRY.view())
                     : CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                     PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(),
                                     PER.ADDRESSCOUNTRY.view());
  }
  // A blank Companies House address never counts as a difference; both sides are upper-cased
  // before COMPAREADDRESSES.
  bool addressDiffers() const {
    const std::string ch = chAddressText();
    return !ch.empty() && COMPAREADDRESSES(rt::upper(ch), rt::upper(ownAddressText()), 0) != 1;
  }

  // The surname is never changed. Forename, title and honours are replaced together if any one of
  // them differs.
  void updatePersonFromCH() {
    rt::TableUse directors(DIRECTORS), persons(PERSON), members(MEMBERS), links(OZL_EXPORT);
    if (!readMemberAndPerson()) return;
    bool changed = false;
    if (CHDSH.CORPORATEINDICATOR != PER.CORPORATE_INDICATOR) {
      PER.CORPORATE_INDICATOR = CHDSH.CORPORATEINDICATOR;
      changed = true;
    }
    if (!rt::equalNoCase(CHDSH.FORENAME.clip(), PER.FORENAMES.clip()) ||
        !rt::equalNoCase(CHDSH.TITLE.clip(), PER.TITLE.clip()) ||
        !rt::equalNoCase(CHDSH.HONOURS.clip(), PER.HONOURS.clip())) {
      PER.FORENAMES = CHDSH.FORENAME.clip();
      PER.TITLE = CHDSH.TITLE.clip();
      PER.HONOURS = CHDSH.HONOURS.clip();
      changed = true;
    }
    // Under current rules a differing country code or country name alone forces the address
    // rewrite.
    const bool codes = current() && (!rt::equalNoCase(CHDSH.COUNTRYISO.clip(), PER.COUNTRYISO.clip()) ||
                                     !rt::equalNoCase(CHDSH.COUNTRY.clip(), PER.ADDRESSCOUNTRY.clip()));
    if (!chAddressText().empty() && (addressDiffers() || codes)) {
      changed = true;
      // ADDRESS3 is cleared because addressFromHolding does not set it, and an old value would
      // otherwise stay.
      PER.ADDRESS3 = "";
      addressFromHolding();
    }
    if (!changed) return;
    rt::Transaction tx({&PERSON, &OZL_EXPORT}, kMemberImportWait);
    bool ok = tx.active() && PERSON.put() == 0;
    if (ok && current()) WRITEOZLX("P", PER.UNIQUEREF.clip());
    if (!ok || tx.commit() != 0) {
      tx.rollback();
      log_.add("** Error updating Person: " + memberPersonName() + "\r\n  - the changes could not be saved.\r\n");
      return;
    }
    // The member and company buffers are put back after refreshPersonRecords, so the import goes
    // on with this company and member loaded.
    const MEMBERS_RECORD member = MEM;
    const COMPANY_RECORD company = COM;
    const RefreshResult refreshed = refreshPersonRecords(true, true, current());
    MEM = member;
    COM = company;
    if (refreshed.failed > 0)
      log_.add("** Error updating the officer and member records of " + memberPersonName() + "\r\n");
  }

  // Only logs; the person is left as it is. The heading is repeated for every differing holding
  // checked.
  void checkMemberPerson() {
    if (!readMemberAndPerson()) return;
    const std::string who = "** Warning ** Person: " + memberPersonName();
    log_.add("\r\n--- CHECKING MEMBERS ---\r\n\r\n");
    if (CHDSH.CORPORATEINDICATOR != PER.CORPORATE_INDICATOR) {
      if (PER.CORPORATE_INDICATOR == 0)
        log_.add(who + " already exists as a \"person\".\r\n  - Companies House data shows entry as a \"company\"" +
                 kMemberNotUpdated);
      else
        log_.add(who + " already exists as a \"company\".\r\n  - Companies House data shows entry as a \"person\"" +
                 kMemberNotUpdated);
    }
    if (!rt::equalNoCase(CHDSH.FORENAME.clip(), PER.FORENAMES.clip()))
      log_.add(who + " already exists, but Forename does not match exactly.\r\n  - Companies House data shows name "
                     "as \"" + CHDSH.FORENAME.clip() + " " + CHDSH.SURNAME.clip() + "\"" + kMemberNotUpdated);
    if (!rt::equalNoCase(CHDSH.TITLE.clip(), PER.TITLE.clip()))
      log_.add(who + " already exists with Title \"" + PER.TITLE.clip() + "\".\r\n  - Companies House data shows "
                     "Title as \"" + CHDSH.TITLE.clip() + "\"" + kMemberNotUpdated);
    if (!rt::equalNoCase(CHDSH.HONOURS.clip(), PER.HONOURS.clip()))
      log_.add(who + " already exists with Honours: \"" + PER.HONOURS.clip() + "\".\r\n  - Companies House data "
                     "shows Honours as \"" + CHDSH.HONOURS.clip() + "\"" + kMemberNotUpdated);
    if (addressDiffers()) {
      std::string lines = who + " already exists with Address:\r\n    " + PER.ADDRESS1.clip() + "\r\n";
      for (std::string_view p : {PER.ADDRESS2.view(), PER.ADDRESS3.view(), PER.ADDRESSTOWN.view(),
                                 PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view()})
        if (!rt::clip(p).empty()) lines += "    " + rt::clip(p) + "\r\n";
      lines += countryLine(PER.COUNTRYISO.clip(), PER.ADDRESSCOUNTRY.clip());
      lines += "  - Companies House data shows Address as:\r\n    " +
               rt::trimLeft(CHDSH.PREMISE.clip() + " " + CHDSH.STREET.clip()) + "\r\n";
      for (std::string_view p : {CHDSH.THOROUGHFARE.view(), CHDSH.POSTTOWN.view(), CHDSH.COUNTY.view(),
                                 CHDSH.POSTCODE.view()})
        if (!rt::clip(p).empty()) lines += "    " + rt::clip(p) + "\r\n";
      lines += countryLine(CHDSH.COUNTRYISO.clip(), CHDSH.COUNTRY.clip());
      log_.add(lines + "  - Person record has NOT been updated - PLEASE CHECK YOUR DATA.\r\n");
    }
  }

  // Before2009 rules print the name alone. Current rules print code and name, as in "    GBR
  // (United Kingdom)", and nothing when both are blank.
  std::string countryLine(const std::string& code, const std::string& name) const {
    if (!current()) return name.empty() ? std::string() : "    " + name + "\r\n";
    if (code.empty() && name.empty()) return {};
    return "    " + code + " (" + name + ")\r\n";
  }

  void begin() {
    pending_.clear();
    errors_.clear();
    newPerson_ = newMember_ = false;
  }

  // Keeps the holding's records, or undoes them all and logs why.
  void finish(rt::Transaction& tx, bool ok) {
    // A failed commit is treated like any other failure and rolls the holding back.
    if (ok && tx.commit() != 0) {
      ok = false;
      errors_ += "** Error importing the holding: the changes could not be saved.";
    }
    if (!ok) {
      tx.rollback();
      if (!errors_.empty()) log_.add(errors_ + "\r\n");
      log_.add("  - nothing was imported for " + rt::trimLeft(CHDSH.FORENAME.clip() + " " + CHDSH.SURNAME.clip()) +
               ".\r\n");
      // On failure the row is marked unmatched, and a member created here is unlinked so the row
      // again shows as missing from own records. The row is written back either way.
      CHDSH.MATCHED = 0;
      if (newMember_) {
        CHDSH.EXISTSINOWN = 0;
        CHDSH.MEMBER_COMPANYID = "";
      }
      CHDATA_SHAREHOLDINGS.put();
      return;
    }
    log_.add(pending_);
    CHDATA_SHAREHOLDINGS.put();
    // After the commit, FlagDuplicatePersons runs on a new person's surname. PER is then reloaded,
    // or restored from the copy if the reload fails.
    const PERSON_RECORD person = PER;
    if (newPerson_) {
      FlagDuplicatePersons(0, person.SURNAME.clip(), "");
      PERSON.clear();
      PER.PERSONID = person.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) PER = person;
    }
    // A new member is synced out only when sync-out is enabled and the company does not opt out;
    // data and close are sent only if the header call returns 0. COM is restored afterwards.
    if (newMember_ && GLO::ENABLESYNCOUT && COM.NOSYNCOUT == 0) {
      const COMPANY_RECORD company = COM;
      if (MemberSyncOut("header", 1) == 0) {
        MemberSyncOut("data", 1);
        MemberSyncOut("close", 1);
      }
      COM = company;
    }
  }

  const MemberImportRequest& r_;
  ImportLog log_;
  std::string pending_, errors_;
  bool newPerson_ = false, newMember_ = false;
};

}  // namespace

// Zero-pads the counter to five digits, so 42 gives "AUTO00042".
std::string autoMemberId(int counter) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "AUTO%05d", counter);
  return buf;
}

// Divides to six places and trims trailing zeros and any bare point: 100 over 100 gives
// "1.000000", then "1", and 12.5 over 50 gives "0.25". Zero shares give blank.
std::string valuePerShare(const rt::Decimal& aggregate, const rt::Decimal& shares) {
  if (shares.isZero()) return {};
  std::string s = (aggregate / shares).round(6).toString(6);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A blank value gives blank. A blank or "GBP" currency gets the fixed prefix in the code; any
// other currency code is prefixed as it stands, as in "USD0.25".
std::string denominationOf(std::string_view currency, std::string_view value) {
  if (rt::clip(value).empty()) return {};
  const std::string c = rt::clip(currency);
  return (c.empty() || rt::upper(c) == "GBP" ? std::string("\xC2\xA3") : c) + rt::clip(value);
}

// Single-row mode processes the row already in the CHDSH buffer and skips matching. Without
// import, only matching runs and the log is empty. Record numbers are gathered first, and each row
// is then re-read by number before it is handled.
std::string importCHMembers(const MemberImportRequest& request) {
  rt::TableUse issued(CHDATA_ISSUEDSHARES), officers(CHDATA_OFFICERS), holdings(CHDATA_SHAREHOLDINGS),
      companies(COMPANY), directors(DIRECTORS), members(MEMBERS), movements(MOVEMENTS), persons(PERSON),
      types(SHARETYPES), links(OZL_EXPORT);
  Importer importer(request);
  if (request.singleRow) {
    importer.row();
    return importer.log();
  }
  MatchCHShareholdings(request.rules, request.checkDate);
  if (!request.import) return {};
  std::vector<int64_t> rows;
  if (CHDATA_SHAREHOLDINGS.set(-1) == 0)
    while (CHDATA_SHAREHOLDINGS.next() == 0) rows.push_back(CHDATA_SHAREHOLDINGS.recordNumber());
  for (int64_t row : rows)
    if (CHDATA_SHAREHOLDINGS.getRecordNumber(row) == 0) importer.row();
  return importer.log();
}

// Runs under the current rules; the log is shown only after a full import.
void ImportCHMembers(int32_t checkDate, uint8_t import, int32_t transactionDate, uint8_t singleRow) {
  std::string log =
      importCHMembers({chcheck::Rules::Current, checkDate, import == 1, transactionDate, singleRow == 1});
  if (import == 1 && singleRow != 1) VIEWLOG("Member Import Log", log);
}

// Same as ImportCHMembers, but under the Before2009 rules.
void ImportCHMembers_pre2009(int32_t checkDate, uint8_t import, int32_t transactionDate, uint8_t singleRow) {
  std::string log =
      importCHMembers({chcheck::Rules::Before2009, checkDate, import == 1, transactionDate, singleRow == 1});
  if (import == 1 && singleRow != 1) VIEWLOG("Member Import Log", log);
}

}  // namespace tq::chdata
