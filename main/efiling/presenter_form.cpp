/*
 * Runs the presenter form, which adds, amends, views or deletes a PRESENTERS record according to
 * GLOBALREQUEST and leaves 1 (completed) or 2 (cancelled) in GLOBALRESPONSE. UpdatePresenter
 * checks rights and handles a delete request without a window. For a new presenter it adds a
 * placeholder row, then takes snapshots and asks for the master password when the first
 * subscription record holds one. The form edits the shared PRE buffer directly: controls are bound
 * to its fields, and applyRules runs after every event to derive values and show, hide or enable
 * controls. The companies tab pages COMPANY rows through a WindowList. OK saves through
 * savePresenter, and leaving a new record unsaved deletes its placeholder.
 */
#include "main/efiling/presenter_form.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/mm.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/SetDefaultAuthorityEmails.h"
#include "functions/logs/VIEWLOG.h"
#include "functions/net/desktop_services.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "main/common/form_rights.h"
#include "main/efiling/UpdateComRegOffice.h"
#include "main/efiling/comms_test.h"
#include "main/efiling/envelope_number_window.h"
#include "main/efiling/presenter_form_rules.h"
#include "main/common/choice_message.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/common/standard_warning.h"
#include "main/common/window_list.h"
#include "runtime/ui/binding.h"
#include "main/common/record_compare.h"
#include "runtime/core/date.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;
using rt::ui::bind;

// The access key and right names are passed both to askRights and to the set-access alert. The
// returned bits are tested against PRESENTER_RIGHT_ACCESS and PRESENTER_RIGHT_SAVE.
constexpr const char* kPresenterFormAccessKey = "Presenter Details";
constexpr const char* kPresenterFormRights = "Access|Save";
enum : uint32_t { PRESENTER_RIGHT_ACCESS = 1, PRESENTER_RIGHT_SAVE = 2 };

// sameRecord compares two PRESENTERS_RECORD values over TQ_PRESENTERS_FIELDS. It decides whether
// an amendment needs writing and whether closing should ask for confirmation.
TQ_DEFINE_SAME_RECORD(sameRecord, PRESENTERS_RECORD, TQ_PRESENTERS_FIELDS)

// The edition record's vendor mail servers; none when the edition has no record.
efiling::VendorMail vendorMail() {
  efiling::VendorMail v;
  // The contacts file is looked for in the current folder, ignoring case. When it is absent the
  // table is not opened and every vendor setting keeps its default.
  if (!rt::findFileNoCase(rt::currentFolder(), CONTACTS.decl().fileName)) return v;
  rt::TableUse use(CONTACTS);
  CONTACTS.clear();
  // Only the first record in the table's order is read; an empty table leaves the defaults.
  if (CONTACTS.set() == 0 && CONTACTS.next() == 0) {
    v.smtpServer = CON.CHEF_SMTP_SERVER.clip();
    v.smtpPort = CON.CHEF_SMTP_PORT;
    v.pop3Server = CON.CHEF_POP3_SERVER.clip();
    v.pop3Port = CON.CHEF_POP3_PORT;
  }
  return v;
}

// Adds a placeholder presenter with the next identifier (three tries, then the
// user may retry); false when given up.
bool addPlaceholder() {
  // The caller's prepared defaults are kept so that each try starts from them, because reading the
  // last record overwrites PRE.
  const PRESENTERS_RECORD wanted = PRE;
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      int32_t id = 1;
      // The next id is one past the highest: for example, a highest id of 7 gives 8, and an empty
      // table gives 1. If another user adds that id first, add fails and the next try reads the
      // end again.
      if (PRESENTERS.setEnd(PRE.IDKEY) == 0 && PRESENTERS.previous() == 0) id = PRE.ID + 1;
      PRE = wanted;
      PRE.ID = id;
      if (PRESENTERS.add() == 0) return true;
    }
    // After three failed tries, Retry allows three more. Any other answer gives up, and the caller
    // closes the form as cancelled.
    if (rt::message("Attempts to automatically number this record have failed.  Error: " + PRESENTERS.errorText(),
                    "Auto Increment Error", rt::Icon::Exclamation, rt::BUTTON_RETRY | rt::BUTTON_CANCEL,
                    rt::BUTTON_RETRY) != rt::BUTTON_RETRY)
      return false;
  }
}

// Deletes the placeholder by the id still in PRE. When the read fails, nothing is deleted.
void removePlaceholder() {
  const int32_t id = PRE.ID;
  PRESENTERS.clear();
  PRE.ID = id;
  if (PRESENTERS.get(PRE.IDKEY) == 0) PRESENTERS.deleteRecord();
}

// The master password is OWN_PWRD of the first SUBSCRIPTION record. With no record the result is
// empty, which the caller takes as no password set.
std::string firstSubscriptionPassword() {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set() == 0 && SUBSCRIPTION.next() == 0) return SUB.OWN_PWRD.clip();
  return {};
}

// The typed text is copied out of the shared ENTERED_PWRD, which is cleared at once. The local
// copy is wiped after the comparison, whatever the result.
bool askMasterPassword(const std::string& master) {
  PASSWORD_NOTES =
      "A \"Master Password\" has previously been created and must now be entered in order to access the Presenter "
      "Details window.";
  ENTERPASSWORD();
  std::string typed = ENTERED_PWRD.str();
  ENTERED_PWRD.clear();
  const bool ok = efiling::masterPasswordMatches(typed, master);
  pwd::wipe(typed);
  if (!ok) rt::message("Incorrect Password - Access Denied!", "Incorrect Password", rt::Icon::Exclamation);
  return ok;
}

// Deletion needs confirmation first. While the referential delete fails, the user may retry;
// declining returns false.
bool deletePresenter() {
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return false;
  for (;;) {
    if (RIDelete_Presenters() == 0) return true;
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return false;
  }
}

// State of one open form. request is the GLOBALREQUEST the form opened with, and snapshot is PRE
// as loaded, used to skip unchanged saves and to detect an address change. custom keeps the four
// wording texts so they return when the default wording is switched off. popWasVendor and
// smtpWasVendor record what the previous applyRules pass saw. prompts, entries and masterWarning
// are the strings that display controls show.
struct Form {
  int request = 0;
  uint32_t rights = 0;
  PRESENTERS_RECORD snapshot;
  PRESENTERS_RECORD shown;  // as first shown, with the derived values: what Cancel compares with
  efiling::VendorMail vendor;
  std::string custom[4];
  int popWasVendor = 1, smtpWasVendor = 1;
  common::WindowList companies;  // read a page at a time
  bool companiesDescending = false;
  std::string companiesHeading, entries, masterWarning;
  std::string prompts[4];
};

