// "Automatic Share Certificates/Certificates of Membership": a company's
// certificates in one run. A company with share capital gets one share
// certificate per member for the shares of one class acquired in a period; a
// company without gets a certificate of membership per member who joined.
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/sharetypes.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/common/form_rights.h"
#include "main/common/standard_warning.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_mailmerge.h"
#include "main/members/certificate_rules.h"
#include "main/members/certificate_runs.h"
#include "main/members/certificate_window_parts.h"
#include "main/members/certificate_windows.h"
#include "runtime/core/date.h"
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

// One key serves the rights check on entry and the access setting made on the set-access alert
// key.
constexpr const char* kAutoCertificatesAccessKey = "Auto Share Certificates";

// One share class of the current company, as shown in the lists, with the identifier stored into
// SHID when it is chosen.
struct AutoCertClassEntry {
  std::string description;
  int32_t id = 0;
};

// `chosen` is bound to the drop list and `comboText` to the combo, so both hold a description
// rather than an id. `notice` feeds AC_NOTICE, and `membership` is set by applyLayout.
struct AutoCertificates {
  rt::ui::Window w{"Automatic Share Certificates/Certificates of Membership", "AutoShareCertScreen"};
  std::vector<AutoCertClassEntry> classes;
  std::string chosen, comboText, notice;
  bool membership = false;

  bool readClasses(int32_t company);
  void declare();
  void applyLayout(const std::string& companyType);
  void classChosen(const std::string& description);
  bool criteriaMissing();
  void produceShares(bool mailmerge);
  void produceMembership(bool mailmerge);
  bool handle(const rt::Event& e);
};

// Reads forward from this company's first class on COMPANYIDKEY and stops at the first row of
// another company or the end of the file. It returns false only on a read error.
bool AutoCertificates::readClasses(int32_t company) {
  SHARETYPES.clear();
  SHA.COMPANYID = company;
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) != rt::kNoError) return true;
  for (;;) {
    const int rc = SHARETYPES.next();
    if (rc == rt::kRecordNotAvailable || (rc == rt::kNoError && SHA.COMPANYID != company)) return true;
    if (rc != rt::kNoError) return false;
    classes.push_back({SHA.DESCRIPTION.clip(), SHA.SHARETYPEID});
    // The class already in SHID is preselected, and only the first row matching it sets `chosen`.
    if (SHA.SHARETYPEID == SHID && chosen.empty()) chosen = SHA.DESCRIPTION.clip();
  }
}

