#pragma once
// Where the Companies House XML gateway is and how its documents are named:
// settings of the installation (environment), each with the registrar's
// published value as its default, read each time they are asked for.
//   TESSALON_CH_GATEWAY_HOST      host of the gateway, optionally ":port"
//   TESSALON_CH_SCHEMA_BASE       address the schema paths are appended to
//   TESSALON_CH_FORMS_NAMESPACE   namespace of the registrar's form schemas
//   TESSALON_GOVTALK_NAMESPACE    base of the GovTalk namespaces
//   TESSALON_CH_DATA_NAMESPACE    namespace of the registrar's data-service schemas
//   TESSALON_CH_TEST_PRESENTER_ID presenter ID used in Test mode (11 digits)
//   TESSALON_CH_TEST_AUTH_CODE    authentication value used in Test mode
// The e-filing package reference is GLO:XML_PACKAGEREF, set at start-up.
#include <string>

namespace tq::efiling {

std::string gatewayHost();
// "https://" + host + "/v1-0/xmlgw/Gateway".
std::string gatewayAddress();
// The host without a port, for resolving its address.
std::string gatewayHostName();
std::string schemaBase();
std::string formsNamespace();
std::string govTalkNamespace();
// The GovTalk envelope's namespace (base + "/CM/envelope") and the GovTalk
// core schemas' (base + "/schemas/govtalk/core").
std::string envelopeNamespace();
std::string govTalkCoreNamespace();
// The namespace of the data services' requests and answers (company
// details, filing history, document details, documents).
std::string dataServiceNamespace();
std::string testPresenterId();
std::string testAuthenticationCode();

// GLO:XML_MODE is 2.
bool testMode();
// Test mode, or the program was started with "/EFTEST".
bool gatewayTestMarker();

}  // namespace tq::efiling
