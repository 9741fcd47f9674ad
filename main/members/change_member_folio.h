#pragma once
// ChangeMemberFolio: the window "Change Member Folio Number". Gives the member
// in the MEMBERS buffer a new folio, refusing a blank one ("Folio cannot be
// blank!") and one another member of company COID has ("Folio Already
// Exists!"), and adds a dated line about the change to the notes. Changes
// only the buffer: the member form saves it.
namespace tq {

void ChangeMemberFolio();

enum ChangeFolioControl : int { CF_OLD_PROMPT = 1, CF_OLD, CF_NEW_PROMPT, CF_NEW, CF_SAVE, CF_CANCEL };

}  // namespace tq
