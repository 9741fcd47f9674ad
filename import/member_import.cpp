/*
 * Writes the current company's member records from import rows: it finds a member by unique
 * reference or third-party GUID, or else among the person's memberships, and then adds, updates or
 * deletes it. It can then post up to ten share balances per row as movements. State passes through
 * the shared record buffers: COM must hold the company and PER is set to the person, while MEM,
 * SHA and MOV carry the record being written. BuildHoldings is run for the company and balance
 * date before its rows. PostShareBalance then posts only the difference between what a row states
 * and what is already held.
 */
#include "import/member_import.h"

#include <cstdio>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/allotments/GETNEXTMOVEMENTTXNO.h"
#include "import/countries.h"
#include "import/import_files.h"
#include "import/person_import.h"
#include "import/record_fields.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

namespace {

// Import column, member field and whether the cell is read as a date. Every column here is written
// on add, but on top up only when the row has that column.
constexpr FieldColumn kMemberFields[] = {
    {"DIRECTORGUID_3RDPARTY", "GUID_3RDPARTY", false},
    {"DATE_APPOINTED", "DATE_ENTERED", true},
    {"DATE_APP_FILED", "LLP_DATEAPPOINTMENTFILED", true},
    {"DATE_CHANGED", "LLP_DATECHANGED", true},
    {"DATE_CHANGE_FILED", "LLP_DATECHANGEFILED", true},
    {"DATE_LEFT", "DATE_CEASED", true},
    {"DATE_LEFT_FILED", "LLP_DATELEFTFILED", true},
    {"JOINTSHAREHOLDERTITLE", "USER_1", false},
    {"JOINTSHAREHOLDERFORENAMES", "USER_2", false},
    {"JOINTSHAREHOLDERSURNAME", "USER_3", false},
    {"SERVICEADDRESSOPTION", "SERVICEADDRESSOPTION", false},
    {"SERVICEADDRESS1", "SERVICEADDRESS1", false},
    {"SERVICEADDRESS2", "SERVICEADDRESS2", false},
    {"SERVICEADDRESS3", "SERVICEADDRESS3", false},
    {"SERVICEADDRESSTOWN", "SERVICEADDRESSTOWN", false},
    {"SERVICEADDRESSCOUNTY", "SERVICEADDRESSCOUNTY", false},
    {"SERVICEADDRESSPOSTCODE", "SERVICEADDRESSPOSTCODE", false},
    {"SERVICEADDRESSCOUNTRY", "SERVICEADDRESSCOUNTRY", false},
};

// Resolved once, on first use, and kept for the rest of the process.
const std::vector<ResolvedColumn>& memberFields() {
  static const std::vector<ResolvedColumn> fields = resolveColumns(MEMBERS, kMemberFields);
  return fields;
}

bool isLlp() { return rt::clip(COM.TYPECOMPANY.view()) == "LLP"; }

// A blank service country becomes "United Kingdom" before its ISO code is looked up, so the code
// field is always set from a non-blank country.
void codeServiceCountry() {
  if (rt::clip(MEM.SERVICEADDRESSCOUNTRY.view()).empty()) MEM.SERVICEADDRESSCOUNTRY = "United Kingdom";
  MEM.SERVICEADDRESSCOUNTRYISO = countryCode(rt::clip(MEM.SERVICEADDRESSCOUNTRY.view()));
}

// Key of a member within a company: clipped folio, "C", company number. For example, "F12" in
// company 7 gives "F12C7".
std::string memberCompanyId(std::string_view folio, int32_t company) {
  return rt::clip(folio) + "C" + std::to_string(company);
}

// A blank value returns false without clearing the MEMBERS buffer. On success the buffer holds the
// found member.
bool findBy(int key, void (*fill)(std::string_view), std::string_view value) {
  if (rt::clip(value).empty()) return false;
  MEMBERS.clear();
  fill(value);
  return MEMBERS.get(key) == rt::kNoError;
}

// The unique reference is tried first and the third-party GUID only when that fails or is blank.
bool findMembership(const RowStep& step) {
  return findBy(MEM.UNIQUEREFKEY, [](std::string_view v) { MEM.UNIQUEREF = v; }, step.cell("DIRUNIQUEREF")) ||
         findBy(MEM.GUID3RDPARTYKEY, [](std::string_view v) { MEM.GUID_3RDPARTY = v; },
                step.cell("DIRECTORGUID_3RDPARTY"));
}

bool sameText(std::string_view a, std::string_view b) { return rt::upper(rt::clip(a)) == rt::upper(rt::clip(b)); }

// LLP members are counted apart from other members, and designated LLP members are also counted a
// second time in their own totals.
void countMember(RowStep& step, bool added) {
  ImportCounters& c = *step.counters;
  if (!isLlp()) {
    ++(added ? c.membersAdded : c.membersUpdated);
  } else {
    ++(added ? c.llpMembersAdded : c.llpMembersUpdated);
    if (MEM.LLP_DESIGNATEDMEMBER) ++(added ? c.llpDesignatedAdded : c.llpDesignatedUpdated);
  }
}

// Builds the record fresh in the MEMBERS buffer. It expects COM and PER to hold the company and
// person, and leaves MEM on the added record.
void AddMember(RowStep& step) {
  const std::string rowFolio = rt::clip(step.cell("MEMBERFOLIO"));
  MEMBERS.clear();
  MEM.COMPANYID = COM.COMPANYID;
  MEM.PERSONID = PER.PERSONID;
  MEM.MEMBERID = rowFolio;
  MEM.MEMBER_COMPANYID = memberCompanyId(MEM.MEMBERID.view(), MEM.COMPANYID);
  const std::string ref(step.cell("DIRUNIQUEREF"));
  // A blank reference, or "|", gets one generated from the member-company key.
  MEM.UNIQUEREF = rt::clip(ref).empty() || ref == "|" ? uniqueRefFor(rt::clip(MEM.MEMBER_COMPANYID.view())) : ref;
  for (const ResolvedColumn& c : memberFields()) setField(c.field, &MEM, step.cellAt(c.column), c.date);
  // Only the row's role decides designation; any other role gives 0.
  MEM.LLP_DESIGNATEDMEMBER = step.role() == "Designated Member" ? 1 : 0;
  MEM.FILEDAS = PER.FILEDAS.view();
  codeServiceCountry();
  if (MEM.SERVICEADDRESSOPTION == 0) MEM.SERVICEADDRESSOPTION = 1;

  const std::string rowNotes = rt::clip(step.cell("NOTES"));
  // The first pass uses the row's folio. On a duplicate key, or when no folio was given, it tries
  // AUTO_00001, AUTO_00002 and so on, with a unique reference generated for each. A blank folio
  // makes the first pass skip the add, so AUTO_00001 is tried on the second. Any error other than
  // a duplicate ends the row as a failure.
  for (int n = 1;; ++n) {
    if (!rt::clip(MEM.MEMBERID.view()).empty()) {
      std::string notes = rowNotes.empty() || rowNotes == "|" ? std::string() : rowNotes + "\r\n";
      notes += step.stamp("Record added automatically");
      const std::string folio = rt::clip(MEM.MEMBERID.view());
      // The notes are rebuilt on each pass so that only the folio finally used is named. This text
      // is never added when the row gave no folio.
      if (!rowFolio.empty() && rowFolio != folio)
        notes += "\r\nFolio \"" + rowFolio + "\" imported as \"" + folio +
                 "\" because folio already existed for a different member.";
      MEM.NOTES = cutChars(notes, 4000);
      MEM.IMPORTEDFROM3RDPARTY = step.importedFrom3rdParty;
      const int added = MEMBERS.add();
      if (added == rt::kNoError) break;
      if (added != rt::kDuplicateKey) {
        step.failure = "Error adding member: " + MEMBERS.errorText();
        return;
      }
    }
    // Trying stops after AUTO_99999 has been tried.
    if (n > 99999) {
      step.failure = "no free folio for the member";
      return;
    }
    char folio[16];
    std::snprintf(folio, sizeof folio, "AUTO_%05d", n);
    MEM.MEMBERID = folio;
    MEM.MEMBER_COMPANYID = memberCompanyId(MEM.MEMBERID.view(), MEM.COMPANYID);
    MEM.UNIQUEREF = uniqueRefFor(rt::clip(MEM.MEMBER_COMPANYID.view()));
  }
  countMember(step, true);
  step.line("  " + step.role() + " Added: " + personName());
}

// Expects MEM to hold the existing member. It is written only when a compared field differs, so a
// row that brings nothing new leaves no update stamp.
void TopUpMember(RowStep& step) {
  const MEMBERS_RECORD before = MEM;
  for (const ResolvedColumn& c : memberFields())
    if (step.presentAt(c.column)) setField(c.field, &MEM, step.cellAt(c.column), c.date);
  if (step.present("SERVICEADDRESSCOUNTRY")) codeServiceCountry();
  MEM.FILEDAS = PER.FILEDAS.view();
  if (MEM.SERVICEADDRESSOPTION == 0) MEM.SERVICEADDRESSOPTION = 1;
  // The folio and the designation are kept as they are on update, whatever the row holds.
  MEM.MEMBERID = before.MEMBERID;
  MEM.LLP_DESIGNATEDMEMBER = before.LLP_DESIGNATEDMEMBER;
  if (step.present("NOTES")) MEM.NOTES = mergeNote(MEM.NOTES.view(), step.cell("NOTES"));
  if (!fixedFieldsDiffer(MEMBERS, &before, &MEM)) {
    step.line("  " + step.role() + " Found: " + personName() + " - no update required");
    return;
  }
  MEM.NOTES = appendNote(MEM.NOTES.view(), step.stamp("Record updated automatically"));
  if (MEMBERS.put() != rt::kNoError) {
    step.failure = "Error in PUT(Members): " + MEMBERS.errorText();
    return;
  }
  countMember(step, false);
  step.line("  " + step.role() + " Updated: " + personName());
}

bool deleteMember(RowStep& step) {
  if (MEMBERS.deleteRecord() != rt::kNoError) {
    step.failure = "Error deleting member: " + MEMBERS.errorText();
    return false;
  }
  step.line("  " + step.role() + " Deleted: " + personName());
  return true;
}

// The person (PERSON buffer) exists; their membership of the current company.
// Returns whether the row deleted it.
bool MatchMember(RowStep& step) {
  // A membership is matched in one of two ways. The first is an equal non-blank GUID. The second
  // needs a folio that is blank or the same, entry dates that are equal or where either is 0, and
  // joint holder names equal after trimming and ignoring case.
  const std::string guid = rt::clip(step.cell("DIRECTORGUID_3RDPARTY"));
  const std::string folio = rt::clip(step.cell("MEMBERFOLIO"));
  // A date cell meaning "keep the stored value" is treated as no date, so it matches any entry
  // date.
  int32_t entered = importDate(step.cell("DATE_APPOINTED"), true);
  if (entered == kKeepValue) entered = 0;
  const int32_t company = COM.COMPANYID;
  bool matched = false;
  MEMBERS.clear();
  MEM.COMPANYID = company;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == rt::kNoError) {
    // Only this company's members are scanned, and only those of the person in PER.
    while (MEMBERS.next() == rt::kNoError && MEM.COMPANYID == company) {
      if (MEM.PERSONID != PER.PERSONID) continue;
      const std::string own = rt::clip(MEM.GUID_3RDPARTY.view());
      if (!own.empty() && !guid.empty() && own == guid) {
        matched = true;
        break;
      }
      if ((folio.empty() || folio == rt::clip(MEM.MEMBERID.view())) &&
          (MEM.DATE_ENTERED == 0 || entered == 0 || MEM.DATE_ENTERED == entered) &&
          sameText(MEM.USER_1.view(), step.cell("JOINTSHAREHOLDERTITLE")) &&
          sameText(MEM.USER_2.view(), step.cell("JOINTSHAREHOLDERFORENAMES")) &&
          sameText(MEM.USER_3.view(), step.cell("JOINTSHAREHOLDERSURNAME"))) {
        matched = true;
        break;
      }
    }
  }
  // When not deleting, the function always returns false, after a top up or an add.
  if (!step.deleting()) {
    if (matched) TopUpMember(step);
    else AddMember(step);
    return false;
  }
  // A deletion needs a match and the same GUID on the matched record, where both blank count as
  // equal. A match on folio and names alone with a different GUID is not deleted.
  return matched && rt::clip(MEM.GUID_3RDPARTY.view()) == guid && deleteMember(step);
}

