/*
 * Merges two person records through the PERSON buffer PER and the buffers of the related tables.
 * mergePersons opens a transaction over six tables, tops up the kept person through
 * TopUpKeptPerson and topUp, moves the related rows with relink, then deletes the other person and
 * commits; a failed step returns false before the commit. The narrative functions build the text
 * shown before a merge, with kLabels naming the fourteen compared pairs in the order
 * mergeNarrativeChanges sets its flags. An optional write check set by setMergeWriteCheck is asked
 * before each write.
 */
#include "main/persons/person_merge_rules.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "main/persons/person_change_rules.h"
#include "main/persons/person_records.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

std::function<bool(std::string_view)>& writeCheck() {
  // A function-local static holds the one check for the program; empty until a check is set, and
  // then allowed passes every table.
  static std::function<bool(std::string_view)> check;
  return check;
}

bool allowed(std::string_view table) { return !writeCheck() || writeCheck()(table); }

bool readPersonForMerge(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == rt::kNoError;
}

template <class T>
void fill(T& keep, const T& from) {
  // Only an empty field of the kept record takes the other's value; a filled field is never
  // overwritten.
  if (keep.blank()) keep = from;
}

// Moves every row of one table from the person to delete to the kept person.
template <class R, class Field, class V, class Set>
bool relink(rt::Table& table, R& buffer, Field R::*field, int key, V from, const char* label, Set set) {
  // The record numbers of the rows matching `from` are gathered first, then each row is fetched by
  // number, changed by `set` and written back; the first failed fetch, refused check or failed put
  // ends the loop with false.
  for (int64_t at : persons::recordNumbers(table, buffer, field, key, from)) {
    if (table.getRecordNumber(at) != rt::kNoError) return false;
    set();
    if (!allowed(label) || table.put() != rt::kNoError) return false;
  }
  return true;
}

const char* const kLabels[14] = {"Surname",  "Forenames", "Title",    "Honours",       "Address line 1",
                                 "Address line 2", "Address line 3", "Town", "County", "Postcode",
                                 "Country", "Date of Birth", "Nationality", "Occupation"};

}  // namespace

