// "Print Share Certificate": a certificate typed in by hand for one member's
// holding. The values pass to the certificate report through the certificate
// globals; the window stays open with the next number proposed, so several
// certificates can follow one another.
#include <algorithm>
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/common/form_rights.h"
#include "main/common/standard_warning.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_rules.h"
#include "main/members/certificate_window_parts.h"
#include "main/members/certificate_windows.h"
#include "main/members/dividend_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// The rights key checked on entry, and the key whose access the set-access alert key edits.
constexpr const char* kPrintShareCertAccessKey = "WP Share Certificate";

// Binds a whole-number field: 0 shows as an empty entry and anything else in the @n16 picture.
// Text that still cannot be parsed once the picture is removed stores 0.
rt::ui::Control& bindWhole(rt::ui::Control& c, rt::Dec<13, 0>& var) {
  return c.use([&var] { return var.value().isZero() ? std::string() : figures(var.value(), "@n16"); },
               [&var](const std::string& v) {
                 auto d = rt::Decimal::parse(rt::deformat(v, "@n16"));
                 var = d ? *d : rt::Decimal();
               });
}

void declarePrintShareCertWindow(rt::ui::Window& w, const std::vector<std::string>& classes, std::string& classText) {
  using namespace rt::ui;
  w.at({0, 0, 300, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  // The set-access key comes back as an alert event, which the loop below handles.
  w.alertKey(rt::kSetAccessKey);
  declareCertificateDate(w, 8, 8);
  w.add(Kind::Prompt, CC_PREFIX_PROMPT, "Certificate Prefix:", {8, 22, 70, 10});
  bind(w.add(Kind::Entry, CC_PREFIX, "", {82, 22, 30, 10}), CERT_PREFIX, 4)
      .tip("Enter certificate number to be printed on the certificate");
  w.add(Kind::Prompt, CC_NUMBER_PROMPT, "Certificate No.", {118, 22, 56, 10});
  bind(w.add(Kind::Entry, CC_NUMBER, "", {176, 22, 50, 10}), CERT_SUFFIX)
      .tip("Enter certificate number to be printed on the certificate");
  w.add(Kind::Prompt, PC_SHARES_PROMPT, "No. Shares:", {8, 36, 70, 10});
  bind(w.add(Kind::Entry, PC_SHARES, "", {82, 36, 70, 10}), CERT_NO_SHARES).tip("Enter the number of shares");
  w.add(Kind::Prompt, PC_CLASS_PROMPT, "Share Type:", {8, 50, 70, 10});
  // The drop list edits classText directly; the choice is checked against the list only when it is
  // accepted.
  w.add(Kind::DropList, PC_CLASS, "", {82, 50, 150, 10})
      .choices(classes)
      .use(classText)
      .tip("Click on arrow on right and select share type");
  w.add(Kind::Prompt, PC_FROM_PROMPT, "Share No's From:", {8, 64, 70, 10});
  bindWhole(w.add(Kind::Entry, PC_FROM, "", {82, 64, 60, 10}), CERT_FROM_NO);
  w.add(Kind::Prompt, PC_TO_PROMPT, "To:", {148, 64, 16, 10});
  bindWhole(w.add(Kind::Entry, PC_TO, "", {166, 64, 60, 10}), CERT_TO_NO);
  w.add(Kind::Prompt, CC_PAID_PROMPT, "Paid per Share:", {8, 78, 70, 10});
  bind(w.add(Kind::Entry, CC_PAID, "", {82, 78, 50, 10}), CERT_PAID_PER_SHARE)
      .tip("Enter amount paid per share - INCLUDE \xC2\xA3 sign etc.");
  w.add(Kind::String, CC_PAID_NOTE, "(include \xC2\xA3 sign etc. - eg. \xC2\xA3" "1 or 50p)", {136, 78, 150, 10});
  w.add(Kind::Button, CC_FONTS, "Set Certificate Fonts", {8, 94, 80, 14});
  declareSignatories(w, 160, 94);
  declareCertificateMargins(w, 8, 114);
  w.add(Kind::Button, PC_PRINT, "Print", {188, 228, 50, 14}).tip("Print Certificate").flags(CF_DEFAULT);
  w.add(Kind::Button, PC_CANCEL, "Cancel", {242, 228, 50, 14}).tip("Cancel - Do Not Print").flags(CF_CANCEL);
}

}  // namespace

void PrintshareCert() {
  // Without the Access right (bit 1) the window never opens.
  if (!(askRights(kPrintShareCertAccessKey, "Access") & 1)) {
    showAccessRestricted(kPrintShareCertAccessKey);
    return;
  }
  rt::TableUse company(COMPANY), members(MEMBERS), shareTypes(SHARETYPES);
  // The current company is read into the COMPANY buffer, which is cleared when the company is
  // missing, so the number proposal then works from empty values.
  const int32_t companyId = currentCompanyId();
  COMPANY.clear();
  COM.COMPANYID = companyId;
  if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
  // Proposes a certificate number from COM.N3 and NEWSHARECERTNO; a new one is proposed after each
  // print.
  CERT_SUFFIX = proposedCertificateNumber(COM.N3, NEWSHARECERTNO);

  std::vector<std::string> classes;
  // The share type in the SHARETYPES buffer on entry becomes the first choice only if it is in
  // this company's list.
  const std::string current = SHA.DESCRIPTION.clip();
  SHARETYPES.clear();
  SHA.COMPANYID = companyId;
  // Reads the company's share types from the start of its range by the company key. Reading stops
  // at the end of the table or at the first record of another company; any other read error warns
  // and returns with no window.
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == rt::kNoError) {
    for (;;) {
      const int rc = SHARETYPES.next();
      if (rc == rt::kRecordNotAvailable || (rc == rt::kNoError && SHA.COMPANYID != companyId)) break;
      if (rc != rt::kNoError) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
        return;
      }
      classes.push_back(SHA.DESCRIPTION.clip());
    }
  }
  // Sorted so the drop list reads in alphabetical order.
  std::sort(classes.begin(), classes.end());
  // With no share types there is nothing to print, so the window never opens.
  if (classes.empty()) {
    rt::message("There are no share types set up for this company and therefore you cannot print share "
                "certificates.  If the company is a company limited by guarantee, you may print certificates of "
                "membership by selecting the relevent option from the Reports menu in the \"Combined Register\" tab.",
                "No Share Types Created", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  std::string classText = std::find(classes.begin(), classes.end(), current) != classes.end() ? current : "";

  rt::ui::Window w("Print Share Certificate", "PrintshareCert");
  declarePrintShareCertWindow(w, classes, classText);
  w.open();
  // The witness rule is applied once the window is open and again after each event, so the
  // controls follow the current values.
  applyWitnessRule(w);
  w.display();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The alert key opens the access editor for this window's rights key.
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey)
      rt::ds_SetAccess(kPrintShareCertAccessKey, "Access");
    if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case CC_DATE_CALENDAR: CALPOP(CERT_DATE); w.select(CC_DATE); break;
        case PC_CLASS:
          // A class that is not in the list keeps the focus on the drop list and does not reach
          // the certificate.
          if (std::find(classes.begin(), classes.end(), classText) != classes.end()) CERT_SHARE_DESCRIPTION = classText;
          else w.select(PC_CLASS);
          break;
        case CC_SEAL: applySealRule(w); break;
        case CC_FONTS: callProcedure(proc::Cert_Font); break;
        // Saves the margins, then builds the number as prefix, space and suffix; for example,
        // prefix A and suffix 12 give "A 12". The certificate report then runs and a new number is
        // proposed, so the window stays ready for the next certificate.
        case PC_PRINT:
          saveCertificateMargins();
          CERT_NO = CERT_PREFIX.clip() + " " + std::to_string(CERT_SUFFIX);
          callProcedure(proc::PRINT_CERTIFICATE);
          CERT_SUFFIX = proposedCertificateNumber(COM.N3, NEWSHARECERTNO);
          break;
        // Cancel closes the window, and the loop ends when accept returns no event.
        case PC_CANCEL: w.close(); break;
      }
    }
    applyWitnessRule(w);
    w.display();
  }
}

namespace {
ProcedureRegistration printShareCertRegistration(proc::PrintshareCert,
                                                 [](const rt::ThreadParameters&) { PrintshareCert(); });
}  // namespace

}  // namespace tq