// New share classes get fixed defaults; the id comes from step.nextId over SHARETYPEYOEIDKEY.
void AddShareType(RowStep& step, const std::string& description) {
  const int32_t id = step.nextId(SHARETYPES, SHA.SHARETYOEIDKEY, SHA.SHARETYPEID);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = COM.COMPANYID;
  SHA.DESCRIPTION = description;
  SHA.TYPE = "Ordinary";
  SHA.FORM42TYPEOFSECURITIES = "A";
  SHA.ROUNDINGPLACES = 6;
  if (SHARETYPES.add() != rt::kNoError) {
    step.failure = "Error adding share class: " + SHARETYPES.errorText();
    return;
  }
  ++step.counters->shareTypesAdded;
  step.line("  Share Type Added: " + rt::clip(description));
}

// Column set k, from 1 to 10, is SHARETYPEk, SHAREBALANCEk, TOTALPAYABLEk and TOTALPAIDk. A blank
// or "|" type skips the set.
void PostShareBalance(RowStep& step, const HoldingsList& holdings, const std::string& member, int k) {
  const std::string n = std::to_string(k);
  const std::string description = rt::clip(step.cell(("SHARETYPE" + n).c_str()));
  if (description.empty() || description == "|") return;
  const int64_t shares = cellNumber(step.cell(("SHAREBALANCE" + n).c_str()));
  const auto held = holdings.find({member, description});
  // With 100 shares already held, a row balance of 150 posts 50 and a balance of 80 posts -20. A
  // class not yet held posts the full balance.
  int64_t posted = shares;
  if (held != holdings.end()) {
    if (shares == held->second.shares) return;
    posted = shares - held->second.shares;
  }
  SHARETYPES.clear();
  SHA.DESCRIPTION = description;
  SHA.COMPANYID = COM.COMPANYID;
  // The share class is looked up by description within the company and added when missing. This
  // happens even when nothing is posted, as for a new class with a balance of 0.
  if (SHARETYPES.get(SHA.DESCRIPTIONKEY) != rt::kNoError) {
    AddShareType(step, description);
    if (!step.failure.empty()) return;
  }
  if (posted == 0) return;

  const int32_t id = step.nextId(MOVEMENTS, MOV.BYMOVEMENTID, MOV.MOVEMENTID);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = id;
  MOV.MEMBE_COMPANYRID = member;
  MOV.COMPANYID = COM.COMPANYID;
  MOV.SHARETYPEID = SHA.SHARETYPEID;
  MOV.DATE = step.balanceDate;
  MOV.DATE_PAID = step.balanceDate;
  MOV.TYPE = "Other";
  MOV.ALLOT_TRANSFER_NUMBER = tq::GETNEXTMOVEMENTTXNO();
  MOV.NOSHARES = rt::Decimal(static_cast<long long>(posted));
  // Totals are rounded to 2 places. The price per share is the total payable divided by the posted
  // count, rounded to 7 places; for example, 30.00 over 20 shares gives 1.5.
  const rt::Decimal payable = rt::Decimal::fromText(step.cell(("TOTALPAYABLE" + n).c_str())).round(2);
  MOV.PAYABLE_TOTAL = payable;
  MOV.AMOUNT_CREDITED = rt::Decimal::fromText(step.cell(("TOTALPAID" + n).c_str())).round(2);
  MOV.PAYABLE_PER_SHARE = (payable / rt::Decimal(static_cast<long long>(posted))).round(7);
  // The comment tells a first balance brought forward from an adjustment of an existing holding.
  MOV.COMMENTS = held == holdings.end() ? "** Automated Entry from Data Import - Balance B/Fwd **"
                                        : "** Automated Entry from Data Import - Adjustment **";
  if (MOVEMENTS.add() != rt::kNoError) {
    step.failure = "Error adding share transaction: " + MOVEMENTS.errorText();
    return;
  }
  ++step.counters->shareTransactionsAdded;
  step.line("  Share Transaction Added: " + description + " - " + personName() + ": " + std::to_string(posted) +
            (posted == 1 || posted == -1 ? " share." : " shares."));
}

}  // namespace

