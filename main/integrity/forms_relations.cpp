// The forms catalogue's relations: FORMS_TYPES and FORMS_CATEGORIES to the
// FOR:TYPE and FOR:CATEGORY of FORMS_STANDARD (cascade on rename, restrict on
// delete).
#include "main/integrity/forms_relations.h"

#include "dictionary/tables/settings/forms_categories.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_types.h"
#include "dictionary/tables/settings/forms_user.h"
#include "main/integrity/relations.h"

namespace tq {

namespace {

using integrity::Action;
using integrity::DeleteRoutine;
using integrity::LinkValue;
using integrity::UpdateRoutine;

// The old names come from the snapshot as text links, clipped of trailing blanks like the values
// readLink returns.
LinkValue oldTypeName() { return LinkValue{true, 0, formsSnapshot().oldTypeName.clip()}; }
LinkValue oldCategoryName() { return LinkValue{true, 0, formsSnapshot().oldCategoryName.clip()}; }

const auto formsStandardRef = TQ_REF(FORMS_STANDARD, "Forms_Standard");
const auto formsTypesRef = TQ_REF(FORMS_TYPES, "Forms_Types");
const auto formsCategoriesRef = TQ_REF(FORMS_CATEGORIES, "Forms_Categories");
const auto formsUserRef = TQ_REF(FORMS_USER, "Forms_User");

}  // namespace

FormsSnapshot& formsSnapshot() {
  // There is one snapshot per thread, made on first use and reused by every later call on that
  // thread. The RISnap routines fill it and the old-value functions read it.
  thread_local FormsSnapshot snapshot;
  return snapshot;
}

// This must run before the form's edit, since the type update compares FORTYP's current NAME
// against this copy.
void RISnap_Forms_Types() { formsSnapshot().oldTypeName = FORTYP.NAME; }
void RISnap_Forms_Categories() { formsSnapshot().oldCategoryName = FORCAT.NAME; }
// Standard and user forms have no update steps, so there is no old value to keep.
void RISnap_Forms_Standard() {}
void RISnap_Forms_User() {}

unsigned char RIUpdate_Forms_Types(unsigned char fromForm) {
  // Renaming a type rewrites the TYPE of each standard form that held the old name, walking
  // Forms_Standard's TYPEKEY.
  static const UpdateRoutine r{
      formsTypesRef, {formsStandardRef}, {{formsStandardRef, "TYPEKEY", "NAME", "TYPE", &oldTypeName}}};
  return integrity::runUpdate(r, fromForm);
}

unsigned char RIUpdate_Forms_Categories(unsigned char fromForm) {
  static const UpdateRoutine r{formsCategoriesRef,
                               {formsStandardRef},
                               {{formsStandardRef, "CATEGORYKEY", "NAME", "CATEGORY", &oldCategoryName}}};
  return integrity::runUpdate(r, fromForm);
}

unsigned char RIUpdate_Forms_Standard(unsigned char fromForm) {
  return integrity::runUpdate(UpdateRoutine{formsStandardRef, {}, {}}, fromForm);
}

unsigned char RIUpdate_Forms_User(unsigned char fromForm) {
  return integrity::runUpdate(UpdateRoutine{formsUserRef, {}, {}}, fromForm);
}

unsigned char RIDelete_Forms_Types() {
  // A type that a standard form still names is refused. A form holding the name in other letter
  // case, such as LETTER for Letter, does not block the delete.
  static const DeleteRoutine r{
      formsTypesRef, {formsStandardRef}, {{formsStandardRef, Action::Restrict, "TYPEKEY", "NAME", "TYPE"}}};
  return integrity::runDelete(r);
}

unsigned char RIDelete_Forms_Categories() {
  static const DeleteRoutine r{formsCategoriesRef,
                               {formsStandardRef},
                               {{formsStandardRef, Action::Restrict, "CATEGORYKEY", "NAME", "CATEGORY"}}};
  return integrity::runDelete(r);
}

// A deleted standard form leaves its favourites row: the catalogue's merge
// may bring the identifier back.
unsigned char RIDelete_Forms_Standard() { return integrity::runDelete(DeleteRoutine{formsStandardRef, {}, {}}); }
// User forms have no relations, so only the record is deleted, in its own transaction.
unsigned char RIDelete_Forms_User() { return integrity::runDelete(DeleteRoutine{formsUserRef, {}, {}}); }

}  // namespace tq
