#pragma once
// ChangeMemberFolio: the window "Change Member Folio Number". Gives the member
// in the MEMBERS buffer a new folio, refusing a blank one ("Folio cannot be
// blank!") and one another member of company COID has ("Folio Already
// Exists!"), and adds a dated line about the change to the notes. Changes
// only the buffer: the member form saves it.
namespace tq {

void ChangeMemberFolio();

enum ChangeFolioControl : int { CMF_OLD_PROMPT = 1, CMF_OLD, CMF_NEW_PROMPT, CMF_NEW, CMF_SAVE, CMF_CANCEL };

}  // namespace tq
