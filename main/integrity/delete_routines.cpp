// The delete relations of every table and its RIDelete_ routine. Steps run in
// the order given (the alphabetical order of the child tables' labels).
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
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
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "main/integrity/relations.h"
#include "main/integrity/ri_delete.h"

namespace tq {

namespace {

using integrity::Action;
using integrity::DeleteRoutine;

// Each ref pairs the function that yields the calling thread's table with the label its warnings
// name. A routine uses the same ref in its related list, which runDelete hands to RelatedTables
// and RoutineTransaction, and as a step's child, so every table a step walks is one the
// transaction covers.
const auto certlogRef = TQ_REF(CERTLOG, "CertLog");
const auto companyRef = TQ_REF(COMPANY, "Company");
const auto debenturesRef = TQ_REF(DEBENTURES, "Debentures");
const auto directorsRef = TQ_REF(DIRECTORS, "Directors");
const auto dirInterestRef = TQ_REF(DIRINTEREST, "DirInterest");
const auto diviWaiversRef = TQ_REF(DIVI_WAIVERS, "Divi_Waivers");
const auto dividendsRef = TQ_REF(DIVIDENDS, "Dividends");
const auto documentRef = TQ_REF(DOCUMENT, "Document");
const auto efLogTransRef = TQ_REF(EF_LOG_TRANS, "EF_Log_Trans");
const auto eventsRef = TQ_REF(EVENTS, "Events");
const auto filingActionRef = TQ_REF(FILINGACTION, "FilingAction");
const auto membersRef = TQ_REF(MEMBERS, "Members");
const auto minutesRef = TQ_REF(MINUTES, "Minutes");
const auto mortgagesRef = TQ_REF(MORTGAGES, "Mortgages");
const auto movementsRef = TQ_REF(MOVEMENTS, "Movements");
const auto otherDirectorshipsRef = TQ_REF(OTHERDIRECTORSHIPS, "OtherDirectorships");
const auto registersRef = TQ_REF(REGISTERS, "Registers");
const auto shareTypesRef = TQ_REF(SHARETYPES, "ShareTypes");

// A director's share interests and filing actions go with it. Step fields read as child, action,
// child key, parent field, child field. The filing-action step takes the director's UNIQUEREF and
// walks BYDIRECTORUNIQUEREF, whose first component must be DIRECTORUNIQUEREF or positionAtChildren
// throws.
const DeleteRoutine& directorsRoutine() {
  // A function-local static is built once, on the first call, and outlives every caller, so its
  // address can be stored as another step's nested routine.
  static const DeleteRoutine r{
      directorsRef,
      {dirInterestRef, filingActionRef},
      {
          {dirInterestRef, Action::Cascade, "DIRECTORIDKEY", "DIRECTORID", "DIRECTORID"},
          {filingActionRef, Action::Cascade, "BYDIRECTORUNIQUEREF", "UNIQUEREF", "DIRECTORUNIQUEREF"},
      }};
  return r;
}

// Five cascades from a member, each keyed by the member's MEMBER_COMPANYID except the filing
// actions, which follow UNIQUEREF. Nested under a company only these steps run; the related list
// counts only when RIDelete_Members runs the routine itself.
const DeleteRoutine& membersRoutine() {
  static const DeleteRoutine r{
      membersRef,
      {certlogRef, dirInterestRef, diviWaiversRef, filingActionRef, movementsRef},
      {
          {certlogRef, Action::Cascade, "MEMBERKEY", "MEMBER_COMPANYID", "MEMCOID"},
          {dirInterestRef, Action::Cascade, "MEMBERCOMPANYIDKEY", "MEMBER_COMPANYID", "MEMBER_COMPANYID"},
          {diviWaiversRef, Action::Cascade, "MEMBER_COIDKEY", "MEMBER_COMPANYID", "MEMBER_CO_ID"},
          {filingActionRef, Action::Cascade, "BYMEMBERUNIQUEREF", "UNIQUEREF", "MEMBERUNIQUEREF"},
          {movementsRef, Action::Cascade, "MEMBERCOMPANYIDKEY", "MEMBER_COMPANYID", "MEMBE_COMPANYRID"},
      }};
  return r;
}

// Waivers of the dividend go with it; nested under ShareTypes, this runs once for each dividend
// found, before that dividend is deleted.
const DeleteRoutine& dividendsRoutine() {
  static const DeleteRoutine r{
      dividendsRef, {diviWaiversRef}, {{diviWaiversRef, Action::Cascade, "DIVIIDKEY", "DIVIID", "DIVIID"}}};
  return r;
}

const DeleteRoutine& shareTypesRoutine() {
  // diviWaiversRef is listed though no step here names it: the nested dividends routine walks it,
  // and only the outermost routine's list is opened and taken into the transaction.
  static const DeleteRoutine r{
      shareTypesRef,
      {diviWaiversRef, dividendsRef, movementsRef},
      {
          {dividendsRef, Action::Cascade, "SHARETYPEIDKEY", "SHARETYPEID", "SHARETYPEID", &dividendsRoutine()},
          {movementsRef, Action::Cascade, "SHARETYPEKEY", "SHARETYPEID", "SHARETYPEID"},
      }};
  return r;
}

// Deleting a company goes three levels down: share types, then their dividends, then those
// dividends' waivers. A failure at any depth returns false up through runDeleteSteps, and
// runDelete rolls back what earlier steps removed. The related list therefore names all fourteen
// tables the nine steps and their nested routines walk.
const DeleteRoutine& companyRoutine() {
  static const DeleteRoutine r{
      companyRef,
      {certlogRef, debenturesRef, dirInterestRef, directorsRef, diviWaiversRef, dividendsRef, eventsRef,
       filingActionRef, membersRef, minutesRef, mortgagesRef, movementsRef, registersRef, shareTypesRef},
      {
          {debenturesRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {directorsRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID", &directorsRoutine()},
          {eventsRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {filingActionRef, Action::Cascade, "BYCOMPANYREGNO", "REGNO", "COMPANYREGNO"},
          {membersRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID", &membersRoutine()},
          {minutesRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {mortgagesRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {registersRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {shareTypesRef, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID", &shareTypesRoutine()},
      }};
  return r;
}

// A person who is still a director or a member is refused. The steps run in order: for a person
// with filing actions and a membership, the filing actions are deleted first, then the members
// step returns false and runDelete's rollback restores them.
const DeleteRoutine& personRoutine() {
  static const DeleteRoutine r{
      TQ_REF(PERSON, "Person"),
      {directorsRef, filingActionRef, membersRef, otherDirectorshipsRef},
      {
          {directorsRef, Action::Restrict, "PERSONIDKEY", "PERSONID", "PERSONID"},
          {filingActionRef, Action::Cascade, "BYPERSONUNIQUEREF", "UNIQUEREF", "PERSONUNIQUEREF"},
          {membersRef, Action::Restrict, "PERSONIDKEY", "PERSONID", "PERSONID"},
          {otherDirectorshipsRef, Action::Cascade, "PERSONIDKEY", "PERSONID", "PERSONID"},
      }};
  return r;
}

// A table without delete relations: its record alone, in a transaction.
unsigned char deleteAlone(const integrity::TableRef& table) {
  // The routine is a temporary built on each call with no related tables or steps, so runDelete
  // only rereads the record by its number, deletes it and commits, in a transaction over this
  // table alone.
  return integrity::runDelete(DeleteRoutine{table, {}, {}});
}

}  // namespace

// Each entry point acts on the record in its table's buffer. A routine run from here uses its own
// related list, so RIDelete_Directors takes DirInterest and FilingAction into its transaction,
// just as companyRoutine does for the same steps.
unsigned char RIDelete_Company() { return integrity::runDelete(companyRoutine()); }
unsigned char RIDelete_Person() { return integrity::runDelete(personRoutine()); }
unsigned char RIDelete_Members() { return integrity::runDelete(membersRoutine()); }
unsigned char RIDelete_Directors() { return integrity::runDelete(directorsRoutine()); }
unsigned char RIDelete_ShareTypes() { return integrity::runDelete(shareTypesRoutine()); }
unsigned char RIDelete_Dividends() { return integrity::runDelete(dividendsRoutine()); }

unsigned char RIDelete_EF_Log_Header() {
  static const DeleteRoutine r{
      TQ_REF(EF_LOG_HEADER, "EF_Log_Header"),
      {efLogTransRef},
      {{efLogTransRef, Action::Cascade, "BYEF_LOG_HEADERID", "EF_LOG_HEADERID", "EF_LOG_HEADERID"}}};
  return integrity::runDelete(r);
}

// A presenter whose ID is still held in any company's PRESENTER_ID is refused; that ID is the
// value walked along Company's PRESENTERKEY.
unsigned char RIDelete_Presenters() {
  static const DeleteRoutine r{TQ_REF(PRESENTERS, "Presenters"),
                               {companyRef},
                               {{companyRef, Action::Restrict, "PRESENTERKEY", "ID", "PRESENTER_ID"}}};
  return integrity::runDelete(r);
}

// This is a text link: the doctype's NAME against each document's DOCUMENTTYPE. A blank name makes
// the step return true without walking, so the doctype is deleted. A document holding the name in
// other letter case, such as invoice for Invoice, is passed over by nextChild and does not block
// the delete.
unsigned char RIDelete_Doctype() {
  static const DeleteRoutine r{TQ_REF(DOCTYPE, "Doctype"),
                               {documentRef},
                               {{documentRef, Action::Restrict, "DOCTYPEKEY", "NAME", "DOCUMENTTYPE"}}};
  return integrity::runDelete(r);
}

// These tables have no delete relations of their own, even where other routines cascade into them,
// as Members does into Movements.
unsigned char RIDelete_Subscription() { return deleteAlone(TQ_REF(SUBSCRIPTION, "Subscription")); }
unsigned char RIDelete_Stdmin() { return deleteAlone(TQ_REF(STDMIN, "Stdmin")); }
unsigned char RIDelete_OtherDirectorships() { return deleteAlone(otherDirectorshipsRef); }
unsigned char RIDelete_Movements() { return deleteAlone(movementsRef); }
unsigned char RIDelete_Mortgages() { return deleteAlone(mortgagesRef); }
unsigned char RIDelete_Minutes() { return deleteAlone(minutesRef); }
unsigned char RIDelete_MinWiz() { return deleteAlone(TQ_REF(MINWIZ, "MinWiz")); }
unsigned char RIDelete_FilingAction() { return deleteAlone(filingActionRef); }
unsigned char RIDelete_Events() { return deleteAlone(eventsRef); }
unsigned char RIDelete_Document() { return deleteAlone(documentRef); }
unsigned char RIDelete_Divi_Waivers() { return deleteAlone(diviWaiversRef); }
unsigned char RIDelete_DirInterest() { return deleteAlone(dirInterestRef); }
unsigned char RIDelete_Debentures() { return deleteAlone(debenturesRef); }
unsigned char RIDelete_Currency() { return deleteAlone(TQ_REF(CURRENCY, "Currency")); }

}  // namespace tq