namespace persons {

void setMergeWriteCheck(std::function<bool(std::string_view)> check) { writeCheck() = std::move(check); }

const char* const* mergeFieldLabels() { return kLabels; }

void topUp(PERSON_RECORD& k, const PERSON_RECORD& d) {
  fill(k.GROUPID, d.GROUPID);
  fill(k.FORENAMES, d.FORENAMES);
  fill(k.FILEDAS, d.FILEDAS);
  fill(k.TITLE, d.TITLE);
  fill(k.HONOURS, d.HONOURS);
  fill(k.PREVIOUS_NAME, d.PREVIOUS_NAME);
  fill(k.PREVIOUS_FORENAME, d.PREVIOUS_FORENAME);
  fill(k.BUSINESS_OCCUPATION, d.BUSINESS_OCCUPATION);
  fill(k.NATIONAILTY, d.NATIONAILTY);
  if (k.DATE_BIRTH == 0) k.DATE_BIRTH = d.DATE_BIRTH;
  // The address lines move as one block, decided by ADDRESS1, so a kept address never mixes with
  // the other's lines; the postcode is filled on its own.
  if (k.ADDRESS1.blank()) {
    k.ADDRESS1 = d.ADDRESS1;
    k.ADDRESS2 = d.ADDRESS2;
    k.ADDRESS3 = d.ADDRESS3;
    k.ADDRESSTOWN = d.ADDRESSTOWN;
    k.ADDRESSCOUNTY = d.ADDRESSCOUNTY;
    k.ADDRESSCOUNTRY = d.ADDRESSCOUNTRY;
  }
  fill(k.ADDRESSPOSTCODE, d.ADDRESSPOSTCODE);
  fill(k.EMAIL, d.EMAIL);
  fill(k.PAYEENAME, d.PAYEENAME);
  fill(k.NI_NUMBER, d.NI_NUMBER);
  fill(k.BACSREF, d.BACSREF);
  if (k.SORTCODE.blank() && k.ACCOUNTNO.blank()) {
    k.SORTCODE = d.SORTCODE;
    k.ACCOUNTNO = d.ACCOUNTNO;
  }
  fill(k.PAYEECOMMENTS, d.PAYEECOMMENTS);
  const rt::Text<3>* kp[] = {&k.PAD_1, &k.PAD_2, &k.PAD_3, &k.PAD_4, &k.PAD_5,
                             &k.PAD_6, &k.PAD_7, &k.PAD_8, &k.PAD_9, &k.PAD_10};
  // The ten authentication items are copied as a set only when every kept item is blank, so two
  // partial sets are never combined.
  bool none = true;
  for (const auto* p : kp) none = none && p->blank();
  if (none) {
    k.PAD_1 = d.PAD_1, k.PAD_2 = d.PAD_2, k.PAD_3 = d.PAD_3, k.PAD_4 = d.PAD_4, k.PAD_5 = d.PAD_5;
    k.PAD_6 = d.PAD_6, k.PAD_7 = d.PAD_7, k.PAD_8 = d.PAD_8, k.PAD_9 = d.PAD_9, k.PAD_10 = d.PAD_10;
  }
  if (rt::clip(k.NOTES.str()).empty()) k.NOTES = d.NOTES;
  if (GLO::ENABLESYNCOUT) k.SYNCOUTREQUIRED = 1;
}

std::string mergeNarrativeHead(const PERSON_RECORD& d) {
  const std::string nl = "\r\n";
  std::string name = rt::trimLeft(d.TITLE.clip() + " " + d.FORENAMES.clip() + " " + d.SURNAME.clip() + " " +
                                  d.HONOURS.clip());
  name = rt::clip(name);
  std::string t = "The following person record will be DELETED:" + nl + nl + name + nl;
  for (const auto* line : {&d.ADDRESS1, &d.ADDRESS2, &d.ADDRESS3, &d.ADDRESSTOWN, &d.ADDRESSCOUNTY})
    t += line->clip() + nl;
  t += d.ADDRESSPOSTCODE.clip() + nl + d.ADDRESSCOUNTRY.clip() + nl + nl;
  t += "Date of Birth: " + dmy(d.DATE_BIRTH) + nl + "Nationality: " + d.NATIONAILTY.clip() + nl +
       "Occupation: " + d.BUSINESS_OCCUPATION.clip() + nl + nl;
  t += "This person is or has been a Director and/or Secretary of the following Companies administered within the "
       "software:" + nl + nl;
  for (const DIRECTORS_RECORD& a : appointmentsOf(d.PERSONID)) {
    COMPANY.clear();
    COM.COMPANYID = a.COMPANYID;
    // A company that cannot be read is cleared so its line does not carry the name of the company
    // read before.
    if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
    t += COM.NAME.clip() + " - " + a.DIRECTORFLAG.clip();
    if (a.DATE_LEFT) t += " (Left on " + dmy(a.DATE_LEFT) + ")";
    t += nl;
  }
  t += nl + "You may need to file Forms 288c for the above Companies in respect of the following changes:" + nl + nl;
  return t;
}

std::string mergeNarrativeChanges(const PERSON_RECORD& d, const PERSON_RECORD& k, bool differs[14]) {
  // Text fields compare in clipped form; the date of birth compares as a number.
  auto s = [](const auto& a, const auto& b) { return a.clip() != b.clip(); };
  differs[0] = s(d.SURNAME, k.SURNAME);
  differs[1] = s(d.FORENAMES, k.FORENAMES);
  differs[2] = s(d.TITLE, k.TITLE);
  differs[3] = s(d.HONOURS, k.HONOURS);
  differs[4] = s(d.ADDRESS1, k.ADDRESS1);
  differs[5] = s(d.ADDRESS2, k.ADDRESS2);
  differs[6] = s(d.ADDRESS3, k.ADDRESS3);
  differs[7] = s(d.ADDRESSTOWN, k.ADDRESSTOWN);
  differs[8] = s(d.ADDRESSCOUNTY, k.ADDRESSCOUNTY);
  differs[9] = s(d.ADDRESSPOSTCODE, k.ADDRESSPOSTCODE);
  differs[10] = s(d.ADDRESSCOUNTRY, k.ADDRESSCOUNTRY);
  differs[11] = d.DATE_BIRTH != k.DATE_BIRTH;
  differs[12] = s(d.NATIONAILTY, k.NATIONAILTY);
  differs[13] = s(d.BUSINESS_OCCUPATION, k.BUSINESS_OCCUPATION);
  std::string t;
  // Each differing pair adds its label on its own line in kLabels order; if only surname and town
  // differ, "Surname" and "Town" precede the warning.
  for (int i = 0; i < 14; ++i)
    if (differs[i]) t += std::string(kLabels[i]) + "\r\n";
  return t + "\r\nWARNING: Please check that Form 42 information is correct for all Share Transactions relating to "
             "this Person.";
}

bool mergePersons(const MergeChoice& c) {
  rt::TableUse p(PERSON), d(DIRECTORS), m(MEMBERS), cl(CERTLOG), f(FILINGACTION), o(OTHERDIRECTORSHIPS);
  rt::Transaction transaction({&PERSON, &DIRECTORS, &MEMBERS, &CERTLOG, &FILINGACTION, &OTHERDIRECTORSHIPS}, 2);
  if (!transaction.active()) return false;
  // The top-up runs first, inside the transaction, and is also subject to the "Person" check.
  if (!allowed("Person") || TopUpKeptPerson(c.keep, c.remove) != 0) return false;
  if (!readPersonForMerge(c.remove)) return false;
  // The reference is kept before relinking because filing-action rows are found by it rather than
  // by identifier.
  const std::string removedRef = PER.UNIQUEREF.clip();
  const int32_t keep = c.keep;
  // The relinks run in this order and && stops at the first failure; without a reference the
  // filing-action step is skipped and counts as success, otherwise its rows take the kept
  // reference and filing name from the choice.
  const bool relinked =
      relink(DIRECTORS, DIR, &DIRECTORS_RECORD::PERSONID, DIR.PERSONIDKEY, c.remove, "Directors",
             [keep] { DIR.PERSONID = keep; }) &&
      relink(MEMBERS, MEM, &MEMBERS_RECORD::PERSONID, MEM.PERSONIDKEY, c.remove, "Members",
             [keep] { MEM.PERSONID = keep; }) &&
      relink(CERTLOG, static_cast<CERTLOG_RECORD&>(CERTLOG), &CERTLOG_RECORD::PERSONID, CERTLOG.PERSONKEY, c.remove,
             "CertLog", [keep] { CERTLOG.PERSONID = keep; }) &&
      (removedRef.empty() ||
       relink(FILINGACTION, FIA, &FILINGACTION_RECORD::PERSONUNIQUEREF, FIA.BYPERSONUNIQUEREF,
              rt::Text<250>(removedRef), "FilingAction",
              [&c] {
                FIA.PERSONUNIQUEREF = c.keptUniqueRef;
                FIA.PERSONFILEDAS = c.keptFiledAs;
              })) &&
      relink(OTHERDIRECTORSHIPS, OTH, &OTHERDIRECTORSHIPS_RECORD::PERSONID, OTH.PERSONIDKEY, c.remove,
             "OtherDirectorships", [keep] { OTH.PERSONID = keep; });
  if (!relinked) return false;
  // The person to delete is read again and checked before the delete; the commit is reached only
  // after every step succeeded.
  if (!readPersonForMerge(c.remove) || !allowed("Person") || PERSON.deleteRecord() != rt::kNoError) return false;
  return transaction.commit() == rt::kNoError;
}

}  // namespace persons

uint8_t TopUpKeptPerson(int32_t keep, int32_t remove) {
  rt::TableUse use(PERSON);
  if (!readPersonForMerge(remove)) return 1;
  // The other person is copied out before the kept one is read, since both reads use the one PER
  // buffer.
  const PERSON_RECORD removed = PER;
  if (!readPersonForMerge(keep)) return 1;
  persons::topUp(PER, removed);
  return PERSON.put() == rt::kNoError ? 0 : 1;
}

}  // namespace tq
