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

const auto certlog = TQ_REF(CERTLOG, "CertLog");
const auto company = TQ_REF(COMPANY, "Company");
const auto debentures = TQ_REF(DEBENTURES, "Debentures");
const auto directors = TQ_REF(DIRECTORS, "Directors");
const auto dirinterest = TQ_REF(DIRINTEREST, "DirInterest");
const auto divi_waivers = TQ_REF(DIVI_WAIVERS, "Divi_Waivers");
const auto dividends = TQ_REF(DIVIDENDS, "Dividends");
const auto document = TQ_REF(DOCUMENT, "Document");
const auto ef_log_trans = TQ_REF(EF_LOG_TRANS, "EF_Log_Trans");
const auto events = TQ_REF(EVENTS, "Events");
const auto filingaction = TQ_REF(FILINGACTION, "FilingAction");
const auto members = TQ_REF(MEMBERS, "Members");
const auto minutes = TQ_REF(MINUTES, "Minutes");
const auto mortgages = TQ_REF(MORTGAGES, "Mortgages");
const auto movements = TQ_REF(MOVEMENTS, "Movements");
const auto otherdirectorships = TQ_REF(OTHERDIRECTORSHIPS, "OtherDirectorships");
const auto registers = TQ_REF(REGISTERS, "Registers");
const auto sharetypes = TQ_REF(SHARETYPES, "ShareTypes");

const DeleteRoutine& directorsRoutine() {
  static const DeleteRoutine r{
      directors,
      {dirinterest, filingaction},
      {
          {dirinterest, Action::Cascade, "DIRECTORIDKEY", "DIRECTORID", "DIRECTORID"},
          {filingaction, Action::Cascade, "BYDIRECTORUNIQUEREF", "UNIQUEREF", "DIRECTORUNIQUEREF"},
      }};
  return r;
}

const DeleteRoutine& membersRoutine() {
  static const DeleteRoutine r{
      members,
      {certlog, dirinterest, divi_waivers, filingaction, movements},
      {
          {certlog, Action::Cascade, "MEMBERKEY", "MEMBER_COMPANYID", "MEMCOID"},
          {dirinterest, Action::Cascade, "MEMBERCOMPANYIDKEY", "MEMBER_COMPANYID", "MEMBER_COMPANYID"},
          {divi_waivers, Action::Cascade, "MEMBER_COIDKEY", "MEMBER_COMPANYID", "MEMBER_CO_ID"},
          {filingaction, Action::Cascade, "BYMEMBERUNIQUEREF", "UNIQUEREF", "MEMBERUNIQUEREF"},
          {movements, Action::Cascade, "MEMBERCOMPANYIDKEY", "MEMBER_COMPANYID", "MEMBE_COMPANYRID"},
      }};
  return r;
}

const DeleteRoutine& dividendsRoutine() {
  static const DeleteRoutine r{
      dividends, {divi_waivers}, {{divi_waivers, Action::Cascade, "DIVIIDKEY", "DIVIID", "DIVIID"}}};
  return r;
}

const DeleteRoutine& shareTypesRoutine() {
  static const DeleteRoutine r{
      sharetypes,
      {divi_waivers, dividends, movements},
      {
          {dividends, Action::Cascade, "SHARETYPEIDKEY", "SHARETYPEID", "SHARETYPEID", &dividendsRoutine()},
          {movements, Action::Cascade, "SHARETYPEKEY", "SHARETYPEID", "SHARETYPEID"},
      }};
  return r;
}

