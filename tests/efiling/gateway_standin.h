#pragma once
// A loopback HTTPS stand-in for the Companies House gateway: a self-signed
// certificate made at start, trusted through the workstation's "CA File"
// setting; every POST to /v1-0/xmlgw/Gateway is recorded and answered by the
// test's script (the request body in, the answer body out).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testnet {
class TcpServer;
class TlsIdentity;
}  // namespace testnet

class GatewayStandIn {
 public:
  using Script = std::function<std::string(const std::string& body)>;
  // `folder` receives the certificate file; the environment and tessalon.ini
  // of the settings folder are pointed at the stand-in.
  explicit GatewayStandIn(const std::string& folder);
  ~GatewayStandIn();
  void answer(Script script);
  std::vector<std::string> bodies() const;
  std::vector<std::string> paths() const;
  int port() const;

 private:
  mutable std::mutex mutex_;
  Script script_;
  std::vector<std::string> bodies_, paths_;
  std::unique_ptr<testnet::TlsIdentity> tls_;
  std::unique_ptr<testnet::TcpServer> server_;
};

// The TransactionID of a request body.
std::string transactionIdOf(const std::string& body);

// Answers in the shape the registry sends them: the GovTalk envelope in its
// namespaces, the qualifier and class in the header's message details, the
// body given (`headerExtra` goes into the message details, `errors` into
// GovTalkDetails after Keys).
std::string govTalkAnswer(const std::string& transactionId, const std::string& qualifier,
                          const std::string& className, const std::string& body, const std::string& errors = {},
                          const std::string& headerExtra = {});
// A gateway acknowledgement echoing `transactionId`.
std::string acknowledgement(const std::string& transactionId);
// A GovTalkErrors answer.
std::string govTalkError(const std::string& transactionId, const std::string& number, const std::string& text,
                         const std::string& raisedBy = "Gateway");
// A status poll answer: the Status elements inside SubmissionStatus.
std::string statusAnswer(const std::string& transactionId, const std::string& statuses);
// A data-service response whose body holds `element` (of the data services'
// namespace) with `inner` inside it.
std::string dataServiceAnswer(const std::string& transactionId, const std::string& element, const std::string& inner,
                              const std::string& headerExtra = {});
// A data-service error answer.
std::string dataServiceError(const std::string& transactionId, const std::string& className,
                             const std::string& number);

// A fixture answer of tests/efiling/fixtures/answers, its TransactionID
// replaced by `transactionId` when one is given and each `from` by its `to`.
std::string answerFixture(const std::string& name, const std::string& transactionId = {},
                          const std::vector<std::pair<std::string, std::string>>& replacements = {});
