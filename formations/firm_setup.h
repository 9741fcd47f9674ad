#pragma once
// What the list of instructions does with the firm's account each time it
// opens, and the test e-mail of its "Test email" task. Both on the list's
// thread with its tables open.
#include <string>

namespace tq::ecorp {

// Steps before the list's window opens: the account (the firm account window
// when it is missing or incomplete), the firm values, the installation
// entries, the task-panel colours, the leftover "-CUSTOM-" objects clause.
void firmSetupBeforeWindow();
// Steps once the window is open: the custom-articles note into
// `customArticlesMessage`, the search address, the check (false, after the
// message, when the firm name or account number is still blank), the defaults.
bool firmSetupAfterWindow(std::string& customArticlesMessage);

// Loads the firm values from the current BWA buffer; a blank parameters field
// gives "31" when `defaultParameters`.
void loadFirmValues(bool defaultParameters);
// The default objects and articles names and references from the firm
// values' names (blank names take "*UNRESTRICTED*" and "Full with CCV
// (Chairman's Casting Vote) in Board Meetings"); last match wins.
void resolveDefaults();

// The test e-mail to the agent's test mailbox with a fresh "ef_firm.exp";
// not sent (after a message titled kTestEmailNotSentTitle) when the file
// cannot be written.
void sendTestEmail(int32_t today);
inline constexpr const char* kTestEmailNotSentTitle = "Test Email Not Sent";
std::string testEmailSubject(const std::string& firmName, const std::string& account);
std::string testEmailText(const std::string& firmName, const std::string& account);

}  // namespace tq::ecorp