// Maps wording indexes 1 to 3 onto their memo fields. Index 0, the request wording, is handled by
// wording and setWording instead; here index 0 or any index above 2 gives the ignored-e-mail memo.
rt::Memo<10000>* wordingMemo(int i) {
  switch (i) {
    case 1: return &PRE.AUTHACKEMAILBODY;
    case 2: return &PRE.REJECTACKEMAILBODY;
    default: return &PRE.IGNOREACKEMAILBODY;
  }
}

// The indexes follow the wording tabs: 0 request, 1 authority received, 2 authority denied, 3
// e-mail ignored.
std::string defaultWording(int i) {
  switch (i) {
    case 0: return GLO::DEFAULTAUTHEMAILBODY.str();
    case 1: return GLO::DEFAULTAUTHACKEMAILBODY.str();
    case 2: return GLO::DEFAULTREJECTACKEMAILBODY.str();
    default: return GLO::DEFAULTIGNOREACKEMAILBODY.str();
  }
}

std::string wording(int i) { return i == 0 ? PRE.AUTHEMAILBODY.str() : wordingMemo(i)->str(); }
void setWording(int i, const std::string& v) {
  if (i == 0) PRE.AUTHEMAILBODY = v;
  else *wordingMemo(i) = v;
}

// With the default box ticked, all four texts are replaced by the defaults and their boxes
// disabled. With it clear and loadCustom set, the kept custom texts are put back. On opening
// loadCustom is false, so stored custom texts are left exactly as read. Each prompt is prefixed
// with "Default" or "Custom".
void applyWordingSwitch(Form& f, Window& w, bool loadCustom) {
  using namespace presenter_form;
  static const char* kPrompts[4] = {
      " Authority Email wording (sent to client to ask for authority to eFile):",
      " Acknowledgement of Authority email wording (sent back to client when authority received from client):",
      " Acknowledgement of Authority email wording (sent back to client when authority is denied by client):",
      " Acknowledgement of Authority Email wording (sent back to client when authority email from client is "
      "ignored):"};
  const bool useDefault = PRE.USEDEFAULTAUTHEMAILBODY == 1;
  for (int i = 0; i < 4; ++i) {
    f.prompts[i] = (useDefault ? "Default" : "Custom") + std::string(kPrompts[i]);
    if (useDefault) setWording(i, defaultWording(i));
    else if (loadCustom) setWording(i, f.custom[i]);
    // The text controls are two ids apart, like the prompts, so REQUEST_TEXT + 2 * i reaches tab
    // i's box.
    w.enable(REQUEST_TEXT + 2 * i, !useDefault);
  }
}

// A companies read error closes the form as cancelled. Setting GLOBALRESPONSE to 2 first keeps the
// close from asking whether to cancel.
void companiesReadFailed(Form& f, Window& w) {
  rt::fileWarning(f.companies.pager.readError(), COMPANY.errorText(), "Company");
  GLOBALRESPONSE = 2;
  w.post(rt::EVENT_CLOSEWINDOW);
}

// The companies of presenter `id`, by name (as the key orders them); typing
// locates on the name in capitals, the thumb spreads over the names.
common::PagedView companiesView(int32_t id) {
  common::PagedView v;
  v.table = &COMPANY;
  v.key = COM.PRESENTERKEY;
  // primeStart positions at the first company with this presenter id. side tells whether the
  // current record lies before (-1), within (0) or past (1) that id.
  v.primeStart = [id] {
    COMPANY.clear();
    COM.PRESENTER_ID = id;
  };
  v.side = [id] { return COM.PRESENTER_ID < id ? -1 : COM.PRESENTER_ID > id ? 1 : 0; };
  v.build = [] {
    Row r;
    r.cells = {{COM.NAME.clip()}, {"", COM.REG_OFFICE_FLAG == 1 ? 1 : 0}};
    return r;
  };
  v.sortField = [] { return common::SortValue(COM.NAME.clip()); };
  // The locator searches on the typed text in capitals. For the high bound the text is padded with
  // 0x7F characters to 50, so "AB" becomes "AB" followed by 48 pad characters and sorts after
  // every name starting with AB. Text of 50 or more characters gets no padding.
  v.primeLocator = [id](const std::string& text, bool high) {
    COMPANY.clear();
    COM.PRESENTER_ID = id;
    const std::string name = rt::upper(text);
    COM.NAME = high ? name + std::string(50 - std::min<size_t>(name.size(), 50), '\x7F') : name;
  };
  v.thumbTable = true;
  return v;
}

// Reads the companies tab from the top (with the number of entries) or
// after a move; a read error is told and closes the form as cancelled.
bool readCompanies(Form& f, Window& w, bool count) {
  bool ok = f.companies.top();
  if (ok && count) {
    const long n = f.companies.pager.count();
    ok = n >= 0;
    f.entries = std::to_string(std::max(n, 0L));
  }
  if (!ok) companiesReadFailed(f, w);
  return ok;
}
void applyRules(Form& f, Window& w) {
  using namespace presenter_form;
  // "XM" is the value of the Enabled radio for e-filing. The inner sheet, with all the account and
  // Consentry tabs, is hidden whenever e-filing is off.
  const bool xml = PRE.EFILEMETHOD == "XM";
  w.hide(INNER_SHEET, !xml);
  const bool consentry = PRE.USECONSENTRY == 1;
  w.enable(TAB_MAIL, consentry);
  w.enable(TAB_WORDING, consentry);
  w.enable(ASK_AUTHORITY, consentry);
  // The presenter ID and auth code boxes get the highlight colour only while e-filing is on; the
  // Consentry mailbox box gets it when mailboxRequired says so.
  for (int id : {PRESENTERID, AUTHCODE})
    w.setColours(id, COLOUR_NONE, xml ? Colour(0xFFE0C0) : COLOUR_NONE);
  w.setColours(CSQ_EMAIL, COLOUR_NONE, efiling::mailboxRequired(PRE) ? Colour(0xFFE0C0) : COLOUR_NONE);
  const bool nonUk = PRE.COUNTRYISO == "NON-UK";
  // For any code other than NON-UK, the country name is looked up from the code and overwritten on
  // every pass, so only NON-UK leaves it editable.
  if (!nonUk) PRE.COUNTRY = LOOKUPUK_COUNTRYISO(PRE.COUNTRYISO.clip());
  w.enable(COUNTRY, nonUk);
  w.enable(COMMS_TEST, efiling::commsTestAllowed(PRE.CHEF_SMTP_FROMEMAIL.view(), PRE.CHEF_PRESENTERID.view(),
                                                 PRE.CHEF_AUTHCODE.view()));
  w.enable(TEST_EMAIL, !PRE.CSQ_EMAILADDRESS.blank());
  // popJustOwn is true only on the first pass after own POP settings are switched on, because
  // popWasVendor holds the previous pass's state. For example, on switching from vendor to own,
  // the first pass gives true and the next pass false. The flags are refreshed after
  // applyMailboxRules for the following pass.
  const bool popJustOwn = PRE.EFILEUSEOWNPOPSETTINGS == 1 && f.popWasVendor;
  const bool smtpJustOwn = PRE.EFILEUSEOWNSMTPSETTINGS == 1 && f.smtpWasVendor;
  efiling::applyMailboxRules(PRE, f.vendor, popJustOwn, smtpJustOwn);
  f.popWasVendor = PRE.EFILEUSEOWNPOPSETTINGS == 0;
  f.smtpWasVendor = PRE.EFILEUSEOWNSMTPSETTINGS == 0;
  // The own-mailbox and own-SMTP groups and the controls between their first prompt and SSL box
  // are shown only while the matching option is 1.
  w.hide(POP_OWN_GROUP, PRE.EFILEUSEOWNPOPSETTINGS != 1);
  for (int id = POP_USER_PROMPT; id <= POP_SSL; ++id) w.hide(id, PRE.EFILEUSEOWNPOPSETTINGS != 1);
  w.hide(SMTP_GROUP, PRE.EFILEUSEOWNSMTPSETTINGS != 1);
  for (int id = SMTP_USER_PROMPT; id <= SMTP_SSL; ++id) w.hide(id, PRE.EFILEUSEOWNSMTPSETTINGS != 1);
  // Own SMTP can be changed only while the vendor mailbox is in use; an own mailbox forces it on
  // through MAILBOX_OPTION. The 587 box is enabled only while own SMTP settings are off.
  w.enable(OWN_SMTP, PRE.EFILEUSEOWNPOPSETTINGS != 1);
  w.enable(PORT_587, PRE.EFILEUSEOWNSMTPSETTINGS != 1);
}

