// Member rows: the membership found by reference, matched among the
// company's memberships of the person, added (with a folio of its own when
// the incoming one is taken), updated or deleted; LLP members get the
// "LLP288a", "LLP288b" and "LLP288c" reminders.
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/sync_in/person_steps.h"
#include "main/sync_in/sync_records.h"
#include "runtime/core/text.h"

namespace tq::sync_in {

namespace {

// An exact match suffices because companyType stores "LLP" in exactly this spelling.
bool isLlp() { return COM.TYPECOMPANY.clip() == "LLP"; }

// The lookup uses the FIA buffer, so the caller's content is saved and restored. A membership
// therefore gets at most one reminder of a given form through memberReminder.
bool memberReminderExists(const char* form) {
  const FILINGACTION_RECORD held = FIA;
  FILINGACTION.clear();
  FIA.MEMBERUNIQUEREF = MEM.UNIQUEREF.view();
  FIA.FORMNO = form;
  bool exists = FILINGACTION.get(FIA.BYMEMBERFORMNO) == 0;
  FIA = held;
  return exists;
}

// The reminder is skipped if one already exists for this membership and form. Otherwise it is
// built from the row's common fields plus the membership reference, event date and form.
void memberReminder(const RowView& r, const char* form, int32_t event) {
  if (memberReminderExists(form)) return;
  FILINGACTION.clear();
  fillReminder(r);
  FIA.MEMBERUNIQUEREF = MEM.UNIQUEREF.view();
  FIA.EVENTDATE = event;
  FIA.FORMNO = form;
  addReminder(std::string("ImportSingleMemberCSV (CreateFilingAction") + form + ")");
}

// The caller's FIA fields (change flags, link id) are copied around the clear so they survive it.
// Unlike memberReminder, there is no duplicate check.
void memberChangeReminder(const RowView& r) {
  const FILINGACTION_RECORD changes = FIA;
  FILINGACTION.clear();
  FIA = changes;
  fillReminder(r);
  FIA.MEMBERUNIQUEREF = MEM.UNIQUEREF.view();
  FIA.EVENTDATE = FIA.FORM288C_DATECHANGE = changeEventDate(r);
  FIA.FORMNO = "LLP288c";
  addReminder("ImportSingleMemberCSV (CreateFilingActionLLP288c)");
}

// With all set (a new membership), every column is written, blanks included. Without it, only
// supplied columns are written. The outside identifier is left to addMember when adding.
void assignMembership(const RowView& r, bool all) {
  auto on = [&](int c) { return all || r.supplied(c); };
  if (!all && on(pe::DIRECTORGUID_3RDPARTY)) assignCell(MEM.GUID_3RDPARTY, r.cell(pe::DIRECTORGUID_3RDPARTY));
  if (on(pe::SERVICEADDRESSOPTION)) assignCell(MEM.SERVICEADDRESSOPTION, r.cell(pe::SERVICEADDRESSOPTION));
  if (on(pe::SERVICEADDRESS1)) assignCell(MEM.SERVICEADDRESS1, r.cell(pe::SERVICEADDRESS1));
  if (on(pe::SERVICEADDRESS2)) assignCell(MEM.SERVICEADDRESS2, r.cell(pe::SERVICEADDRESS2));
  if (on(pe::SERVICEADDRESS3)) assignCell(MEM.SERVICEADDRESS3, r.cell(pe::SERVICEADDRESS3));
  if (on(pe::SERVICEADDRESSTOWN)) assignCell(MEM.SERVICEADDRESSTOWN, r.cell(pe::SERVICEADDRESSTOWN));
  if (on(pe::SERVICEADDRESSCOUNTY)) assignCell(MEM.SERVICEADDRESSCOUNTY, r.cell(pe::SERVICEADDRESSCOUNTY));
  if (on(pe::SERVICEADDRESSPOSTCODE)) assignCell(MEM.SERVICEADDRESSPOSTCODE, r.cell(pe::SERVICEADDRESSPOSTCODE));
  if (on(pe::SERVICEADDRESSCOUNTRY)) {
    assignCell(MEM.SERVICEADDRESSCOUNTRY, r.cell(pe::SERVICEADDRESSCOUNTRY));
    MEM.SERVICEADDRESSCOUNTRY = normaliseCountry(MEM.SERVICEADDRESSCOUNTRY.view());
    MEM.SERVICEADDRESSCOUNTRYISO = countryCode(MEM.SERVICEADDRESSCOUNTRY.view());
  }
  std::pair<int, int32_t*> dates[] = {{pe::DATE_APPOINTED, &MEM.DATE_ENTERED},
                                      {pe::DATE_APP_FILED, &MEM.LLP_DATEAPPOINTMENTFILED},
                                      {pe::DATE_CHANGED, &MEM.LLP_DATECHANGED},
                                      {pe::DATE_CHANGE_FILED, &MEM.LLP_DATECHANGEFILED},
                                      {pe::DATE_LEFT, &MEM.DATE_CEASED},
                                      {pe::DATE_LEFT_FILED, &MEM.LLP_DATELEFTFILED}};
  for (auto& [c, field] : dates)
    if (on(c)) assignDate(*field, r.cell(c));
  // A zero service-address option, for example from a blank cell, becomes 1.
  if (MEM.SERVICEADDRESSOPTION == 0) MEM.SERVICEADDRESSOPTION = 1;
}

// The record is put back only when its image differs after the update, and the note is appended
// just then. LLP reminders fire only for dates this row newly set. For example, an appointment
// date arriving while both dates were zero adds "LLP288a" with that date.
void topUpMember(const RowView& r) {
  const MEMBERS_RECORD before = MEM;
  const std::string beforeImage = recordImage(MEMBERS);
  assignMembership(r, false);
  MEM.FILEDAS = PER.FILEDAS.view();
  if (recordImage(MEMBERS) != beforeImage) {
    appendNote(MEM.NOTES, "Record updated automatically on " + stampNow() + " during sync/import.");
    putBack(MEMBERS, MEM, MEM.MEMBERIDKEY, "TopUpMember ROUTINE||Error in PUT(Members): ");
  }
  if (!isLlp()) return;
  if (before.DATE_ENTERED == 0 && before.LLP_DATEAPPOINTMENTFILED == 0 && MEM.DATE_ENTERED != 0 &&
      MEM.LLP_DATEAPPOINTMENTFILED == 0)
    memberReminder(r, "LLP288a", MEM.DATE_ENTERED);
  if (before.DATE_CEASED == 0 && before.LLP_DATELEFTFILED == 0 && MEM.DATE_CEASED != 0 && MEM.LLP_DATELEFTFILED == 0)
    memberReminder(r, "LLP288b", MEM.DATE_CEASED);
}

// The key lookup overwrites MEM, so the record under construction is saved and restored around it.
bool folioTaken() {
  const MEMBERS_RECORD held = MEM;
  bool taken = MEMBERS.get(MEM.MEMBERIDKEY) == 0;
  MEM = held;
  return taken;
}

// For example, folio "A12" in company 57 gives "A12C57".
void setFolio(const std::string& folio) {
  MEM.MEMBERID = folio;
  MEM.MEMBER_COMPANYID = MEM.MEMBERID.clip() + "C" + std::to_string(MEM.COMPANYID);
}

// The reference includes MEMBER_COMPANYID, so it changes with the folio and is rebuilt for each
// AUTO_ folio.
std::string builtReference() {
  return IDFROMSTRING(PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + dmy(PER.DATE_BIRTH) + "|" +
                      PER.ADDRESSPOSTCODE.clip() + "|" + MEM.MEMBER_COMPANYID.clip());
}

void addMember(const RowView& r) {
  MEMBERS.clear();
  MEM.COMPANYID = COM.COMPANYID;
  MEM.PERSONID = PER.PERSONID;
  // The incoming folio is cut to its first 10 characters before clipping.
  std::string incoming = rt::clip(r.cell(pe::MEMBERFOLIO).substr(0, 10));
  setFolio(incoming);
  MEM.UNIQUEREF = !r.clipped(pe::DIRUNIQUEREF).empty() ? r.cell(pe::DIRUNIQUEREF) : builtReference();
  MEM.GUID_3RDPARTY = r.cell(pe::DIRECTORGUID_3RDPARTY);
  MEM.LLP_DESIGNATEDMEMBER = rt::upper(r.clipped(pe::DIRECTORSECRETARY)) == "DESIGNATED MEMBER" ? 1 : 0;
  MEM.FILEDAS = PER.FILEDAS.view();
  assignMembership(r, true);
  // A folio already held in the company gives way to the first free AUTO_ folio.
  int counter = 1;
  // A blank or taken folio is replaced by AUTO_00001, then AUTO_00002 and so on. Each try also
  // replaces UNIQUEREF, a supplied one included. Past 99999 tries, the add fails with ApplyError.
  while (MEM.MEMBERID.blank() || folioTaken()) {
    if (counter > 99999) throw ApplyError("Synchronisation", "No free folio is left for a member of " + COM.NAME.clip() + ".");
    std::string n = std::to_string(counter++);
    setFolio("AUTO_" + std::string(5 - n.size(), '0') + n);
    MEM.UNIQUEREF = builtReference();
  }
  MEM.NOTES = "Record added automatically on " + stampNow() + " during sync/import.";
  if (!incoming.empty() && MEM.MEMBERID.clip() != incoming)
    appendNote(MEM.NOTES, "Folio \"" + incoming + "\" imported as \"" + MEM.MEMBERID.clip() +
                              "\" because folio already existed for a different member.");
  MEM.IMPORTEDFROM3RDPARTY = 1;
  if (MEMBERS.add() != 0) throw ApplyError("Synchronisation", "Error adding Member|" + MEMBERS.errorText());
  // A new LLP member always gets "LLP288a" unless the appointment is already filed, even with no
  // appointment date. "LLP288b" and "LLP288c" follow only for dates that are set but not filed.
  if (!isLlp()) return;
  if (MEM.LLP_DATEAPPOINTMENTFILED == 0) memberReminder(r, "LLP288a", MEM.DATE_ENTERED);
  if (MEM.DATE_CEASED != 0 && MEM.LLP_DATELEFTFILED == 0) memberReminder(r, "LLP288b", MEM.DATE_CEASED);
  if (MEM.LLP_DATECHANGED != 0 && MEM.LLP_DATECHANGEFILED == 0) {
    // The buffer is cleared first so no person-change flags from earlier reach the "LLP288c"
    // reminder.
    FILINGACTION.clear();
    memberChangeReminder(r);
  }
}

// LLP288c reminders for a member's change of name or address, one per
// membership of the person (the row's own first).
void memberPersonChangeReminders(const RowView& r, const PersonChanges& ch, bool ownFirst) {
  // The LLP test applies to the row's company only. Once it passes, every membership of the person
  // gets a reminder, all sharing one link id.
  if (!isLlp() || !(ch.name || ch.address)) return;
  const COMPANY_RECORD heldCompany = COM;
  const MEMBERS_RECORD heldMem = MEM;
  std::string link = newLinkId();
  std::vector<std::pair<std::string, int32_t>> rows;
  if (ownFirst) rows.emplace_back(MEM.MEMBERID.str(), MEM.COMPANYID);
  MEMBERS.clear();
  MEM.PERSONID = PER.PERSONID;
  // The pairs are collected first because the loop below reloads MEM and COM for each one. Without
  // ownFirst, the row's own membership is found by the scan like any other.
  for (MEMBERS.setAt(MEM.PERSONIDKEY); MEMBERS.next() == 0 && MEM.PERSONID == PER.PERSONID;)
    if (!ownFirst || MEM.MEMBERID.clip() != heldMem.MEMBERID.clip() || MEM.COMPANYID != heldMem.COMPANYID)
      rows.emplace_back(MEM.MEMBERID.str(), MEM.COMPANYID);
  for (const auto& [folio, company] : rows) {
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = company;
    // A membership that cannot be read is skipped. A missing company leaves COM cleared for that
    // reminder.
    if (MEMBERS.get(MEM.MEMBERIDKEY) != 0) continue;
    COMPANY.clear();
    COM.COMPANYID = company;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    FILINGACTION.clear();
    if (ch.name) {
      FIA.FORM288C_NAMECHANGE = 1;
      FIA.FORM288C_NAMECHANGE_OLDTITLE = ch.oldTitle;
      FIA.FORM288C_NAMECHANGE_OLDFORENAME = ch.oldForenames;
      FIA.FORM288C_NAMECHANGE_OLDSURNAME = ch.oldSurname;
      FIA.FORM288C_NAMECHANGE_OLDHONOURS = ch.oldHonours;
    }
    if (ch.address) FIA.FORM288C_ADDRESSCHANGE = 1;
    FIA.LINKID_STRING = link;
    memberChangeReminder(r);
  }
  // The row's company and membership are restored for the steps that follow.
  COM = heldCompany;
  MEM = heldMem;
}

void deleteMembership() { deleteBack(MEMBERS, MEM, MEM.MEMBERIDKEY, "Error deleting Member: "); }

// Takes the first of this person's memberships in the company whose outside identifier equals the
// row's. Failing that, it takes one that does not conflict: the folio must match when the row
// gives one, and the entry date must match when both dates are set.
void matchMembership(const RowView& r) {
  std::string guid = r.clipped(pe::DIRECTORGUID_3RDPARTY);
  std::string folio = r.clipped(pe::MEMBERFOLIO);
  int32_t entered = r.date(pe::DATE_APPOINTED);
  bool found = false;
  MEMBERS.clear();
  MEM.COMPANYID = COM.COMPANYID;
  for (MEMBERS.setAt(MEM.COMPANYIDKEY); MEMBERS.next() == 0 && MEM.COMPANYID == COM.COMPANYID;) {
    if (MEM.PERSONID != PER.PERSONID) continue;
    if (MEM.GUID_3RDPARTY.clip() != guid) {
      if (!folio.empty() && folio != MEM.MEMBERID.clip()) continue;
      if (MEM.DATE_ENTERED != 0 && entered > 0 && MEM.DATE_ENTERED != entered) continue;
    }
    found = true;
    break;
  }
  // Any action other than the exact text "Delete" updates the found membership or adds one.
  if (r.clipped(pe::FILEACTION) != "Delete") {
    if (found) {
      topUpMember(r);
    } else {
      addMember(r);
    }
    return;
  }
  // A delete removes the membership only when it was found by an identical outside identifier.
  if (found && MEM.GUID_3RDPARTY.clip() == guid) deleteMembership();
}

}  // namespace

// A membership found by reference or identifier is deleted on a "DELETE" action in any case.
// Otherwise its person is loaded and updated, and the change reminders start with this membership.
// Without that match, the person is matched: no person ends the row, and a newly added person gets
// a new membership directly.
void ImportSingleMemberCSV(const RowView& r) {
  if (findByReference(r, MEMBERS, MEM, MEM.UNIQUEREFKEY, MEM.GUID3RDPARTYKEY)) {
    if (rt::upper(r.clipped(pe::FILEACTION)) == "DELETE") {
      deleteMembership();
      return;
    }
    readPersonOf(MEM.PERSONID);
    memberPersonChangeReminders(r, topUpPerson(r, Variant::Member), true);
    topUpMember(r);
    return;
  }
  PersonMatch m = matchPerson(r);
  if (m == PersonMatch::None) return;
  if (m == PersonMatch::Added) {
    addMember(r);
    return;
  }
  if (r.clipped(pe::FILEACTION) != "Delete") memberPersonChangeReminders(r, topUpPerson(r, Variant::Member), false);
  matchMembership(r);
}

}  // namespace tq::sync_in