const DeleteRoutine& companyRoutine() {
  static const DeleteRoutine r{
      company,
      {certlog, debentures, dirinterest, directors, divi_waivers, dividends, events, filingaction, members, minutes,
       mortgages, movements, registers, sharetypes},
      {
          {debentures, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {directors, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID", &directorsRoutine()},
          {events, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {filingaction, Action::Cascade, "BYCOMPANYREGNO", "REGNO", "COMPANYREGNO"},
          {members, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID", &membersRoutine()},
          {minutes, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {mortgages, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {registers, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID"},
          {sharetypes, Action::Cascade, "COMPANYIDKEY", "COMPANYID", "COMPANYID", &shareTypesRoutine()},
      }};
  return r;
}

const DeleteRoutine& personRoutine() {
  static const DeleteRoutine r{
      TQ_REF(PERSON, "Person"),
      {directors, filingaction, members, otherdirectorships},
      {
          {directors, Action::Restrict, "PERSONIDKEY", "PERSONID", "PERSONID"},
          {filingaction, Action::Cascade, "BYPERSONUNIQUEREF", "UNIQUEREF", "PERSONUNIQUEREF"},
          {members, Action::Restrict, "PERSONIDKEY", "PERSONID", "PERSONID"},
          {otherdirectorships, Action::Cascade, "PERSONIDKEY", "PERSONID", "PERSONID"},
      }};
  return r;
}

// A table without delete relations: its record alone, in a transaction.
unsigned char deleteAlone(const integrity::TableRef& table) {
  return integrity::runDelete(DeleteRoutine{table, {}, {}});
}

}  // namespace

unsigned char RIDelete_Company() { return integrity::runDelete(companyRoutine()); }
unsigned char RIDelete_Person() { return integrity::runDelete(personRoutine()); }
unsigned char RIDelete_Members() { return integrity::runDelete(membersRoutine()); }
unsigned char RIDelete_Directors() { return integrity::runDelete(directorsRoutine()); }
unsigned char RIDelete_ShareTypes() { return integrity::runDelete(shareTypesRoutine()); }
unsigned char RIDelete_Dividends() { return integrity::runDelete(dividendsRoutine()); }

unsigned char RIDelete_EF_Log_Header() {
  static const DeleteRoutine r{
      TQ_REF(EF_LOG_HEADER, "EF_Log_Header"),
      {ef_log_trans},
      {{ef_log_trans, Action::Cascade, "BYEF_LOG_HEADERID", "EF_LOG_HEADERID", "EF_LOG_HEADERID"}}};
  return integrity::runDelete(r);
}

unsigned char RIDelete_Presenters() {
  static const DeleteRoutine r{
      TQ_REF(PRESENTERS, "Presenters"), {company}, {{company, Action::Restrict, "PRESENTERKEY", "ID", "PRESENTER_ID"}}};
  return integrity::runDelete(r);
}

unsigned char RIDelete_Doctype() {
  static const DeleteRoutine r{
      TQ_REF(DOCTYPE, "Doctype"), {document}, {{document, Action::Restrict, "DOCTYPEKEY", "NAME", "DOCUMENTTYPE"}}};
  return integrity::runDelete(r);
}

unsigned char RIDelete_Subscription() { return deleteAlone(TQ_REF(SUBSCRIPTION, "Subscription")); }
unsigned char RIDelete_Stdmin() { return deleteAlone(TQ_REF(STDMIN, "Stdmin")); }
unsigned char RIDelete_OtherDirectorships() { return deleteAlone(otherdirectorships); }
unsigned char RIDelete_Movements() { return deleteAlone(movements); }
unsigned char RIDelete_Mortgages() { return deleteAlone(mortgages); }
unsigned char RIDelete_Minutes() { return deleteAlone(minutes); }
unsigned char RIDelete_MinWiz() { return deleteAlone(TQ_REF(MINWIZ, "MinWiz")); }
unsigned char RIDelete_FilingAction() { return deleteAlone(filingaction); }
unsigned char RIDelete_Events() { return deleteAlone(events); }
unsigned char RIDelete_Document() { return deleteAlone(document); }
unsigned char RIDelete_Divi_Waivers() { return deleteAlone(divi_waivers); }
unsigned char RIDelete_DirInterest() { return deleteAlone(dirinterest); }
unsigned char RIDelete_Debentures() { return deleteAlone(debentures); }
unsigned char RIDelete_Currency() { return deleteAlone(TQ_REF(CURRENCY, "Currency")); }

}  // namespace tq