// Declares every control of the form. Entry controls are bound to PRE fields, so typed values land
// directly in the shared buffer that applyRules, sameRecord and the save read.
void declare(Window& w, Form& f, const std::string& title) {
  using namespace presenter_form;
  w.at({0, 0, 420, 300}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).alertKey(rt::kSetAccessKey);
  w.menus({{MENU_FORMS, "Forms/Reports", "", "", false, {{MENU_REG_OFFICE, "Registered Office at Presenter"}}}});
  w.add(Kind::Sheet, SHEET, "", {4, 4, 412, 250});
  // General details.
  w.add(Kind::Tab, TAB_GENERAL, "General Details").parent(SHEET);
  int y = 24;
  // line adds a prompt and an entry at the running y and then moves down 14, so the General tab's
  // rows are placed in call order.
  auto line = [&](int prompt, const char* text, int entry, auto& field, int width = 200) -> Control& {
    w.add(Kind::Prompt, prompt, text, {12, y, 80, 10}).parent(TAB_GENERAL);
    Control& c = bind(w.add(Kind::Entry, entry, "", {96, y, width, 11}).parent(TAB_GENERAL), field);
    y += 14;
    return c;
  };
  w.add(Kind::Prompt, ID_PROMPT, "ID:", {12, y, 80, 10}).parent(TAB_GENERAL);
  bind(w.add(Kind::String, ID_DISPLAY, "", {96, y, 60, 10}).parent(TAB_GENERAL), PRE.ID);
  y += 14;
  line(NAME_PROMPT, "Name:", NAME, PRE.NAME);
  line(TRADE_PROMPT, "Description:", TRADE, PRE.TRADE).tip("(eg. Chartered Accountants)");
  line(COMMENT_PROMPT, "Comment:", COMMENT, PRE.COMMENT)
      .tip("(used to identify similar presenters when selecting from list)");
  line(ADD1_PROMPT, "Address:", ADD1, PRE.ADD1, 300)
      .tip("(A long first line of address can be separated into 2 lines by a comma)");
  line(ADD2_PROMPT, "Post Town:", ADD2, PRE.ADD2);
  line(ADD3_PROMPT, "County/Region:", ADD3, PRE.ADD3);
  line(POSTCODE_PROMPT, "Postcode:", POSTCODE, PRE.POSTCODE, 80);
  w.add(Kind::Prompt, COUNTRY_PROMPT, "Country:", {12, y, 80, 10}).parent(TAB_GENERAL);
  bind(w.add(Kind::DropList, COUNTRYISO, "", {96, y, 60, 11}).parent(TAB_GENERAL), PRE.COUNTRYISO);
  bind(w.add(Kind::Entry, COUNTRY, "", {160, y, 136, 11}).parent(TAB_GENERAL), PRE.COUNTRY)
      .tip("Can only be directly edited if Country set to \"NON-UK\"");
  y += 14;
  line(TELEPHONE_PROMPT, "Telephone:", TELEPHONE, PRE.TELEPHONE, 100);
  line(FAX_PROMPT, "Fax:", FAX, PRE.FAX, 100);
  line(EMAIL_PROMPT, "Email:", EMAIL, PRE.EMAIL);
  line(DX_PROMPT, "DX Number:", DX_NUMBER, PRE.DX_NUMBER, 100);
  line(DXEX_PROMPT, "DX Exchange:", DX_EXCHANGE, PRE.DX_EXCHANGE, 150);

  // E-filing.
  w.add(Kind::Tab, TAB_EFILING, "eFiling").parent(SHEET);
  bind(w.add(Kind::Option, EFILE_OPTION, "eFiling for this Presenter:", {12, 24, 250, 20}).parent(TAB_EFILING),
       PRE.EFILEMETHOD);
  // The radio values are the values EFILEMETHOD takes: "XM" for enabled and "NO" for disabled.
  w.add(Kind::Radio, EFILE_ON, "Enabled", {130, 30, 60, 10}).parent(EFILE_OPTION).value("XM");
  w.add(Kind::Radio, EFILE_OFF, "Disabled", {190, 30, 60, 10}).parent(EFILE_OPTION).value("NO");
  w.add(Kind::Sheet, INNER_SHEET, "", {8, 48, 400, 200}).parent(TAB_EFILING);
  w.add(Kind::Tab, TAB_ACCOUNT, "Companies House eFiling A/c Settings").parent(INNER_SHEET);
  w.add(Kind::Group, ACCOUNT_GROUP,
        "Companies House \"Electronic Filing Service Credit Account\" details", {12, 66, 390, 60})
      .parent(TAB_ACCOUNT);
  w.add(Kind::Prompt, FROMEMAIL_PROMPT, "Registered Email Address:", {18, 78, 100, 10}).parent(TAB_ACCOUNT);
  bind(w.add(Kind::Entry, FROMEMAIL, "", {120, 78, 180, 11}).parent(TAB_ACCOUNT), PRE.CHEF_SMTP_FROMEMAIL);
  w.add(Kind::Prompt, PRESENTERID_PROMPT, "Presenter ID (11 characters):", {18, 92, 100, 10}).parent(TAB_ACCOUNT);
  bind(w.add(Kind::Entry, PRESENTERID, "", {120, 92, 60, 11}).parent(TAB_ACCOUNT), PRE.CHEF_PRESENTERID);
  w.add(Kind::Prompt, AUTHCODE_PROMPT, "Auth Code (11 characters):", {18, 106, 100, 10}).parent(TAB_ACCOUNT);
  bind(w.add(Kind::Entry, AUTHCODE, "", {120, 106, 60, 11}).parent(TAB_ACCOUNT).flags(CF_PASSWORD), PRE.CHEF_AUTHCODE);
  w.add(Kind::Button, COMMS_TEST, "Perform \"Comms Test\" with Companies House", {200, 92, 196, 14})
      .parent(TAB_ACCOUNT);
  w.add(Kind::Group, OTHER_GROUP, "Other", {12, 130, 390, 50}).parent(TAB_ACCOUNT);
  w.add(Kind::Prompt, PIN_PROMPT, "Optional PIN:", {18, 142, 100, 10}).parent(TAB_ACCOUNT);
  bind(w.add(Kind::Entry, PIN, "", {120, 142, 60, 11}).parent(TAB_ACCOUNT).flags(CF_PASSWORD), PRE.CHEF_PIN)
      .tip("If you enter a PIN, you will be asked for it each time you eFile.");
  w.add(Kind::Button, ENVELOPE_NUMBER, "Change Last \"Envelope Number\"", {200, 140, 196, 14})
      .parent(TAB_ACCOUNT)
      .tip("Change the last \"Envelope Number\" for\r\nCompanies House eFiling instructions\r\nDO NOT CHANGE UNLESS "
           "INSTRUCTED");
  w.add(Kind::Button, INTRODUCTION, "Introduction to eFiling Direct with Companies House", {200, 158, 196, 14})
      .parent(TAB_ACCOUNT);
  w.add(Kind::Prompt, ACCOUNT_NOTE,
        "eFiling requires an \"Electronic Filing Service Credit Account\" with Companies House.  Please ensure that "
        "you have the correct a/c type.",
        {12, 184, 390, 20})
      .parent(TAB_ACCOUNT);
  w.add(Kind::Button, APPLICATION_FORM,
        "Download Companies House \"Electronic Filing Service Credit Account\" application form (PDF)",
        {12, 208, 390, 14})
      .parent(TAB_ACCOUNT);

  w.add(Kind::Tab, TAB_CONSENTRY, "Consentry Options").parent(INNER_SHEET);
  bind(w.add(Kind::Option, CONSENTRY_OPTION, "Consentry for this Presenter:", {12, 66, 250, 20}).parent(TAB_CONSENTRY),
       PRE.USECONSENTRY);
  w.add(Kind::Radio, CONSENTRY_ON, "Enabled", {140, 72, 60, 10}).parent(CONSENTRY_OPTION).value("1");
  w.add(Kind::Radio, CONSENTRY_OFF, "Disabled", {200, 72, 60, 10}).parent(CONSENTRY_OPTION).value("0");
  bind(w.add(Kind::Check, ASK_AUTHORITY,
             "Usually ask for authority before eFiling (this can be changed for each eFiling)", {12, 90, 380, 10})
           .parent(TAB_CONSENTRY),
       PRE.ASKFORAUTHORITY);
  w.add(Kind::Text, CONSENTRY_TEXT,
        "You are using a Companies House (XML) eFiling account which does NOT itself use emails to send and receive "
        "instructions.\r\n\r\nHowever, in order to use the \"Consentry\" facility you need to enter details of the "
        "incoming and outgoing email settings to be used to send/receive Consentry emails.",
        {12, 104, 260, 80})
      .parent(TAB_CONSENTRY)
      .flags(CF_READONLY);
  w.add(Kind::Image, CONSENTRY_PICTURE, "consentry_200.gif", {280, 104, 110, 80}).parent(TAB_CONSENTRY);

  w.add(Kind::Tab, TAB_MAIL, "Consentry Email Settings").parent(INNER_SHEET);
  w.add(Kind::Group, MAIL_GROUP, "Email Account for Consentry && CAC Requests", {12, 66, 390, 34}).parent(TAB_MAIL);
  // The mailbox radios store 0 for the vendor mailbox and 1 for an own account in
  // EFILEUSEOWNPOPSETTINGS, the field applyRules tests.
  bind(w.add(Kind::Option, MAILBOX_OPTION, "", {18, 74, 200, 24}).parent(TAB_MAIL), PRE.EFILEUSEOWNPOPSETTINGS);
  w.add(Kind::Radio, MAILBOX_VENDOR, "Supplied by software vendor", {20, 76, 120, 10}).parent(MAILBOX_OPTION).value("0");
  w.add(Kind::Radio, MAILBOX_OWN, "Use own email account", {20, 86, 120, 10}).parent(MAILBOX_OPTION).value("1");
  bind(w.add(Kind::Check, OWN_SMTP, "Use own SMTP settings", {230, 76, 160, 10}).parent(TAB_MAIL),
       PRE.EFILEUSEOWNSMTPSETTINGS);
  bind(w.add(Kind::Check, PORT_587, "Use Outgoing Port 587", {230, 86, 160, 10}).parent(TAB_MAIL),
       PRE.EFILEUSESMTP587PORT)
      .tip("Some ISPs block outgoing emails on port 25.\r\nTick this box to use Port 587 as an alternative.");
  w.add(Kind::Group, POP_GROUP, "Incoming Email A/c for Consentry (POP3)", {12, 102, 195, 120}).parent(TAB_MAIL);
  w.add(Kind::Prompt, CSQ_EMAIL_PROMPT, "Email Address:", {16, 112, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, CSQ_EMAIL, "", {80, 112, 120, 11}).parent(TAB_MAIL), PRE.CSQ_EMAILADDRESS);
  w.add(Kind::Group, POP_OWN_GROUP, "", {14, 124, 190, 56}).parent(TAB_MAIL);
  w.add(Kind::Prompt, POP_USER_PROMPT, "User name:", {16, 128, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, POP_USER, "", {80, 128, 120, 11}).parent(TAB_MAIL), PRE.CHEF_POP3_USERNAME);
  w.add(Kind::Prompt, POP_SERVER_PROMPT, "Incoming server (POP3):", {16, 142, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, POP_SERVER, "", {80, 142, 120, 11}).parent(TAB_MAIL), PRE.CHEF_POP3_SERVER);
  w.add(Kind::Prompt, POP_PORT_PROMPT, "Incoming server Port No.", {16, 156, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, POP_PORT, "", {80, 156, 30, 11}).parent(TAB_MAIL), PRE.CHEF_POP3_PORT);
  w.add(Kind::Prompt, POP_PORT_NOTE, "(blank = default of 110)", {112, 156, 90, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Check, POP_SSL, "Use SSL", {80, 168, 60, 10}).parent(TAB_MAIL), PRE.CHEF_POP3_SSL);
  w.add(Kind::Prompt, POP_PASSWORD_PROMPT, "Password:", {16, 184, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, POP_PASSWORD, "", {80, 184, 120, 11}).parent(TAB_MAIL).flags(CF_PASSWORD),
       PRE.CHEF_POP3_PASSWORD);
  w.add(Kind::Prompt, POP_NOTE,
        "This mailbox must be dedicated to this program and must not be accessed by any other software",
        {16, 198, 188, 20})
      .parent(TAB_MAIL);
  w.add(Kind::Group, SMTP_GROUP, "Outgoing Email A/c for Consentry (SMTP)", {210, 102, 192, 90}).parent(TAB_MAIL);
  w.add(Kind::Prompt, SMTP_USER_PROMPT, "User name:", {214, 112, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, SMTP_USER, "", {276, 112, 120, 11}).parent(TAB_MAIL), PRE.CHEF_SMTP_USERNAME);
  w.add(Kind::Prompt, SMTP_PASSWORD_PROMPT, "Password:", {214, 126, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, SMTP_PASSWORD, "", {276, 126, 120, 11}).parent(TAB_MAIL).flags(CF_PASSWORD),
       PRE.CHEF_SMTP_PASSWORD);
  w.add(Kind::Prompt, SMTP_SERVER_PROMPT, "Outgoing server (SMTP):", {214, 140, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, SMTP_SERVER, "", {276, 140, 120, 11}).parent(TAB_MAIL), PRE.CHEF_SMTP_SERVER);
  w.add(Kind::Prompt, SMTP_PORT_PROMPT, "Outgoing server Port No.", {214, 154, 60, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, SMTP_PORT, "", {276, 154, 30, 11}).parent(TAB_MAIL), PRE.CHEF_SMTP_PORT);
  w.add(Kind::Prompt, SMTP_PORT_NOTE, "(blank = default of 25)", {308, 154, 90, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Check, SMTP_SSL, "Use SSL", {276, 166, 60, 10}).parent(TAB_MAIL), PRE.CHEF_SMTP_SSL);
  w.add(Kind::Prompt, CC_PROMPT, "Copy outgoing emails to (optional):", {210, 196, 120, 10}).parent(TAB_MAIL);
  bind(w.add(Kind::Entry, CC_EMAIL, "", {276, 208, 120, 11}).parent(TAB_MAIL), PRE.CHEF_CC_EMAIL);
  w.add(Kind::Button, TEST_EMAIL, "Send Test Email to Consentry Email Address", {12, 226, 190, 14})
      .parent(TAB_MAIL)
      .tip("Send a test email to the Consentry\r\nemail address fot this presenter.\r\nIt should then be received "
           "into the eFiling\r\nLog as an \"Other Received Email\".");

  w.add(Kind::Tab, TAB_WORDING, "Consentry Wording").parent(INNER_SHEET);
  bind(w.add(Kind::Check, DEFAULT_WORDING, "Use Default Authority Email wording", {12, 66, 200, 10}).parent(TAB_WORDING),
       PRE.USEDEFAULTAUTHEMAILBODY);
  w.add(Kind::Sheet, WORDING_SHEET, "", {12, 80, 390, 160}).parent(TAB_WORDING);
  const int tabs[4] = {TAB_REQUEST, TAB_RECEIVED, TAB_DENIED, TAB_IGNORED};
  const char* tabTitles[4] = {"Consentry Request", "Authority Received", "Authority Denied", "Email Ignored"};
  for (int i = 0; i < 4; ++i) {
    w.add(Kind::Tab, tabs[i], tabTitles[i]).parent(WORDING_SHEET);
    // Tab i's prompt shows f.prompts[i] and its text box is bound to that wording field, with ids
    // REQUEST_PROMPT + 2 * i and REQUEST_TEXT + 2 * i.
    w.add(Kind::String, REQUEST_PROMPT + 2 * i, "", {16, 98, 380, 10}).parent(tabs[i]).use(f.prompts[i]);
    if (i == 0) bind(w.add(Kind::Text, REQUEST_TEXT, "", {16, 110, 380, 124}).parent(tabs[i]), PRE.AUTHEMAILBODY);
    else bind(w.add(Kind::Text, REQUEST_TEXT + 2 * i, "", {16, 110, 380, 124}).parent(tabs[i]), *wordingMemo(i));
  }

  // Companies.
  w.add(Kind::Tab, TAB_COMPANIES, "Companies with this Presenter").parent(SHEET);
  w.add(Kind::Prompt, COMPANIES_PROMPT, "Companies with presenter's ref.", {12, 24, 110, 10}).parent(TAB_COMPANIES);
  bind(w.add(Kind::String, COMPANIES_NAME, "", {126, 24, 200, 10}).parent(TAB_COMPANIES), PRE.NAME);
  w.add(Kind::List, COMPANY_LIST, "", {12, 38, 396, 190})
      .parent(TAB_COMPANIES)
      .tip("List of companies for this presenter")
      .column({"\xC2\xBB" "Company", 280})
      .column(Column{.heading = "Reg. Office at Presenter", .width = 90, .align = Align::Centre, .iconOnly = true})
      .icons({"~TICK.ico"})
      .pageLoaded()
      .rows(f.companies.rows)
      .alertKey(rt::ui::KEY_BACKSPACE);
  // Every character key is an alert key on the list, so typed letters arrive as EVENT_ALERTKEY
  // with their text.
  for (int k : characterKeys()) w.control(COMPANY_LIST).alertKey(k);  // the locator
  w.add(Kind::Prompt, ENTRIES_PROMPT, "Entries:", {12, 232, 40, 10}).parent(TAB_COMPANIES);
  w.add(Kind::String, ENTRIES, "", {54, 232, 40, 10}).parent(TAB_COMPANIES).use(f.entries);

  // Logo.
  w.add(Kind::Tab, TAB_LOGO, "Logo on Forms").parent(SHEET);
  w.add(Kind::Prompt, LOGO_PROMPT, "Name of file to use:", {12, 24, 80, 10}).parent(TAB_LOGO);
  bind(w.add(Kind::Entry, LOGO_FILE, "", {96, 24, 250, 11}).parent(TAB_LOGO), PRE.LOGOFILE);
  w.add(Kind::Button, LOGO_BROWSE, "Browse...", {350, 22, 50, 14}).parent(TAB_LOGO);
  w.add(Kind::Prompt, LOGO_HINT, "(leave blank to use default file \"logo.gif\")", {96, 38, 250, 10}).parent(TAB_LOGO);
  w.add(Kind::Image, LOGO_PREVIEW, "", {96, 52, 200, 150}).parent(TAB_LOGO);
  w.add(Kind::Button, LOGO_REFRESH, "Refresh Image Preview", {96, 206, 100, 14}).parent(TAB_LOGO);

  // Footer.
  w.add(Kind::Tab, TAB_FOOTER, "Email Footer Text").parent(SHEET);
  w.add(Kind::Prompt, FOOTER_PROMPT,
        "Enter standard text to be placed as footer on outgoing emails produced by the software (including "
        "Consentry emails):",
        {12, 24, 396, 20})
      .parent(TAB_FOOTER);
  bind(w.add(Kind::Text, FOOTER, "", {12, 46, 396, 176}).parent(TAB_FOOTER), PRE.EMAIL_FOOTER);
  w.add(Kind::Button, PASTE_DETAILS, "Paste Presenter's details", {12, 226, 120, 14})
      .parent(TAB_FOOTER)
      .tip("Paste this Presenter's name, address, telephone, etc. into the email footer");

  w.add(Kind::String, MASTER_WARNING, "", {4, 258, 300, 20}).use(f.masterWarning);
  w.add(Kind::Button, OK_BUTTON, "OK", {310, 278, 50, 14}).flags(CF_DEFAULT).tip("Press to save changes");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {364, 278, 50, 14}).flags(CF_CANCEL).tip("Press to abort changes");
  (void)title;
}