// The class lists copy `classes`, so readClasses must run first. The share buttons and the
// membership buttons share one position; applyLayout hides whichever set does not apply.
void AutoCertificates::declare() {
  using namespace rt::ui;
  w.at({0, 0, 330, 270}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.alertKey(rt::kSetAccessKey);
  w.add(Kind::Sheet, AC_SHEET, "", {4, 4, 322, 240});
  w.add(Kind::Tab, AC_TAB, "Tab 1").parent(AC_SHEET);
  std::vector<std::string> names;
  for (const auto& c : classes) names.push_back(c.description);
  w.add(Kind::Prompt, AC_CLASS_PROMPT, "Share Type:", {10, 22, 50, 10}).parent(AC_TAB);
  w.add(Kind::DropList, AC_CLASS_LIST, "", {62, 22, 140, 10}).choices(names).use(chosen).parent(AC_TAB);
  w.add(Kind::Combo, AC_CLASS_COMBO, "", {206, 22, 110, 10})
      .choices(names)
      .use(comboText)
      .tip("Click on arrow and select share type")
      .parent(AC_TAB);
  declareCertificateDate(w, 10, 38, AC_TAB);
  w.add(Kind::Prompt, CC_PREFIX_PROMPT, "Certificate Prefix:", {10, 52, 70, 10}).parent(AC_TAB);
  bind(w.add(Kind::Entry, CC_PREFIX, "", {84, 52, 50, 10}).parent(AC_TAB), SHCERTPREFIX)
      .tip("Enter optional text which will prefix each certificate number.");
  w.add(Kind::Prompt, CC_NUMBER_PROMPT, "Certificate Start No.", {10, 66, 70, 10}).parent(AC_TAB);
  bind(w.add(Kind::Entry, CC_NUMBER, "", {84, 66, 50, 10}).parent(AC_TAB), SHCERTNO)
      .tip("Enter the first certificate number.");
  w.add(Kind::Prompt, CC_PAID_PROMPT, "Paid per Share", {10, 80, 70, 10}).parent(AC_TAB);
  bind(w.add(Kind::Entry, CC_PAID, "", {84, 80, 50, 10}).parent(AC_TAB), CERT_PAID_PER_SHARE);
  // The literal is split because a hex escape absorbs every following hex digit; without the split
  // the "1" would become part of the escape.
  w.add(Kind::String, CC_PAID_NOTE, "(include \xC2\xA3 sign etc. - eg. \xC2\xA3" "1 or 50p)", {138, 80, 130, 10})
      .parent(AC_TAB);
  w.add(Kind::String, AC_FOLIO_NOTE, "Certificates will be numbered according to member folio number", {10, 94, 300, 10})
      .parent(AC_TAB);
  declareCertificateMargins(w, 10, 106, AC_TAB);
  w.add(Kind::String, AC_NOTICE, "", {136, 106, 180, 20}).use(notice).parent(AC_TAB);
  declareSignatories(w, 180, 128, AC_TAB);
  w.add(Kind::Group, AC_PERIOD_GROUP, "Include share movements for period", {10, 150, 160, 40}).parent(AC_TAB);
  w.add(Kind::Prompt, AC_FROM_PROMPT, "From:", {16, 162, 24, 10}).parent(AC_TAB);
  bindPicture(w.add(Kind::Entry, AC_FROM, "", {42, 162, 50, 10}).parent(AC_TAB), FROM_DATE, "@d06b")
      .tip("Enter the start date of share movements to include in certificate.");
  w.add(Kind::Button, AC_FROM_CALENDAR, "...", {94, 162, 12, 10}).parent(AC_TAB);
  w.add(Kind::Prompt, AC_TO_PROMPT, "To:", {16, 176, 24, 10}).parent(AC_TAB);
  bindPicture(w.add(Kind::Entry, AC_TO, "", {42, 176, 50, 10}).parent(AC_TAB), TO_DATE, "@d06b")
      .tip("Enter the end date of share movements to include in certificate.");
  w.add(Kind::Button, AC_TO_CALENDAR, "...", {94, 176, 12, 10}).parent(AC_TAB);
  bind(w.add(Kind::Check, CC_UNREGISTERED, "Include unregistered transfers", {10, 196, 160, 10}).parent(AC_TAB),
       GLO::INCLUDEUNREGISTEREDTX)
      .tip("Tick this box to include any transfers that are marked as \"unregistered\"");
  w.add(Kind::Button, CC_FONTS, "Fonts && Borders", {4, 250, 60, 14});
  w.add(Kind::Button, AC_PRODUCE_MEMBERSHIP, "Produce Cert.of Membership", {68, 250, 90, 14})
      .tip("Print Certificates of Membership (for a Guarantee Company)");
  w.add(Kind::Button, AC_PRODUCE, "Produce Certificates", {68, 250, 70, 14});
  w.add(Kind::Button, AC_MAILMERGE_MEMBERSHIP, "Mailmerge Cert. of Membership", {162, 250, 100, 14});
  w.add(Kind::Button, AC_MAILMERGE, "Mailmerge Certificates", {142, 250, 80, 14});
  w.add(Kind::Button, AC_EXIT, "Exit", {276, 250, 50, 14}).flags(CF_CANCEL);
}

// For a company with share capital, only the membership controls are hidden and the function
// returns. Otherwise the share controls are hidden, the class and number fields are disabled, and
// SHCERTNO is zeroed. The period becomes a single "After" date, and the notice names the company
// type.
void AutoCertificates::applyLayout(const std::string& companyType) {
  membership = hasNoShareCapital(companyType);
  for (int id : {AC_PRODUCE_MEMBERSHIP, AC_MAILMERGE_MEMBERSHIP, AC_FOLIO_NOTE, AC_NOTICE}) w.hide(id, !membership);
  // The casts give the braced list one element type, since the ids come from both the AC_ and the
  // CC_ sets.
  for (int id : {int(AC_PRODUCE), int(AC_MAILMERGE), int(CC_PAID_PROMPT), int(CC_PAID), int(CC_PAID_NOTE)}) w.hide(id, membership);
  if (!membership) return;
  SHCERTNO = 0;
  for (int id : {int(AC_CLASS_PROMPT), int(AC_CLASS_LIST), int(AC_CLASS_COMBO), int(CC_NUMBER_PROMPT), int(CC_NUMBER)}) w.disable(id);
  w.setText(AC_PERIOD_GROUP, "Include members who joined:");
  w.setText(AC_FROM_PROMPT, "After");
  for (int id : {AC_TO_PROMPT, AC_TO, AC_TO_CALENDAR}) w.hide(id);
  notice = "This is a " + companyType;
}

// A class chosen: its identifier, and its denomination as the amount paid.
void AutoCertificates::classChosen(const std::string& description) {
  // An unknown description changes nothing. With duplicate descriptions every match overwrites
  // SHID, so the last one wins.
  bool found = false;
  for (const auto& c : classes)
    if (c.description == description) SHID = c.id, found = true;
  if (!found) return;
  chosen = comboText = description;
  SHARETYPES.clear();
  SHA.SHARETYPEID = SHID;
  // When the class cannot be read, the buffer is cleared, so the paid amount becomes the clipped
  // denomination of an empty record.
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != rt::kNoError) SHARETYPES.clear();
  // The denomination is clipped and cut to 10 characters before it becomes the paid-per-share
  // text.
  CERT_PAID_PER_SHARE = rt::cut(SHA.DENOMINATION.clip(), 10);
  w.display();
}

