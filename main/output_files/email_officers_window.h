#pragma once
// EmailDirectorsMembers: the window "Email Directors & Members" for the
// company in the thread's COMPANY buffer (its presenter in PRESENTERS, the
// as-at date in TEMPDATE): a list of recipients built from the officers,
// copied to the clipboard and handed to the e-mail program as a mailto link.
namespace tq::output_files {

enum EmailOfficersControls : int {
  EO_COMPANY_PROMPT = 1, EO_COMPANY, EO_STEP1, EO_STEP1_TEXT, EO_ADD_DIRECTORS, EO_ADD_SECRETARIES, EO_ADD_MEMBERS,
  EO_STEP2, EO_STEP2_TEXT, EO_RECIPIENTS_PROMPT, EO_RECIPIENTS, EO_STEP3, EO_STEP3_TEXT, EO_TOBCC, EO_TO, EO_BCC,
  EO_STEP4, EO_STEP4_TEXT, EO_STEP4_NOTE, EO_CREATE, EO_START_AGAIN, EO_CLOSE,
};

void EmailDirectorsMembers();

}  // namespace tq::output_files
