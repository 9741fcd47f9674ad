#pragma once
// The integrity routines of the forms catalogue: the types and categories
// that the standard forms name by their text. A renamed type or category is
// carried to every standard form that carried the old name, in the
// transaction that writes it; one that a standard form still carries cannot
// be deleted. The standard and user-defined forms have no dependants. Results
// as in ri_update.h and ri_delete.h.
#include "runtime/core/text_value.h"

namespace tq {

// The names a catalogue form read when it opened, one record per thread.
struct FormsSnapshot {
  rt::Text<100> oldTypeName;      // FORTYP:NAME
  rt::Text<100> oldCategoryName;  // FORCAT:NAME
};

FormsSnapshot& formsSnapshot();

void RISnap_Forms_Types();
void RISnap_Forms_Categories();
void RISnap_Forms_Standard();
void RISnap_Forms_User();

unsigned char RIUpdate_Forms_Types(unsigned char fromForm = 1);
unsigned char RIUpdate_Forms_Categories(unsigned char fromForm = 1);
unsigned char RIUpdate_Forms_Standard(unsigned char fromForm = 1);
unsigned char RIUpdate_Forms_User(unsigned char fromForm = 1);

unsigned char RIDelete_Forms_Types();
unsigned char RIDelete_Forms_Categories();
unsigned char RIDelete_Forms_Standard();
unsigned char RIDelete_Forms_User();

}  // namespace tq