bool AutoCertificates::criteriaMissing() {
  // Runs only on the share path. The membership path never checks criteria, so the SHCERTNO zeroed
  // by applyLayout does not block it.
  if (SHID != 0 && SHCERTNO != 0 && TO_DATE != 0 && !chosen.empty()) return false;
  rt::message("You must first enter Share Type, Date Range etc.", "Selection Criteria", rt::Icon::Exclamation,
              rt::BUTTON_OK);
  return true;
}

void AutoCertificates::produceShares(bool mailmerge) {
  if (criteriaMissing()) return;
  // Margins are saved only for printing, and before the run, so the print uses the current values.
  if (!mailmerge) saveCertificateMargins();
  Auto_Print_Share_Certs();
  // A mailmerge keeps the window open for another run; printing closes it.
  if (mailmerge) {
    ShareCertsMailmergeExport();
    w.display();
    return;
  }
  callProcedure(proc::PRINT_CERT_AUTO);
  w.close();
}

void AutoCertificates::produceMembership(bool mailmerge) {
  // With the To controls hidden, the certificate date closes the period shown, and FROM_DATE opens
  // it.
  rt::message("Certificates of Membership will be printed for all members who joined between " +
                  rt::format(int64_t(FROM_DATE), "@d06b") + " and " + rt::format(int64_t(CERT_DATE), "@d06b") +
                  ".||The certificate numbers will be the same as each members folio reference",
              "Certificates of Membership.", rt::Icon::Information, rt::BUTTON_OK);
  Extract_Guarantee_certs();
  if (mailmerge) MembershipCertsMailmergeExport();
  else callProcedure(proc::PRINT_CERT_AUTO);
  w.display();
}

