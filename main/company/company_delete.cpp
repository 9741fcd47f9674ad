// The company form's delete path: confirmation, the scanned documents, the
// other-directorships offer, the change lines and the delete with its cascade.
#include <cstdio>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/document.h"
#include "functions/events/WRITEOZLX.h"
#include "main/company/company_form.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/common/standard_warning.h"
#include "main/sync_out/company_sync_out.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

// f.response is set to 2 first and becomes 1 only when RIDelete_Company returns 0, so a caller
// sees 1 only after a real delete. A declined confirmation, or a declined retry, leaves it at 2.
void deleteCompany(CompanyForm& f) {
  f.response = 2;
  if (rt::message("WARNING!  Deleting this Company will permanently delete the company's details including all "
                  "members, directors, scanned documents, etc.  Do you wish to delete this company?",
                  "WARNING! - About to Delete Company", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return;
  // The scanned documents go first.
  const COMPANY_RECORD company = COM;
  std::string folder = rt::joinPath(rt::currentFolder(), "pdfscans");
  // Each pass seeks the name key again from the start and takes the first document still filed
  // under the company. The loop stops when no document is left, when the name no longer matches
  // (case ignored), or when a delete fails. Without that last stop it would find the same record
  // forever.
  for (;;) {
    DOCUMENT.clear();
    DOC.CONAME = company.NAME;
    if (DOCUMENT.setAt(DOC.CONAMEKEY) != 0 || DOCUMENT.next() != 0 || !rt::equalNoCase(DOC.CONAME.clip(), company.NAME.clip()))
      break;
    char file[32];
    // The scan's file name is the document number padded with zeros to eight digits: a number read
    // back as 42 gives 00000042.pdf.
    std::snprintf(file, sizeof file, "%08lld.pdf", std::atoll(rt::format(rt::Decimal(DOC.DOCUMENTNUMBER), "@n13").c_str()));
    std::error_code ec;
    // Passing an error_code means a missing or locked scan file throws nothing. The document
    // record below is deleted either way.
    std::filesystem::remove(rt::joinPath(folder, file), ec);
    if (DOCUMENT.deleteRecord() != 0) break;
  }
  if (rt::message("Do you want all people who were Directors of " + company.NAME.clip() + " to have " +
                      company.NAME.clip() + " added to their list of ''External'' Other Directorships?",
                  "Other Directorships", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    callProcedure(proc::ValidateOtherDirectorships, "3");
  // COM is put back from the copy taken after the confirmation. The sync, log and snapshot calls
  // then read the confirmed company, whatever the documents loop or the procedure left in the
  // buffer.
  COM = company;
  f.oldName = COM.NAME.clip();
  f.oldLongName = rt::clip(COM.CORRESPADDRESS.view());
  // The sync-out runs only when it is on globally and the company has not opted out. It is given
  // the names kept just above.
  if (GLO::ENABLESYNCOUT && !COM.NOSYNCOUT) CompanySyncOut(f.oldLongName, f.oldName, SyncAction(3));
  WRITEOZLX("1", COM.TQ_GUID.clip());
  RISnap_Company();
  for (;;) {
    f.response = 2;
    COM.COMPANYID = company.COMPANYID;
    // Each attempt reads the company again by its id. If that read fails, the copy is used, so
    // RIDelete_Company always sees this company's fields.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COM = company;
    unsigned char rc;
    {
      // The wait cursor's scope ends before any retry prompt appears.
      rt::ui::WaitCursor wait(f.window);
      rc = RIDelete_Company();
    }
    if (rc == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

}  // namespace tq::coform