// Loads the country codes in code order into the drop list. A blank COUNTRYISO takes the first
// code, and with no codes at all it is made blank.
void fillCountries(Window& w) {
  using namespace presenter_form;
  std::vector<std::string> codes;
  rt::TableUse use(UKCOUNTRIES);
  UKCOUNTRIES.clear();
  if (UKCOUNTRIES.set(UKCOU.BYCODE) == 0)
    while (UKCOUNTRIES.next() == 0) codes.push_back(UKCOU.CODE.clip());
  if (PRE.COUNTRYISO.blank() && !codes.empty()) PRE.COUNTRYISO = codes.front();
  if (codes.empty()) PRE.COUNTRYISO = "";
  w.setChoices(COUNTRYISO, codes);
}

// Choice 2 is the Results button, which shows the report. The report is wiped afterwards whichever
// button was pressed.
void runCommsTest() {
  std::string report;
  const bool ok = RunCommsTest(report) == 0;
  const std::string text =
      ok ? "The Comms test with Companies House for this presenter was successful.||You are now ready to eFile "
           "actual forms."
         : "The Comms test with Companies House for this presenter FAILED.||Please check the account settings above "
           "and also ensure that|any security/firewall software is not preventing communications|with Companies "
           "House.||Please click \"Results\" for more information about the actual|error encountered.";
  if (choiceMessage(text, "XML eFiling Comms Test", "&OK|Results", 1, ok ? "F_accept_grn.ico" : "F_reject.ico") == 2)
    VIEWLOG("XML Comms Test Results", report);
  pwd::wipe(report);
}