bool AutoCertificates::handle(const rt::Event& e) {
  // A set-access alert stores this screen's access setting and needs no further handling.
  if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
    rt::ds_SetAccess(kAutoCertificatesAccessKey, "Access");
    return true;
  }
  if (e.code != rt::EVENT_ACCEPTED) return false;
  switch (e.control) {
    case AC_CLASS_LIST: classChosen(chosen); break;
    case AC_CLASS_COMBO: classChosen(comboText); break;
    case AC_FROM:
      // A From date other than the 1900 default also becomes the To date, giving a one-day period
      // until To is edited.
      if (FROM_DATE != rt::makeDate(1, 1, 1900)) TO_DATE = FROM_DATE;
      w.display();
      break;
    case CC_SEAL: applySealRule(w); w.display(); break;
    // Each calendar button writes its date global, refreshes the window and returns focus to the
    // matching entry.
    case CC_DATE_CALENDAR: CALPOP(CERT_DATE); w.display(); w.select(CC_DATE); break;
    case AC_FROM_CALENDAR: CALPOP(FROM_DATE); w.display(); w.select(AC_FROM); break;
    case AC_TO_CALENDAR: CALPOP(TO_DATE); w.display(); w.select(AC_TO); break;
    // Fonts and borders run as a separate started procedure; the window stays open.
    case CC_FONTS: startProcedure(proc::Cert_Font, {}, {}, {}, 25000); break;
    case AC_PRODUCE: produceShares(false); break;
    case AC_MAILMERGE: produceShares(true); break;
    case AC_PRODUCE_MEMBERSHIP: produceMembership(false); break;
    case AC_MAILMERGE_MEMBERSHIP: produceMembership(true); break;
    case AC_EXIT: w.close(); break;
    default: return false;
  }
  return true;
}

}  // namespace

void AutoShareCertScreen() {
  // Dates are defaulted only when zero, so values left in the globals by an earlier run are kept.
  if (FROM_DATE == 0) FROM_DATE = rt::makeDate(1, 1, 1900);
  if (TO_DATE == 0) TO_DATE = rt::makeDate(31, 12, 2099);
  if (CERT_DATE == 0) CERT_DATE = rt::today();
  loadCertificateMargins();
  // Bit 1 of the rights result grants access. It is checked before any table is used or the window
  // built.
  if (!(askRights(kAutoCertificatesAccessKey, "Access") & 1)) {
    showAccessRestricted(kAutoCertificatesAccessKey);
    return;
  }
  // Both tables stay in use for the window's whole life, covering the reads made by the class
  // handlers.
  rt::TableUse company(COMPANY), classes(SHARETYPES);
  const int32_t companyId = currentCompanyId();
  COMPANY.clear();
  COM.COMPANYID = companyId;
  // A missing company leaves a cleared buffer, so the certificate number and the company type are
  // taken from an empty record.
  if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
  SHCERTNO = proposedCertificateNumber(COM.N3, NEWSHARECERTNO);
  AutoCertificates a;
  // A read error is reported and the screen ends before the window is built.
  if (!a.readClasses(companyId)) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
    return;
  }
  a.declare();
  a.w.open();
  a.applyLayout(COM.TYPECOMPANY.clip());
  // Signatories 3 and 4 are editable only when the seal flag is set.
  a.w.enable(CC_SIGNED_3, GLO::SEAL != 0);
  a.w.enable(CC_SIGNED_4, GLO::SEAL != 0);
  a.w.display();
  a.w.select(AC_CLASS_LIST);
  // The loop ends when accept returns no event. Whether handle took an event is not used here.
  for (;;) {
    rt::Event e = a.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    a.handle(e);
  }
}

namespace {
// The screen is registered under its procedure name so it can be launched by name; the thread
// parameters are ignored.
ProcedureRegistration autoCertificatesRegistration(proc::AutoShareCertScreen,
                                                   [](const rt::ThreadParameters&) { AutoShareCertScreen(); });
}  // namespace

}  // namespace tq
