/*
 * Builds e-mail reports to the catalogue service and hands them to the mail globals. The three
 * report builders only format text: each clips its inputs and joins labelled fields with kBreak.
 * sendReport fills MM:TOADDRESS from Forms.ini, MM:DATE with today's date, and the subject and
 * text, then calls sendAttachedMail with an empty argument, so the MM globals must be set before
 * that call. The two windows run modal event loops. URL_OVERIDE edits FAV:URL_OVERIDE and, once
 * closed with a non-blank override, offers the broken-link report. Email_window sends its report
 * only when Send Email is pressed.
 */
#include "forms/link_report.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "functions/mail/attached_mail.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

// Puts an empty line between each labelled field of a report body.
constexpr const char* kBreak = "\r\n\r\n";

// The OV_ identifiers belong to the override window and the EM_ identifiers, from 10, to the
// e-mail window, so the two sets never share a number.
enum : int {
  OV_PROMPT = 1, OV_URL, OV_OK,
  EM_HEADING = 10, EM_TYPE, EM_BROKEN, EM_NEW, EM_FORM_PROMPT, EM_FORM, EM_URL_PROMPT, EM_URL, EM_COMMENTS_PROMPT,
  EM_COMMENTS, EM_CLOSE, EM_SEND,
};

// Formats the runtime's day number as day/month/year joined by "/", without leading zeros, so a
// single-digit day or month stays one character.
std::string today() {
  const int32_t d = rt::today();
  return std::to_string(rt::dayOf(d)) + "/" + std::to_string(rt::monthOf(d)) + "/" + std::to_string(rt::yearOf(d));
}

}  // namespace

// Reads the mailbox on every call. An absent key gives the blank default, which is clipped and
// passed on as it is to MM:TOADDRESS.
std::string linkReportAddress() { return rt::clip(rt::getIni("Catalogue", "Link Report Address", "", "Forms.ini")); }

Report brokenLinkReport(std::string_view product, std::string_view formNumber, std::string_view url,
                        std::string_view override_) {
  // The subject names the product and the fixed reason. The body gives the form number, the old
  // URL and the user's replacement, each clipped.
  return {rt::clip(product) + " - Broken Link - URL overridden by user",
          std::string("Broken Link - URL overridden by user:") + kBreak + "Form No. " + rt::clip(formNumber) + kBreak +
              "Existing Broken URL: " + rt::clip(url) + kBreak + "Suggested new URL: " + rt::clip(override_)};
}

Report emailWindowReport(std::string_view product, std::string_view type, std::string_view formNumber,
                         std::string_view url, std::string_view comments) {
  // The type is clipped once and used twice: in the subject and to pick the URL label. Only an
  // exact "New Form" gets "Suggested New URL:", and any other text gets "Existing Broken URL:".
  const std::string t = rt::clip(type);
  return {rt::clip(product) + " - " + t,
          t + ":" + kBreak + "Form No. " + rt::clip(formNumber) + kBreak +
              (t == "New Form" ? "Suggested New URL: " : "Existing Broken URL: ") + rt::clip(url) + kBreak +
              "Comments:\r\n" + rt::clip(comments)};
}

Report userFormReport(std::string_view product, std::string_view formNumber, std::string_view typeUrl,
                      std::string_view description, std::string_view category, std::string_view url) {
  // Upper-cases only the letters a to z, so "url" becomes "URL"; every other byte passes through
  // unchanged.
  std::string type = rt::clip(typeUrl);
  for (char& c : type)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return {rt::clip(product) + " - New User Form",
          std::string("New User Form:") + kBreak + "Form No. " + rt::clip(formNumber) + kBreak + "Type of Entry: " +
              type + kBreak + "Description: " + rt::clip(description) + kBreak + "Category: " + rt::clip(category) +
              kBreak + "URL: " + rt::clip(url)};
}

// sendAttachedMail reads these four MM globals, so all of them are set before the call. A blank
// address from Forms.ini is still sent on.
void sendReport(const Report& report) {
  MM::TOADDRESS = linkReportAddress();
  MM::DATE = today();
  MM::SUBJECT = report.subject;
  MM::MESSAGETEXT = report.text;
  sendAttachedMail({});
}

// The entry is bound straight to FAV:URL_OVERIDE, so what the user types lands in the favourites
// buffer before any report is offered.
void URL_OVERIDE() {
  Window w("Overide standard link", "URL_OVERIDE");
  w.at({0, 0, 300, 50}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, OV_PROMPT, "Substitute download link (URL):", {6, 6, 200, 10});
  bind(w.add(Kind::Entry, OV_URL, "", {6, 18, 288, 11}).picture("@s200"), FAV.URL_OVERIDE);
  w.add(Kind::Button, OV_OK, "OK", {244, 32, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window has closed. OK only posts a close request rather
    // than leaving the loop directly.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == OV_OK) w.post(rt::EVENT_CLOSEWINDOW);
  }
  // A blank override, whether left empty or cleared, returns without asking about a report.
  if (FAV.URL_OVERIDE.clip().empty()) return;
  // The report carries the form's current FOR:URL as the broken link and the override as the
  // replacement. Any answer other than Yes sends nothing.
  if (rt::message("You have overridden the default download link for this form.  Would you like to report the broken "
                  "link and your suggested replacement link so that the standard  database of forms can be updated "
                  "in the future?",
                  "Send broken link report", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES)
    sendReport(brokenLinkReport(GLO::PRODUCTNAME.view(), FOR.FORMNUMBER.view(), FOR.URL.view(), FAV.URL_OVERIDE.view()));
}

void Email_window() {
  // The radio values write "Broken Link" or "New Form" into type. It starts as "Broken Link", so
  // that radio is selected when the window opens.
  std::string type = "Broken Link", form, url, comments;
  Window w("Email details of broken link or suuggest new form", "Email_window");
  w.at({0, 0, 300, 170}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, EM_HEADING, "Details of broken link or suggested new form:", {6, 6, 288, 10});
  w.add(Kind::Option, EM_TYPE, "Type of report", {6, 18, 288, 24}).use(type);
  w.add(Kind::Radio, EM_BROKEN, "Broken Link", {12, 28, 80, 10}).parent(EM_TYPE).value("Broken Link");
  w.add(Kind::Radio, EM_NEW, "New Form", {100, 28, 80, 10}).parent(EM_TYPE).value("New Form");
  w.add(Kind::Prompt, EM_FORM_PROMPT, "Form No.", {6, 48, 80, 10});
  w.add(Kind::Entry, EM_FORM, "", {90, 48, 80, 11}).picture("@s20").use(form);
  w.add(Kind::Prompt, EM_URL_PROMPT, "Correct link (URL) if known:", {6, 62, 80, 10});
  w.add(Kind::Entry, EM_URL, "", {90, 62, 204, 11}).picture("@s200").use(url);
  w.add(Kind::Prompt, EM_COMMENTS_PROMPT, "Comments:", {6, 76, 80, 10});
  w.add(Kind::Text, EM_COMMENTS, "", {90, 76, 204, 60}).use(comments);
  w.add(Kind::Button, EM_CLOSE, "Close", {190, 150, 50, 14}).flags(CF_CANCEL);
  w.add(Kind::Button, EM_SEND, "Send Email", {244, 150, 50, 14});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Only accepted events act. Close just posts a close request and sends nothing.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == EM_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
    if (e.control == EM_SEND) {
      // The URL and comments are cut to 200 characters before the report is built; the form number
      // is limited only by its @s20 picture.
      sendReport(emailWindowReport(GLO::PRODUCTNAME.view(), type, form, rt::cut(url, 200), rt::cut(comments, 200)));
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq::forms