// The subject, address and body go through the shared MM globals to the SendEfileEmail procedure.
// GLOBALRESPONSE is zeroed first, and only a value of 1 afterwards counts as sent.
void sendTestEmail() {
  MM::SUBJECT = "Test email";
  MM::TOADDRESS = PRE.CSQ_EMAILADDRESS.clip();
  MM::MESSAGETEXT = efiling::testEmailBody(PRE.NAME.view(), PRE.CHEF_PRESENTERID.view(), rt::today(), rt::clockNow());
  // The sending window belongs to the e-mail part of e-filing; until it is
  // registered the stand-in says what would open.
  GLOBALRESPONSE = 0;
  callProcedure(proc::SendEfileEmail);
  // When SendEfileEmail is not registered, no result message is shown.
  if (!procedureRegistered(proc::SendEfileEmail)) return;
  // The BCC line is added only when a copy address is set.
  const std::string to = PRE.CSQ_EMAILADDRESS.clip(), cc = PRE.CHEF_CC_EMAIL.clip();
  if (GLOBALRESPONSE == 1)
    rt::message("The test email was successfully sent to " + to + "\r\n" + (cc.empty() ? "" : "BCC'd to " + cc) +
                    "||Now go to the eFiling Log and click \"Send & Receive Now\" to retreive the test email.",
                "Test Email Sent OK", rt::Icon::Information);
  else
    rt::message("There was a problem sending your test email.", "Problem with Test Email", rt::Icon::Exclamation);
}

