/*
 * Builds the company data request, sends it to the Companies House gateway and returns the answer
 * text, or an empty string on any failure. GetCHCompanyData loads the company and its presenter
 * and wraps the body from WriteCompanyDataRequest in the GovTalk header and footer. It then sends
 * the message through CommunicateWithCH. Failures are turned into a message by requestFailure and
 * shown unless silent. FetchCHData adds line-end handling and, in XML mode 3 under current rules,
 * can swap in a local test file. rulesOf picks the rule set from the check date, and
 * responseCapacity bounds the answer size for that set.
 */
#include "main/chcheck/chdata_request.h"

#include <filesystem>
#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/net/desktop_services.h"
#include "functions/paths/FIXCRLF.h"
#include "main/chcheck/response_reader.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chcheck {

namespace {

constexpr const char* kRequestProblemTitle = "Problem with XML Communication";

std::string isoDate(int32_t date) { return rt::format(date, "@d010-"); }

// An empty string is not all digits, so a blank number is passed through unpadded.
bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Chooses the presenter into the PRESENTERS buffer; false (told unless
// silent) when there is none to send with.
bool choosePresenter(uint8_t silent) {
  PRESENTERS.clear();
  // XML mode 3 always uses the presenter named XMLTestAccount. Its debug messages appear even when
  // silent.
  if (GLO::XML_MODE == 3) {
    rt::message("Using XMLTestAccount", "DEBUG", rt::Icon::None, rt::BUTTON_OK);
    PRE.NAME = "XMLTestAccount";
    if (PRESENTERS.get(PRE.NAMEKEY) != 0) {
      rt::message("XMLTestAccount not found!", "DEBUG", rt::Icon::None, rt::BUTTON_OK);
      return false;
    }
    return true;
  }
  PRE.ID = COM.PRESENTER_ID;
  // Otherwise the company's own presenter is looked up by ID. The silent flag only suppresses the
  // not-found message.
  if (PRESENTERS.get(PRE.IDKEY) == 0) return true;
  if (!silent) {
    rt::message("The presenter of " + COM.NAME.clip() + " (presenter number " + std::to_string(COM.PRESENTER_ID) +
                    ") could not be found, so the request cannot be sent to Companies House.||Please choose the "
                    "company's presenter on the company form and try again.",
                "Presenter Not Found", rt::Icon::Exclamation, rt::BUTTON_OK);
  }
  return false;
}

void showFailure(int32_t code, const std::string& errorText, const std::string& response, Rules rules) {
  RequestFailure f = requestFailure(code, errorText);
  if (!f.details) {
    rt::message(f.text, f.title, rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  // The second button (Details...) shows the response. The response is passed through maskSecrets
  // before it is displayed or copied to the clipboard.
  if (rt::message(f.text, f.title, rt::Icon::Exclamation, "&OK|Details...", 1) != 2) return;
  const std::string clipped = rt::clip(response);
  if (clipped.empty()) {
    rt::message(blankResponseText(rules), "XML Error Details", rt::Icon::None, rt::BUTTON_OK);
    return;
  }
  desktop::copyToClipboard(efiling::maskSecrets(clipped));
  rt::message(efiling::maskSecrets(clipped) + "||The error has also been copied to the clipboard.", "XML Error Details",
              rt::Icon::None, rt::BUTTON_OK);
}

}  // namespace

Rules rulesOf(int32_t checkDate) {
  // A zero check date means today. Dates on or after the second schemas date use current rules,
  // and XML mode 2 forces current rules for any date.
  const int32_t date = checkDate ? checkDate : rt::today();
  return date >= efiling::secondSchemasDate() || GLO::XML_MODE == 2 ? Rules::Current : Rules::Before2009;
}

// The current answer may be five times as long as the older one. The same bound is passed to the
// gateway exchange and limits the test data file.
size_t responseCapacity(Rules rules) { return rules == Rules::Current ? 2500000 : 500000; }

std::string requestCompanyNumber(std::string_view regNo) {
  const std::string n = rt::clip(rt::trimLeft(regNo));
  // Numbers of up to 8 digits are zero-padded on the left: "1234" becomes "00001234". Anything
  // else is only upper-cased, so "sc123456" becomes "SC123456" and a 9-digit number is left as is.
  if (allDigits(n) && n.size() <= 8) return std::string(8 - n.size(), '0') + n;
  return rt::upper(n);
}

std::string WriteCompanyDataRequest(std::string_view regNo, std::string_view authCode, int32_t checkDate,
                                    Rules rules) {
  XmlBuffer xml(XmlBuffer::kLarge);
  const std::string ns = efiling::formsNamespace();
  // The rule set picks the schema version named in the root element's schema location.
  const std::string schema = rules == Rules::Current ? "/v2-1/schema/CompanyData-v2-1.xsd"
                                                     : "/v1-0/schema/CompanyData-v1-1.xsd";
  WriteXMLElement(xml, 0, 1, "",
                  "CompanyDataRequest xmlns=\"" + ns +
                      "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns + " " +
                      efiling::schemaBase() + schema + "\"",
                  1, 2);
  WriteXMLElement(xml, 0, 1, requestCompanyNumber(regNo), "CompanyNumber", 0, 3);
  WriteXMLElement(xml, 0, 1, authCode, "CompanyAuthenticationCode", 0, 3);
  WriteXMLElement(xml, 0, 1, isoDate(checkDate), "MadeUpDate", 0, 3);
  WriteXMLElement(xml, 0, 1, "", "/CompanyDataRequest", 1, 2);
  return xml.text;
}

// Maps a gateway or outcome code to a title and text. The empty-response case is the only one that
// sets details, to false, which leaves its message without a Details button.
RequestFailure requestFailure(int32_t code, std::string_view errorText) {
  const std::string text = rt::clip(errorText);
  switch (code) {
    case 502:
      return {kRequestProblemTitle, "The Companies House XML Gateway returned the following error:|Error code: 502 - " + text +
                          "||Please check the Presenter's \"Presenter ID\" and \"Auth Code\"."};
    case efiling::kOutcomeCancelled:
      return {kRequestProblemTitle, "The XML communication was cancelled by the user."};
    case efiling::kOutcomeOtherTransaction:
      return {kRequestProblemTitle,
              "The Transaction ID received from the Companies House XML Gateway did not match the Transaction ID "
              "submitted."};
    case efiling::kOutcomeUnrecognised:
      return {kRequestProblemTitle, "The Companies House XML Gateway returned an unrecognised response." +
                          (text.empty() ? std::string() : "||" + text)};
    case efiling::kOutcomeEmpty:
      return {"Problem with XML communication", blankResponseText(Rules::Current), false};
    case efiling::kOutcomeNoTransactionId:
      return {kRequestProblemTitle,
              "The Companies House XML Gateway response contains text, but does not contain a valid "
              "\"TransactionID\" section."};
    case efiling::kOutcomeCommsError:
      return {kRequestProblemTitle,
              "There was a problem communicating with the Companies House XML Gateway.||This may be caused by a "
              "problem connecting to the Internet, your security settings, incorrect XML parameter settings."};
    default:
      return {kRequestProblemTitle, "The Companies House XML Gateway returned the following error:|Error code: " +
                          std::to_string(code) + "|" + text};
  }
}

std::string blankResponseText(Rules rules) {
  // Current rules name the full gateway address; older rules name only the gateway host behind
  // https.
  const std::string address =
      rules == Rules::Current ? efiling::gatewayAddress() : "https://" + efiling::gatewayHost();
  return "The response to the XML request was totally blank.||This may be due to firewall or proxy settings.|NB: "
         "This process is performing an http post to: " +
         address;
}

std::string GetCHCompanyData(int32_t companyId, int32_t checkDate, std::string_view authCode, uint8_t silent,
                             Rules rules) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  // A zero check date is sent as today's date, both in the header and as MadeUpDate.
  const int32_t date = checkDate ? checkDate : rt::today();
  COMPANY.clear();
  COM.COMPANYID = companyId;
  // An unknown company ID gives an empty answer without any message, even when not silent.
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) return {};
  if (!choosePresenter(silent)) return {};

  std::string transactionId;
  std::string message = rt::clip(WriteGovTalkHeader("CompanyDataRequest", date, transactionId));
  message += WriteCompanyDataRequest(COM.REGNO.clip(), authCode, date, rules);
  message += rt::clip(WriteGovTalkFooter());

  std::string answer, errorText;
  int32_t code = CommunicateWithCH("Requesting detailed company data\r\nPlease wait ...", transactionId, message,
                                   responseCapacity(rules), answer, errorText, silent);
  if (code == 0) {
    // Taken by the gateway exchange; still no company data unless its body holds one.
    errorText = companyDataProblem(answer);
    if (errorText.empty()) return answer;
    // A body that companyDataProblem objects to is reported as an unrecognised response, with the
    // problem text shown after the standard wording.
    code = efiling::kOutcomeUnrecognised;
  }
  if (!silent) showFailure(code, errorText, answer, rules);
  return {};
}

std::string testDataFilePath() {
  return (std::filesystem::path(GLO::DATAPATH.clip()) / "_chd_xml.txt").string();
}

std::string FetchCHData(int32_t companyId, int32_t checkDate, std::string_view authCode, uint8_t silent,
                        Rules rules) {
  std::string response = GetCHCompanyData(companyId, checkDate, authCode, silent, rules);
  if (response.empty()) return {};
  response = rt::clip(FIXCRLF(response));
  // Only current rules in XML mode 3 look for the test file, and only after a real fetch has
  // returned a usable answer.
  if (rules != Rules::Current || GLO::XML_MODE != 3) return response;
  std::ifstream in(testDataFilePath(), std::ios::binary);
  if (!in) return response;
  rt::message("_chd_xml.txt found - using Test Data", "DEBUG", rt::Icon::None, rt::BUTTON_OK);
  std::string line, text;
  // Lines lose a trailing CR and are clipped, then rejoined with CR LF. Reading stops once the
  // text passes the capacity so an oversized file is not read to its end.
  while (std::getline(in, line) && text.size() <= responseCapacity(rules)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += rt::clip(line) + "\r\n";
  }
  // A rejected test file makes the whole fetch return empty rather than falling back to the real
  // answer.
  if (text.size() > responseCapacity(rules)) {
    rt::message("The test data file is longer than the check can hold and was not used.", "DEBUG",
                rt::Icon::Exclamation, rt::BUTTON_OK);
    return {};
  }
  if (const std::string problem = companyDataProblem(text); !problem.empty()) {
    rt::message("The test data file is not a company data answer and was not used.||" + problem, "DEBUG",
                rt::Icon::Exclamation, rt::BUTTON_OK);
    return {};
  }
  return text;
}

}  // namespace tq::chcheck
