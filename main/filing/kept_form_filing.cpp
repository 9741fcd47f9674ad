/*
 * Runs the shared filing steps for a kept form in a fixed order, calling back into the window to
 * read records, print and submit.
 */
#include "main/filing/kept_form_filing.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "main/filing/work_file.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::filing {

bool fileKeptForm(const KeptFormFiling& s) {
  s.readRecords();
  // A blank PIN skips the prompt; any answer but 1 counts as a refusal.
  if (!PRE.CHEF_PIN.clip().empty() && EnterEfilePIN(PRE.CHEF_PIN.view(), PRE.NAME.view()) != 1) {
    releaseWorkFile();
    return false;
  }
  GLO::AUTHCODE = PRE.CHEF_AUTHCODE.view();
  if (s.awaitAuthority) {
    s.printForAuthority();
    // The records are read again after printing, before the checks and the submission.
    s.readRecords();
  }
  if (s.checksXmlFiling && (PRE.EFILEMETHOD.clip() != "XM" || GLO::XMLEFILING == 0)) {
    releaseWorkFile();
    rt::message("The Presenter is set to eFile using XML but XML eFiling is disabled.||Nothing has been eFiled.",
                "eFiling Problem", rt::Icon::Exclamation);
    // Returns true although nothing is filed; false is kept for a refused PIN.
    return true;
  }
  s.submit();
  return true;
}

}  // namespace tq::filing
