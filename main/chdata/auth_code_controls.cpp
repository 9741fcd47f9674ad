/*
 * Declares the two windows of the company authentication code: the tabbed code window and the
 * window with the letter's options. In the code window, the code entry and the registered check
 * are bound to COMPANY fields. In the options window, the controls are bound to the globals
 * SIG_TYPE, SIG_NAME and CAC_PARAGRAPH. Each control is parented by id to the sheet, a tab or a
 * group, so a parent is always added before its children. The print buttons and the registered
 * check start disabled; auth_code_window enables them as the typed code or the signatory name
 * allows.
 */
#include "main/chdata/auth_code_controls.h"

#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

using namespace rt::ui;

namespace {

// The print tab holds three explanation prompts and then three numbered step groups, and all of
// its controls are children of this tab or of its groups.
void declarePrintTab(Window& w) {
  const int T = CAC_TAB_PRINT;
  w.add(Kind::Tab, T, "Print notification").parent(CAC_SHEET);
  w.add(Kind::Prompt, CAC_EXPLAIN1,
        "To replace the signature on paper forms and to comply with the Companies Act, all documents filed at "
        "Companies House electronically must be authenticated by (or on behalf of) the company concerned.",
        {10, 22, 300, 20})
      .parent(T);
  w.add(Kind::Prompt, CAC_EXPLAIN2,
        "This is done via a \"Company Authentication Code\" registered with Companies House.", {10, 44, 300, 10})
      .parent(T);
  w.add(Kind::Prompt, CAC_EXPLAIN3,
        "Any documents e-filed before Companies House have registered the code will be rejected.", {10, 56, 300, 10})
      .parent(T);
  w.add(Kind::Group, CAC_STEP1, "Step 1 - Enter 6 character Company Authentication Code", {10, 70, 300, 28}).parent(T);
  // The entry edits COM.EF_TAG directly; refresh then upper-cases what was typed and cuts it at
  // the first character that is not a letter or digit.
  bind(w.add(Kind::Entry, CAC_CODE, "", {20, 80, 60, 12}).parent(CAC_STEP1), COM.EF_TAG);
  w.add(Kind::Group, CAC_STEP2, "Step 2 - Notify Companies House if it is a New Code", {10, 102, 300, 40}).parent(T);
  // This button stays disabled until refresh finds a code of exactly 6 characters.
  w.add(Kind::Button, CAC_PRINT, "Print Notification", {20, 112, 80, 14}).parent(CAC_STEP2).flags(CF_DISABLED);
  w.add(Kind::Prompt, CAC_SIGNED_NOTE,
        "A printed notification must be signed by the Company Secretary or a director of the company.",
        {20, 128, 286, 10})
      .parent(CAC_STEP2);
  w.add(Kind::Group, CAC_STEP3, "Step 3 - Code Rgistered by Companies House", {10, 146, 300, 50}).parent(T);
  // This check edits COM.EF_TAG_ACCEPTED and is disabled while the code is blank; refresh also
  // clears the flag when the code has the wrong length.
  bind(w.add(Kind::Check, CAC_REGISTERED, "Code Registered by Companies House", {20, 156, 200, 10})
           .parent(CAC_STEP3)
           .flags(CF_DISABLED),
       COM.EF_TAG_ACCEPTED);
  w.add(Kind::Prompt, CAC_REGISTERED_NOTE,
        "Companies House do not send a paper confirmation that the code has been registered; their electronic "
        "filing administration can confirm the registration by telephone.",
        {20, 170, 286, 20})
      .parent(CAC_STEP3);
}

// The request tab carries only prompts; nothing on it is bound or acts.
void declareRequestTab(Window& w) {
  const int T = CAC_TAB_REQUEST;
  w.add(Kind::Tab, T, "Request code").parent(CAC_SHEET);
  w.add(Kind::Prompt, CAC_REQUEST1,
        "Companies House are no longer able to accept electronic requests for Company Authentication Codes for less "
        "than 20 companies at a time.",
        {10, 22, 300, 20})
      .parent(T);
  w.add(Kind::Prompt, CAC_REQUEST2,
        "Please either request the code for this company by using the Companies House website or print a paper "
        "notification to send to Companies House.",
        {10, 46, 300, 20})
      .parent(T);
}

}  // namespace

// The sheet is added first because both tab declarations parent their tabs to CAC_SHEET.
void declareAuthCode(Window& w, std::string& status) {
  w.at({0, 0, 324, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, CAC_SHEET, "", {4, 4, 316, 200});
  declarePrintTab(w);
  declareRequestTab(w);
  // The status line shows the caller's `status` string, which refresh rewrites before each
  // display, so that string must outlive the window.
  w.add(Kind::String, CAC_STATUS, "", {4, 208, 316, 10}).use(status);
  w.add(Kind::Button, CAC_OK, "OK", {198, 222, 56, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CAC_CANCEL, "Cancel", {260, 222, 56, 14}).flags(CF_CANCEL);
}

// This options window touches only globals and nothing of the COMPANY buffer.
void declareTagRequest(Window& w) {
  w.at({0, 0, 260, 120}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, TAG_SIGNEDBY_PROMPT, "Signed by:", {8, 8, 70, 10});
  // The stored value is the chosen text; tag_rqst_details presets SIG_TYPE to "Company Secretary"
  // before opening.
  bind(w.add(Kind::DropList, TAG_SIGNEDBY, "", {80, 7, 100, 12}), SIG_TYPE).choices({"Director", "Company Secretary"});
  w.add(Kind::Prompt, TAG_NAME_PROMPT, "Name of Signatory:", {8, 24, 70, 10});
  bind(w.add(Kind::Entry, TAG_NAME, "", {80, 23, 170, 12}), SIG_NAME);
  w.add(Kind::Prompt, TAG_TEXT_PROMPT, "Additional Text:", {8, 40, 70, 10});
  bind(w.add(Kind::Text, TAG_TEXT, "", {80, 39, 170, 50}), CAC_PARAGRAPH);
  w.add(Kind::Button, TAG_CANCEL, "Cancel", {80, 98, 70, 14}).flags(CF_CANCEL);
  // This button starts disabled; tag_rqst_details enables it only while SIG_NAME is not blank.
  w.add(Kind::Button, TAG_PRINT, "Print Request Letter", {156, 98, 94, 14}).flags(CF_DEFAULT | CF_DISABLED);
}

}  // namespace tq::chdata
