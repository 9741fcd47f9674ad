#pragma once
// Reports to the catalogue service by e-mail, through the mail hand-off:
// the override of a standard form's address ("Overide standard link") with
// its broken-link report, the free report window ("Email details of broken
// link or suuggest new form") and the report of a new or changed user form.
#include <string>
#include <string_view>

namespace tq::forms {

struct Report {
  std::string subject, text;
};

// The catalogue service's link-report mailbox: Forms.ini [Catalogue] "Link Report Address".
std::string linkReportAddress();

Report brokenLinkReport(std::string_view product, std::string_view formNumber, std::string_view url,
                        std::string_view override_);
// `type` is "Broken Link" or "New Form".
Report emailWindowReport(std::string_view product, std::string_view type, std::string_view formNumber,
                         std::string_view url, std::string_view comments);
Report userFormReport(std::string_view product, std::string_view formNumber, std::string_view typeUrl,
                      std::string_view description, std::string_view category, std::string_view url);

// Hands a report to the mail program (no attachments, no sender, not waited for).
void sendReport(const Report& report);

// The windows. URL_OVERIDE edits FAV:URL_OVERIDE in the buffer (the standard
// form in its buffer) and offers the broken-link report on closing.
void URL_OVERIDE();
void Email_window();

}  // namespace tq::forms