// Holdings at balanceDate, keyed by member-company key and share class description. Only members
// in office on that date are included: entered on or before it, and not ceased on or before it. A
// stored entry date of 0 always qualifies.
HoldingsList BuildHoldings(int32_t companyId, int32_t balanceDate) {
  HoldingsList list;
  int32_t sequence = 1;
  // Members are read through ALIAS_MEMBERS, so the MEMBERS buffer is not touched. The MOVEMENTS
  // and SHARETYPES buffers are overwritten.
  rt::TableUse useAlias(ALIAS_MEMBERS);
  ALIAS_MEMBERS.clear();
  A_MEM.COMPANYID = companyId;
  if (ALIAS_MEMBERS.setAt(A_MEM.COMPANYIDKEY) != rt::kNoError) return list;
  while (ALIAS_MEMBERS.next() == rt::kNoError && A_MEM.COMPANYID == companyId) {
    if (balanceDate < A_MEM.DATE_ENTERED) continue;
    if (A_MEM.DATE_CEASED != 0 && balanceDate >= A_MEM.DATE_CEASED) continue;
    const std::string member = rt::clip(A_MEM.MEMBER_COMPANYID.view());
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = member;
    if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) != rt::kNoError) continue;
    // Movements are scanned to the end of the member's run, comparing keys ignoring case.
    // Later-dated movements are skipped, not used to stop.
    while (MOVEMENTS.next() == rt::kNoError && rt::upper(rt::clip(MOV.MEMBE_COMPANYRID.view())) == rt::upper(member)) {
      if (MOV.DATE > balanceDate) continue;
      SHARETYPES.clear();
      SHA.SHARETYPEID = MOV.SHARETYPEID;
      if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != rt::kNoError) continue;
      const auto key = std::make_pair(member, rt::clip(SHA.DESCRIPTION.view()));
      const int64_t shares = MOV.NOSHARES.value().toInt64();
      auto it = list.find(key);
      // A new key gets the next sequence number. A total that reaches 0 is dropped, so a later
      // movement starts it again with a new number.
      if (it == list.end()) {
        list[key] = {sequence++, shares};
      } else if ((it->second.shares += shares) == 0) {
        list.erase(it);
      }
    }
  }
  return list;
}