// Tells which required fields are blank and on which tabs, and puts the
// cursor in the first; true when none is.
bool requiredFieldsGiven(Window& w) {
  using namespace presenter_form;
  // The first missing field decides which tab pages come forward and which box gets the cursor;
  // the message lists all of them.
  const std::vector<efiling::MissingField> missing = efiling::missingRequiredFields(PRE);
  if (missing.empty()) return true;
  rt::message(efiling::missingFieldsMessage(missing), "Cannot Save Record", rt::Icon::Exclamation);
  switch (missing.front().which) {
    case efiling::MissingField::Country:
      w.selectTab(SHEET, TAB_GENERAL);
      w.select(COUNTRY);
      break;
    case efiling::MissingField::PresenterId:
    case efiling::MissingField::AuthCode:
      w.selectTab(SHEET, TAB_EFILING);
      w.selectTab(INNER_SHEET, TAB_ACCOUNT);
      w.select(missing.front().which == efiling::MissingField::PresenterId ? PRESENTERID : AUTHCODE);
      break;
    case efiling::MissingField::Mailbox:
      w.selectTab(SHEET, TAB_EFILING);
      w.selectTab(INNER_SHEET, TAB_MAIL);
      w.select(CSQ_EMAIL);
      break;
  }
  return false;
}

