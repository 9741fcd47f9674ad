#pragma once
// The referential-integrity routines of the formation program's own files:
// instructions (ECORPATION) with their proposed officers (EFDIRECTORS) and the
// officers' other directorships (EFODIR), search orders (the same file read
// through ALIAS_ECORPATION), favourites (ES_FAVOURITES) and the firm account
// (BWA). Results as ri_delete.h and ri_update.h tell: a delete answers 0 done
// or 1 failed; an update answers 0 written, 1 failed, 2 changed by another
// station (the buffer then holds the stored record). Every failure has been
// shown and its transaction rolled back.
namespace tq {

// Keep the linking values of the record a form is about to edit: the
// instruction's company name, the proposed officer's identifier.
void RISaveKey_Ecorpation();
void RISaveKey_EFDirectors();

unsigned char RIDelete_Ecorpation();
unsigned char RIDelete_EFDirectors();
unsigned char RIDelete_Alias_Ecorpation();
unsigned char RIDelete_ES_Favourites();

unsigned char RIUpdate_Ecorpation(unsigned char fromForm = 1);
unsigned char RIUpdate_EFDirectors(unsigned char fromForm = 1);
unsigned char RIUpdate_Alias_Ecorpation(unsigned char fromForm = 1);
unsigned char RIUpdate_ES_Favourites(unsigned char fromForm = 1);
unsigned char RIUpdate_BWA(unsigned char fromForm = 1);

}  // namespace tq
