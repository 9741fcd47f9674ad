/*
 * Reads the formation agent's and the registrar's settings from environment variables, each with a
 * built-in default, and builds two page addresses from them.
 */
#include "formations/agent_settings.h"

#include <cstdlib>

namespace tq::ecorp {

namespace {

std::string setting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  // An unset or empty variable gives the default.
  return v && *v ? std::string(v) : std::string(fallback);
}

}  // namespace

std::string agentTestMailbox() { return setting("TESSALON_ECORP_TEST_MAILBOX", "test@brackwater.example"); }
std::string agentSearchMailbox() { return setting("TESSALON_ECORP_SEARCH_MAILBOX", "searches@brackwater.example"); }
std::string agentWebSite() {
  std::string s = setting("TESSALON_ECORP_AGENT_SITE", "https://www.brackwater.example");
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}
std::string agentTelephone() { return setting("TESSALON_ECORP_AGENT_TELEPHONE", "0000 000 0000"); }
std::string agentHelpline() { return setting("TESSALON_ECORP_HELPLINE", "0000 000 0000"); }
std::string companiesHouseHost() { return setting("TESSALON_ECORP_CH_HOST", "https://wck2.companieshouse.gov.uk"); }

std::string defaultCompanySearchAddress() { return companiesHouseHost() + "/WebCHeck/fastrack/"; }
std::string noExampleAddress() { return agentWebSite() + "/quarlowreports/unavailable.htm"; }

}  // namespace tq::ecorp