// OK: true when the form may close as completed.
bool savePresenter(Form& f, Window& w) {
  using namespace presenter_form;
  // Without the Save right, OK does nothing; the OK button is also disabled when the form opens.
  if (!(f.rights & PRESENTER_RIGHT_SAVE)) return false;
  if (!requiredFieldsGiven(w)) return false;
  // With custom wording in use, any of the four texts left blank is replaced by its default before
  // saving.
  if (PRE.USEDEFAULTAUTHEMAILBODY == 0)
    for (int i = 0; i < 4; ++i)
      if (rt::clip(wording(i)).empty()) setWording(i, defaultWording(i));
  // For a new presenter, the placeholder row is read by id and overwritten with what was typed. If
  // it cannot be read, PRE is restored and the error shown comes from that read.
  if (f.request == 1) {
    // The placeholder is rewritten with what was typed.
    const PRESENTERS_RECORD typed = PRE;
    PRESENTERS.clear();
    PRE.ID = typed.ID;
    if (PRESENTERS.get(PRE.IDKEY) == 0) {
      PRE = typed;
      if (PRESENTERS.put() == 0) return true;
    } else {
      PRE = typed;
    }
    if (PRESENTERS.errorCode() == rt::kDuplicateKey)
      rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                  rt::Icon::Exclamation);
    else
      rt::message("An error was experienced during the update of record.  Error: " + PRESENTERS.errorText(),
                  "Record Insert Error", rt::Icon::Exclamation);
    w.select(NAME);
    return false;
  }
  // An amendment unchanged since loading counts as completed without writing anything.
  if (sameRecord(PRE, f.snapshot)) return true;
  for (;;) {
    // RIUpdate_Presenters returning 0 completes the save. A return of 2 keeps the form open with
    // the cursor in Name. Any other code offers a retry, and declining closes the form as
    // cancelled.
    const unsigned char rc = RIUpdate_Presenters(1);
    if (rc == 0) return true;
    if (rc == 2) {
      w.select(NAME);
      return false;
    }
    if (STANDARDWARNING(WARN_RETRY_CHANGE) != rt::BUTTON_YES) {
      GLOBALRESPONSE = 2;
      w.post(rt::EVENT_CLOSEWINDOW);
      return false;
    }
  }
}

}  // namespace

