// The relations of the formation program's files, run by the one delete and
// one update engine of relations.h.
#include "main/integrity/ecorp_relations.h"

#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "main/integrity/relations.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

using integrity::Action;
using integrity::DeleteRoutine;
using integrity::LinkValue;
using integrity::UpdateRoutine;

// The linking values a form kept before its user edited the record.
thread_local rt::Text<200> savedCompanyName;
// The RISaveKey routines fill these for each thread, and the update steps read them back as the
// old values. Until the first save the identifier is 0.
thread_local int32_t savedDirectorId = 0;

// Trailing blanks are clipped, so the old name compares equal to what readLink gives for a child's
// field of another width. The number is unused for a text link.
LinkValue oldEcorpCompanyName() { return LinkValue{true, 0, rt::clip(savedCompanyName.view())}; }
LinkValue oldDirectorId() { return LinkValue{false, savedDirectorId, {}}; }

const auto ecorpation = TQ_REF(ECORPATION, "Ecorpation");
const auto efdirectors = TQ_REF(EFDIRECTORS, "EFDirectors");
const auto efodir = TQ_REF(EFODIR, "EFODir");

// RIDelete_EFDirectors uses this directly and RIDelete_Ecorpation nested, so each officer's other
// directorships go before the officer.
const DeleteRoutine& officerRoutine() {
  static const DeleteRoutine r{efdirectors, {efodir},
                               {{efodir, Action::Cascade, "IDKEY", "DIRECTORID", "DIRECTORID"}}};
  return r;
}

}  // namespace

void RISaveKey_Ecorpation() { savedCompanyName = EFO.COMPANYNAME; }
void RISaveKey_EFDirectors() { savedDirectorId = EFD.DIRECTORID; }

unsigned char RIDelete_Ecorpation() {
  // efodir is listed because the nested officer routine walks it, and only this outer list is
  // taken into the transaction.
  static const DeleteRoutine r{
      ecorpation,
      {efdirectors, efodir},
      {{efdirectors, Action::Cascade, "CONAMEKEY", "COMPANYNAME", "COMPANYNAME", &officerRoutine()}}};
  return integrity::runDelete(r);
}

unsigned char RIDelete_EFDirectors() { return integrity::runDelete(officerRoutine()); }

unsigned char RIDelete_Alias_Ecorpation() {
  static const DeleteRoutine r{TQ_REF(ALIAS_ECORPATION, "ALIAS_Ecorpation"), {}, {}};
  return integrity::runDelete(r);
}

unsigned char RIDelete_ES_Favourites() {
  static const DeleteRoutine r{TQ_REF(ES_FAVOURITES, "es_favourites"), {}, {}};
  return integrity::runDelete(r);
}

unsigned char RIUpdate_Ecorpation(unsigned char fromForm) {
  static const UpdateRoutine r{
      ecorpation,
      {efdirectors, efodir},
      {{efdirectors, "CONAMEKEY", "COMPANYNAME", "COMPANYNAME", &oldEcorpCompanyName}}};
  unsigned char result = integrity::runUpdate(r, fromForm);
  // The saved name moves to the one now stored only after a successful update, so a later save
  // from the same form compares against it. On any other result the old name stays.
  if (result == 0) savedCompanyName = EFO.COMPANYNAME;
  return result;
}

unsigned char RIUpdate_EFDirectors(unsigned char fromForm) {
  static const UpdateRoutine r{efdirectors, {efodir}, {{efodir, "IDKEY", "DIRECTORID", "DIRECTORID", &oldDirectorId}}};
  unsigned char result = integrity::runUpdate(r, fromForm);
  if (result == 0) savedDirectorId = EFD.DIRECTORID;
  return result;
}

// With no children or steps, only the table itself is passed to runUpdate.
unsigned char RIUpdate_Alias_Ecorpation(unsigned char fromForm) {
  return integrity::runUpdate(UpdateRoutine{TQ_REF(ALIAS_ECORPATION, "ALIAS_Ecorpation"), {}, {}}, fromForm);
}

unsigned char RIUpdate_ES_Favourites(unsigned char fromForm) {
  return integrity::runUpdate(UpdateRoutine{TQ_REF(ES_FAVOURITES, "es_favourites"), {}, {}}, fromForm);
}

unsigned char RIUpdate_BWA(unsigned char fromForm) {
  return integrity::runUpdate(UpdateRoutine{TQ_REF(BWA, "BWA"), {}, {}}, fromForm);
}

}  // namespace tq
