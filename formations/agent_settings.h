#pragma once
// The formation agent's and the registrar's addresses: settings of the
// installation, read from the environment with a default each. Web addresses
// reach the browser only as http or https (tq::safeWebLink).
#include <string>

namespace tq::ecorp {

std::string agentTestMailbox();    // TESSALON_ECORP_TEST_MAILBOX
std::string agentSearchMailbox();  // TESSALON_ECORP_SEARCH_MAILBOX
std::string agentWebSite();        // TESSALON_ECORP_AGENT_SITE, without a trailing "/"
std::string agentTelephone();      // TESSALON_ECORP_AGENT_TELEPHONE
std::string agentHelpline();       // TESSALON_ECORP_HELPLINE
std::string companiesHouseHost();  // TESSALON_ECORP_CH_HOST, scheme included

// The registrar's company-search page: the host followed by "/WebCHeck/fastrack/".
std::string defaultCompanySearchAddress();
// The agent's page that tells that no example report is available.
std::string noExampleAddress();

}  // namespace tq::ecorp