void UpdatePresenter() {
  using namespace presenter_form;
  Form f;
  // The request is read once and GLOBALREQUEST cleared, along with GLOBALRESPONSE and VCRREQUEST.
  f.request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  VCRREQUEST = 0;
  // Without the Access right the form never opens and the caller gets 2.
  f.rights = askRights(kPresenterFormAccessKey, kPresenterFormRights);
  if (!(f.rights & PRESENTER_RIGHT_ACCESS)) {
    showAccessRestricted(kPresenterFormAccessKey);
    GLOBALRESPONSE = 2;
    return;
  }
  rt::TableUse companies(COMPANY);
  rt::TableUse presenters(PRESENTERS);
  rt::TableUse settings(SUBSCRIPTION);
  f.vendor = vendorMail();

  // A delete request finishes here without the window, returning 1 when deleted and 2 otherwise.
  if (f.request == 3) {
    GLOBALRESPONSE = deletePresenter() ? 1 : 2;
    return;
  }

  SetDefaultAuthorityEmails();
  // A new presenter is added at once as a placeholder built from the defaults, so it has its id
  // while the form is open. A wrong master password or an unsaved close deletes it again.
  if (f.request == 1) {
    PRESENTERS.clear();
    efiling::newPresenterDefaults(PRE, GLO::DEFAULTAUTHEMAILBODY.view());
    if (!addPlaceholder()) {
      GLOBALRESPONSE = 2;
      return;
    }
  }
  // Each kept custom text starts as the stored wording, or as the default when it is blank or
  // defaults are in use. Switching defaults off later therefore never shows an empty box.
  for (int i = 0; i < 4; ++i) {
    f.custom[i] = wording(i);
    if (rt::clip(f.custom[i]).empty() || PRE.USEDEFAULTAUTHEMAILBODY == 1) f.custom[i] = defaultWording(i);
  }
  // f.snapshot is what an amendment's save compares with, and what the address-change check
  // compares the saved record against.
  RISnap_Presenters();
  f.snapshot = PRE;
  // Seeding these from the loaded record keeps the first applyRules pass from treating stored own
  // settings as a fresh switch.
  f.popWasVendor = PRE.EFILEUSEOWNPOPSETTINGS == 0;
  f.smtpWasVendor = PRE.EFILEUSEOWNSMTPSETTINGS == 0;

  const std::string master = firstSubscriptionPassword();
  if (!master.empty()) {
    if (!askMasterPassword(master)) {
      if (f.request == 1) removePlaceholder();
      GLOBALRESPONSE = 2;
      return;
    }
  } else {
    // With no master password set, the form opens anyway and shows this warning at the bottom.
    f.masterWarning =
        "No \"Master Password\" has been set in the Subscription Details screen. It is recommended that you enter one "
        "to prevent unauthorised access to this screen.";
  }

  // Requests 1 and 2 give New and Amending; any other value gives View Record.
  const std::string title = f.request == 1 ? "New Presenter" : f.request == 2 ? "Amending Presenter Details" : "View Record";
  bool completed = false;
  bool addressChanged = false;
  // The companies tab reads through the thread's COMPANY buffer, so the caller's company record is
  // saved here and restored after the window closes.
  const COMPANY_RECORD keptCompany = COM;  // the companies tab reads through the thread's buffer
  {
    Window w(title, "UpdatePresenter");
    declare(w, f, title);
    w.open();
    applyWordingSwitch(f, w, false);
    // An amended presenter with a blank name is warned about; requiredFieldsGiven does not check
    // the name.
    if (f.request == 2 && PRE.NAME.blank())
      rt::message("This is a Dummy Presenter, which was created on importing a company.||If you want to make changes "
                  "to this presenter, you must assign a name before saving.",
                  "Dummy Presenter", rt::Icon::Exclamation);
    fillCountries(w);
    f.companies.window = &w;
    f.companies.control = COMPANY_LIST;
    f.companies.setView(companiesView(PRE.ID));
    // The first read counts the entries for the tab; a failure closes the form as cancelled.
    readCompanies(f, w, true);
    w.enable(OK_BUTTON, f.rights & PRESENTER_RIGHT_SAVE);
    applyRules(f, w);
    // f.shown is taken after applyRules has filled in derived values such as the country name, so
    // Cancel does not mistake them for edits.
    f.shown = PRE;
    w.select(NAME);
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Closing asks for confirmation only on add or amend, only when not saved and not already
      // cancelled by an error, and only when PRE differs from what was first shown. Anything but
      // Yes keeps the window open.
      if (e.code == rt::EVENT_CLOSEWINDOW && !completed && GLOBALRESPONSE != 2 &&
          (f.request == 1 || f.request == 2) && !sameRecord(PRE, f.shown)) {
        if (rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                        rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
          w.keepOpen();
          continue;
        }
      }
      if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey)
        rt::ds_SetAccess(kPresenterFormAccessKey, kPresenterFormRights);
      // A header click flips the sort direction, updates the heading's mark and rereads the list
      // from the top without recounting.
      if (e.code == rt::EVENT_HEADERPRESSED && e.control == COMPANY_LIST) {
        f.companiesDescending = !f.companiesDescending;
        w.setHeading(COMPANY_LIST, 1, std::string(f.companiesDescending ? "\xC2\xAB" : "\xC2\xBB") + "Company");
        f.companies.pager.setDescending(f.companiesDescending);
        readCompanies(f, w, false);
      }
      // A typed key first selects the highlighted row, then passes the key, its text and the
      // current time to typeKey; the list is redrawn only when typeKey reports a move.
      if (e.control == COMPANY_LIST && e.code == rt::EVENT_ALERTKEY && !e.text.empty()) {
        f.companies.selectHighlighted();
        if (f.companies.pager.typeKey(int(e.param), e.text, rt::clockNow())) f.companies.show();
      }
      // Any event the list takes is followed by a check of the pager's read error, which closes
      // the form as cancelled.
      if (f.companies.take(e) && f.companies.pager.readError()) companiesReadFailed(f, w);
      if (e.code == rt::EVENT_ACCEPTED) {
        switch (e.control) {
          case OK_BUTTON:
            if (savePresenter(f, w)) {
              completed = true;
              // The address check runs only for a saved amendment, comparing the loaded snapshot
              // with the saved PRE.
              addressChanged = f.request == 2 && efiling::presenterAddressChanged(f.snapshot, PRE);
              w.post(rt::EVENT_CLOSEWINDOW);
            }
            break;
          case CANCEL_BUTTON: w.post(rt::EVENT_CLOSEWINDOW); break;
          case CONSENTRY_OPTION:
            // Switching Consentry off needs confirmation; any answer other than Yes sets it back
            // on.
            if (PRE.USECONSENTRY == 0 &&
                rt::message("You have disabled Consentry.||Consentry works in conjunction with eFiling to obtain "
                            "authority from your client to electronically file forms at Companies House. ||Once you "
                            "have specified the form data and ticked the \"Request Authority from Client\" box, the "
                            "software handles the rest automatically|and will only release the eFiling instruction "
                            "for filing once the client has emailed their authority.  The whole process is completely "
                            "paperless.|| -  An email is automatically sent to client with attached PDF of completed "
                            "form, requesting authority to eFile the form | -  eFiling instruction automatically "
                            "added to eFiling queue on hold, \"Awaiting Authorisation\" | -  Client replies \"I "
                            "Agree\" to the email | -  The email reply is retrieved by the software and, if "
                            "authorised, the on hold eFiling instruction is sent to Companies House | -  Email "
                            "automatically sent to client confirming that the form has been eFiled||Are you sure you "
                            "wish to disable this function?",
                            "Consentry Disabled", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                            rt::BUTTON_NO) != rt::BUTTON_YES)
              PRE.USECONSENTRY = 1;
            break;
          case MAILBOX_OPTION:
            // An own mailbox forces own SMTP settings on, and the vendor mailbox forces them off.
            if (PRE.EFILEUSEOWNPOPSETTINGS == 1) PRE.EFILEUSEOWNSMTPSETTINGS = 1;
            else PRE.EFILEUSEOWNSMTPSETTINGS = 0;
            break;
          case DEFAULT_WORDING: applyWordingSwitch(f, w, true); break;
          // Typing in the request text keeps its kept custom copy current.
          case REQUEST_TEXT: f.custom[0] = PRE.AUTHEMAILBODY.str(); break;
          case COMMS_TEST:
            // The comms test runs only while e-filing is enabled.
            if (PRE.EFILEMETHOD == "XM") runCommsTest();
            break;
          case TEST_EMAIL: sendTestEmail(); break;
          case ENVELOPE_NUMBER: EnvelopeNumberForm(); break;
          case INTRODUCTION:
            desktop::shellOpen(rt::joinPath(rt::clip(GLO::DATAPATH.str()), "manual_efiling.pdf"));
            break;
          case APPLICATION_FORM: {
            // TESSALON_CH_WEB_HOST can replace the web host; when it is unset or empty the
            // Companies House site is used.
            const char* host = std::getenv("TESSALON_CH_WEB_HOST");
            desktop::shellOpen("https://" + std::string(host && *host ? host : "www.companieshouse.gov.uk") +
                               "/toolsToHelp/pdf/ofscaa.pdf");
            break;
          }
          case MENU_REG_OFFICE:
            // The presenter id is passed through COID to the registered-office report procedure.
            COID = std::to_string(PRE.ID);
            startProcedure(proc::PRINT_REG_OFF_AT_PR_SINGLE, {}, {}, {}, 25000);
            break;
          case PASTE_DETAILS: PRE.EMAIL_FOOTER = PRE.EMAIL_FOOTER.clip() + efiling::presenterDetailsBlock(PRE); break;
          case LOGO_BROWSE: {
            FileRequest rq;
            rq.title = "Select an image";
            rq.filter = "Image files|*.bmp;*.gif;*.jpg;*.pcx;*.wmf";
            rq.folder = rt::clip(GLO::DATAPATH.str());
            // A chosen file is stored as logoPathToStore makes it relative to the data path;
            // cancelling the file dialog leaves LOGOFILE unchanged.
            if (auto chosen = chooseFile(rq)) PRE.LOGOFILE = efiling::logoPathToStore(*chosen, GLO::DATAPATH.str());
            break;
          }
          default: break;
        }
      }
      // Changing the main tab refreshes the default wording and refills any kept custom text that
      // is blank, or all of them while defaults are in use.
      if (e.code == rt::EVENT_NEWSELECTION && e.control == SHEET) {
        SetDefaultAuthorityEmails();
        for (int i = 0; i < 4; ++i)
          if (rt::clip(f.custom[i]).empty() || PRE.USEDEFAULTAUTHEMAILBODY == 1) f.custom[i] = defaultWording(i);
      }
      // applyRules and the logo preview run after every event, so each change shows at once; a
      // blank logo file previews logo.gif.
      applyRules(f, w);
      w.setText(LOGO_PREVIEW, PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip());
    }
  }
  COM = keptCompany;
  // A new presenter closed without saving has its placeholder deleted.
  if (!completed && f.request == 1) removePlaceholder();
  // The question is asked only after a saved amendment whose address changed, and Yes is the
  // default.
  if (completed && addressChanged &&
      rt::message("The Presenter's address has changed.||Do you wish to update the Registered Office address of|ALL "
                  "Companies linked to this Presenter that are marked|as \"Registered Office at Presenter\"?||If you "
                  "answer \"No\", you will be prompted when you next|open one of the affected Company records.",
                  "Change of Address", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    UpdateComRegOffice(PRE.ID);
  // The caller gets 1 only when OK completed the save; every other close gives 2.
  GLOBALRESPONSE = completed ? 1 : 2;
}

namespace {
// Registers UpdatePresenter under the "UpdatePresenter" name; the thread parameters are not read.
const ProcedureRegistration presenterFormRegistration("UpdatePresenter",
                                                      [](const rt::ThreadParameters&) { UpdatePresenter(); });
}  // namespace

}  // namespace tq
