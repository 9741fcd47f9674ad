// The update relations of every table and its RIUpdate_ routine. Every
// relation cascades; none restricts a change.
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/stdmin.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "main/integrity/relations.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"

namespace tq {

namespace {

using integrity::LinkValue;
using integrity::UpdateRoutine;

// The flag true marks a text link and leaves the number slot at 0; the text is passed through
// rt::clip first.
LinkValue textLink(std::string_view s) { return LinkValue{true, 0, rt::clip(s)}; }
// These getters read the snapshot when the step runs, so the table's RISnap_ routine must have run
// on the same thread before the save.
LinkValue oldCompanyName() { return textLink(riSnapshot().oldCompanyName.view()); }
LinkValue oldRegNo() { return textLink(riSnapshot().oldRegNo.view()); }
// A numeric link carries the identifier in the number slot and no text.
LinkValue oldDiviId() { return LinkValue{false, riSnapshot().oldDiviId, {}}; }
LinkValue oldDoctypeName() { return textLink(riSnapshot().oldDoctypeName.view()); }
LinkValue oldMemberCompanyId() { return textLink(riSnapshot().oldMemberCompanyId.view()); }

// Each of these references serves both as a child in a parent's cascade and as the table of its
// own update routine, so both uses share one label.
const auto documentChild = TQ_REF(DOCUMENT, "Document");
const auto filingActionChild = TQ_REF(FILINGACTION, "FilingAction");
const auto certlogChild = TQ_REF(CERTLOG, "CertLog");
const auto diviWaiversChild = TQ_REF(DIVI_WAIVERS, "Divi_Waivers");

// A table without update relations: one write in a transaction over it alone.
unsigned char updateAlone(const integrity::TableRef& table, unsigned char fromForm) {
  // The routine is built on every call with no children and no steps. runUpdate therefore opens a
  // transaction over this table alone and writes the record in it.
  return integrity::runUpdate(UpdateRoutine{table, {}, {}}, fromForm);
}

}  // namespace

unsigned char RIUpdate_Company(unsigned char fromForm, const integrity::SaveAlong* along) {
  // The routine is built once, on the first call. Each step names the child, the child key
  // positioned on, the parent field, the child field and the old-value getter. For example,
  // renaming "Acme" to "Acme Ltd" positions Document on CONAMEKEY at "Acme". Rows holding exactly
  // "Acme" become "Acme Ltd", rows differing only in case are skipped, and the scan stops at the
  // first row that differs ignoring case. The FilingAction step runs only after the Document step
  // succeeds.
  static const UpdateRoutine r{TQ_REF(COMPANY, "Company"),
                               {documentChild, filingActionChild},
                               {
                                   {documentChild, "CONAMEKEY", "NAME", "CONAME", &oldCompanyName},
                                   {filingActionChild, "BYCOMPANYREGNO", "REGNO", "COMPANYREGNO", &oldRegNo},
                               }};
  // The tables in `along` join this transaction. Its write runs after both cascades and before the
  // company record, so a failure there leaves the company unwritten.
  return integrity::runUpdate(r, fromForm, along);
}

unsigned char RIUpdate_Members(unsigned char fromForm) {
  static const UpdateRoutine r{TQ_REF(MEMBERS, "Members"),
                               {certlogChild},
                               {{certlogChild, "MEMBERKEY", "MEMBER_COMPANYID", "MEMCOID", &oldMemberCompanyId}}};
  return integrity::runUpdate(r, fromForm);
}

unsigned char RIUpdate_Dividends(unsigned char fromForm) {
  static const UpdateRoutine r{TQ_REF(DIVIDENDS, "Dividends"),
                               {diviWaiversChild},
                               {{diviWaiversChild, "DIVIIDKEY", "DIVIID", "DIVIID", &oldDiviId}}};
  return integrity::runUpdate(r, fromForm);
}

unsigned char RIUpdate_Doctype(unsigned char fromForm) {
  static const UpdateRoutine r{TQ_REF(DOCTYPE, "Doctype"),
                               {documentChild},
                               {{documentChild, "DOCTYPEKEY", "NAME", "DOCUMENTTYPE", &oldDoctypeName}}};
  return integrity::runUpdate(r, fromForm);
}

unsigned char RIUpdate_ShareTypeAllotments(unsigned char fromForm) {
  // Passing false for the transaction flag makes runUpdate call writeRecord directly, with no
  // related tables opened and no transaction. The results 0, 1 and 2 keep their meanings.
  static const UpdateRoutine r{TQ_REF(SHARETYPEALLOTMENTS, "ShareTypeAllotments"), {}, {}, false};
  return integrity::runUpdate(r, fromForm);
}

unsigned char RIUpdate_Subscription(unsigned char f) { return updateAlone(TQ_REF(SUBSCRIPTION, "Subscription"), f); }
unsigned char RIUpdate_Stdmin(unsigned char f) { return updateAlone(TQ_REF(STDMIN, "Stdmin"), f); }
unsigned char RIUpdate_ShareTypes(unsigned char f) { return updateAlone(TQ_REF(SHARETYPES, "ShareTypes"), f); }
unsigned char RIUpdate_Presenters(unsigned char f) { return updateAlone(TQ_REF(PRESENTERS, "Presenters"), f); }
unsigned char RIUpdate_Person(unsigned char f) { return updateAlone(TQ_REF(PERSON, "Person"), f); }
unsigned char RIUpdate_OtherDirectorships(unsigned char f) {
  return updateAlone(TQ_REF(OTHERDIRECTORSHIPS, "OtherDirectorships"), f);
}
unsigned char RIUpdate_Movements(unsigned char f) { return updateAlone(TQ_REF(MOVEMENTS, "Movements"), f); }
unsigned char RIUpdate_Mortgages(unsigned char f) { return updateAlone(TQ_REF(MORTGAGES, "Mortgages"), f); }
unsigned char RIUpdate_Minutes(unsigned char f) { return updateAlone(TQ_REF(MINUTES, "Minutes"), f); }
unsigned char RIUpdate_MinWiz(unsigned char f) { return updateAlone(TQ_REF(MINWIZ, "MinWiz"), f); }
// FilingAction, Document, Divi_Waivers and CertLog reuse their child references, so their routines
// and the parent cascades address the same table instance.
unsigned char RIUpdate_FilingAction(unsigned char f) { return updateAlone(filingActionChild, f); }
unsigned char RIUpdate_Events(unsigned char f) { return updateAlone(TQ_REF(EVENTS, "Events"), f); }
unsigned char RIUpdate_EF_Log_Trans(unsigned char f) { return updateAlone(TQ_REF(EF_LOG_TRANS, "EF_Log_Trans"), f); }
unsigned char RIUpdate_EF_Log_Header(unsigned char f) {
  return updateAlone(TQ_REF(EF_LOG_HEADER, "EF_Log_Header"), f);
}
unsigned char RIUpdate_Document(unsigned char f) { return updateAlone(documentChild, f); }
unsigned char RIUpdate_Divi_Waivers(unsigned char f) { return updateAlone(diviWaiversChild, f); }
unsigned char RIUpdate_Directors(unsigned char f) { return updateAlone(TQ_REF(DIRECTORS, "Directors"), f); }
unsigned char RIUpdate_DirInterest(unsigned char f) { return updateAlone(TQ_REF(DIRINTEREST, "DirInterest"), f); }
unsigned char RIUpdate_Debentures(unsigned char f) { return updateAlone(TQ_REF(DEBENTURES, "Debentures"), f); }
unsigned char RIUpdate_Currency(unsigned char f) { return updateAlone(TQ_REF(CURRENCY, "Currency"), f); }
unsigned char RIUpdate_CertLog(unsigned char f) { return updateAlone(certlogChild, f); }

}  // namespace tq