// Each row takes one of three paths: the company was added by this run, the member is not found by
// reference or GUID, or the member is found.
void ImportMemberRow(RowStep& step, const HoldingsList& holdings, bool postBalances) {
  if (step.companyAdded) {
    // Persons are still resolved for a new company, but the member is always added and never
    // matched.
    if (step.deleting()) return;  // nothing of a company added just now can be deleted
    AddPerson(step, true);
    if (step.failure.empty()) AddMember(step);
  } else if (!findMembership(step)) {
    const PersonOutcome person = AddPerson(step, true);
    if (!step.failure.empty()) return;
    if (!step.deleting()) {
      if (person == PersonOutcome::Added) AddMember(step);
      else MatchMember(step);
    } else if (person == PersonOutcome::Found) {
      MatchMember(step);
    }
    // Deletion rows never post balances.
    if (step.deleting()) return;
  } else {
    // The member was found, so its person is read into PER before anything is updated or deleted.
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != rt::kNoError) {
      step.failure = "the person of a member cannot be read";
      return;
    }
    if (step.deleting()) {
      deleteMember(step);
      return;
    }
    TopUpPerson(step, true);
    if (step.failure.empty()) TopUpMember(step);
  }
  // Balances are posted for the member left in MEM, stopping at the first failing set.
  if (!step.failure.empty() || !postBalances) return;
  const std::string member = rt::clip(MEM.MEMBER_COMPANYID.view());
  for (int k = 1; k <= 10 && step.failure.empty(); ++k) PostShareBalance(step, holdings, member, k);
}

}  // namespace imp
