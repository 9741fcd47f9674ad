/*
 * Reads the gateway's location, the namespaces and the test credentials from environment
 * variables, each falling back to a built-in default. Nothing is cached, so a changed variable
 * takes effect on the next call. The derived values (gateway address, host name, envelope and core
 * namespaces) are rebuilt from these readings on each call.
 */
#include "functions/efiling/gateway_settings.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "runtime/core/cmdline.h"

namespace tq::efiling {

namespace {

std::string gatewaySetting(const char* name, const char* defaultValue) {
  const char* v = std::getenv(name);
  // An unset variable and an empty one both yield the default.
  return v && *v ? std::string(v) : std::string(defaultValue);
}

}  // namespace

std::string gatewayHost() { return gatewaySetting("TESSALON_CH_GATEWAY_HOST", "xmlgw.companieshouse.gov.uk"); }

std::string gatewayAddress() { return "https://" + gatewayHost() + "/v1-0/xmlgw/Gateway"; }

std::string gatewayHostName() {
  std::string host = gatewayHost();
  // A bracketed host such as "[::1]:8443" gives "::1"; otherwise the text before the first colon
  // is kept, so "host:443" gives "host".
  if (!host.empty() && host[0] == '[') return host.substr(1, host.find(']') - 1);
  size_t colon = host.find(':');
  return colon == std::string::npos ? host : host.substr(0, colon);
}

std::string schemaBase() { return gatewaySetting("TESSALON_CH_SCHEMA_BASE", "http://xmlgw.companieshouse.gov.uk"); }

std::string formsNamespace() {
  return gatewaySetting("TESSALON_CH_FORMS_NAMESPACE", "http://xmlgw.companieshouse.gov.uk");
}

std::string govTalkNamespace() { return gatewaySetting("TESSALON_GOVTALK_NAMESPACE", "http://www.govtalk.gov.uk"); }

std::string envelopeNamespace() { return govTalkNamespace() + "/CM/envelope"; }

std::string govTalkCoreNamespace() { return govTalkNamespace() + "/schemas/govtalk/core"; }

std::string dataServiceNamespace() {
  return gatewaySetting("TESSALON_CH_DATA_NAMESPACE", "http://xmlgw.companieshouse.gov.uk/v1-0/schema");
}

std::string testPresenterId() { return gatewaySetting("TESSALON_CH_TEST_PRESENTER_ID", "00000000000"); }

std::string testAuthenticationCode() { return gatewaySetting("TESSALON_CH_TEST_AUTH_CODE", "TESTAUTH000"); }

bool testMode() { return GLO::XML_MODE == 2; }

// Either test mode or the "/EFTEST" switch adds the GatewayTest marker in writeHeader, while only
// test mode swaps in the test credentials there.
bool gatewayTestMarker() { return testMode() || rt::commandSwitch("/EFTEST"); }

}  // namespace tq::efiling
