// "Automatic Share Certificate Production": the certificate of one member's
// share movement, for the shares of that day only or as a replacement for the
// balance at that day. Started by the member form on a thread of its own with
// the movement's company, class, member and date in the hand-over globals.
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_rules.h"
#include "main/members/certificate_runs.h"
#include "main/members/certificate_window_parts.h"
#include "main/members/certificate_windows.h"
#include "runtime/core/picture.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// `type` is bound to the option group, so choosing a radio stores its value, 1 or 2, which
// printMovementCertificate then tests.
void declareMovementCertificateWindow(rt::ui::Window& w, int& type) {
  using namespace rt::ui;
  w.at({0, 0, 300, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  declareCertificateDate(w, 8, 8);
  w.add(Kind::Prompt, CC_PREFIX_PROMPT, "Certificate Prefix:", {8, 22, 70, 10});
  bind(w.add(Kind::Entry, CC_PREFIX, "", {82, 22, 50, 10}), SHCERTPREFIX)
      .tip("Enter optional text which will prefix each certificate number.");
  w.add(Kind::Prompt, CC_NUMBER_PROMPT, "Certificate Start No.", {8, 36, 70, 10});
  bind(w.add(Kind::Entry, CC_NUMBER, "", {82, 36, 50, 10}), SHCERTNO).tip("Enter the first certificate number.");
  bind(w.add(Kind::Check, CC_UNREGISTERED, "Include unregistered transfers", {8, 50, 140, 10}),
       GLO::INCLUDEUNREGISTEREDTX);
  w.add(Kind::Prompt, CC_PAID_PROMPT, "Paid per Share:", {8, 64, 70, 10});
  bind(w.add(Kind::Entry, CC_PAID, "", {82, 64, 50, 10}), CERT_PAID_PER_SHARE);
  // The pound signs are UTF-8 bytes. The literal is split so the "1" is not read as part of the
  // "\xA3" hex escape.
  w.add(Kind::String, CC_PAID_NOTE, "(include \xC2\xA3 sign etc. - eg. \xC2\xA3" "1 or 50p)", {136, 64, 150, 10});
  // The doubled ampersand is written so the caption shows a single one, as the Form 42 download
  // button's tip shows.
  w.add(Kind::Button, CC_FONTS, "Fonts && Borders", {8, 80, 60, 14});
  declareCertificateMargins(w, 8, 98);
  declareSignatories(w, 160, 80);
  bind(w.add(Kind::Option, MC_TYPE, "Type of Certificate", {8, 142, 148, 36}), type);
  w.add(Kind::Radio, MC_TYPE_NEW, "For New Shares on THIS DAY ONLY", {14, 152, 140, 10}).parent(MC_TYPE).value("1");
  w.add(Kind::Radio, MC_TYPE_REPLACEMENT, "Replacement (balance at xx/xx/xxxx)", {14, 164, 140, 10})
      .parent(MC_TYPE)
      .value("2");
  w.add(Kind::Button, MC_PRINT, "Print  Certificates", {8, 218, 70, 14});
  // Displays TEMPSTRING; its setter discards edits, so the control only shows text.
  w.add(Kind::String, MC_CLASS, "", {82, 220, 150, 10}).use([] { return TEMPSTRING.clip(); }, [](const std::string&) {});
  w.add(Kind::Button, MC_EXIT, "Exit", {244, 218, 50, 14}).flags(CF_CANCEL);
}

// Type 1 sets FROM_DATE to TO_DATE, so only that day's shares print. Type 2 sets FROM_DATE to 0,
// so the replacement covers the whole balance up to TO_DATE.
void printMovementCertificate(int type) {
  PRINTSINGLEMEMBER = 1;
  saveCertificateMargins();
  if (type == 1) {
    FROM_DATE = TO_DATE;
    Auto_Print_Share_Certs_transfers_incremental();
  } else {
    FROM_DATE = 0;
    Auto_Print_Share_Certs_transfers_replacement();
  }
  callProcedure(proc::PRINT_CERT_AUTO);
}

}  // namespace

void Auto_print_cert_transferandAllot_window() {
  rt::TableUse company(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = currentCompanyId();
  // If the company is not found, the buffer is cleared so the later reads of COM see blanks, not
  // another company.
  if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
  // The start number is proposed from COM.N3 and NEWSHARECERTNO before the window binds SHCERTNO.
  SHCERTNO = proposedCertificateNumber(COM.N3, NEWSHARECERTNO);
  // Starts on "new shares of this day", the radio whose value is "1".
  int type = 1;
  rt::ui::Window w("Automatic Share Certificate Production", "Auto_print_cert_transferandAllot_window");
  declareMovementCertificateWindow(w, type);
  w.open();
  // The radio captions are rewritten after opening to show the movement's day taken from TO_DATE.
  const std::string day = rt::format(int64_t(TO_DATE), "@d06b");
  w.setText(MC_TYPE_NEW, "For New Shares issued on " + day + " ONLY");
  w.setText(MC_TYPE_REPLACEMENT, "Replacement Certificate (balance at " + day + ")");
  w.display();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop; only accepted events act, and each is followed by a redisplay so
    // bound controls show any changed globals.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case CC_DATE_CALENDAR: CALPOP(CERT_DATE); break;
      case CC_FONTS: startProcedure(proc::Cert_Font, {}, {}, {}, 25000); break;
      case CC_SEAL: applySealRule(w); break;
      case MC_PRINT: printMovementCertificate(type); break;
      case MC_EXIT: w.close(); break;
    }
    w.display();
  }
}

namespace {
// Registers the window under its procedure name so it can be started on its own thread; the thread
// parameters are ignored.
ProcedureRegistration movementCertificateRegistration(proc::Auto_print_cert_transferandAllot_window,
                                                      [](const rt::ThreadParameters&) {
                                                        Auto_print_cert_transferandAllot_window();
                                                      });
}  // namespace

}  // namespace tq
