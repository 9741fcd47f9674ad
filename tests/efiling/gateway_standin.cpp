/*
 * A loopback HTTPS server stands in for the gateway during tests, and free functions build the
 * GovTalk answers it sends. The constructor makes a TLS identity in the given folder and starts a
 * TcpServer. Its handler reads one HTTP request per connection, records the request line and body,
 * and replies with the test's script or, when there is none, an acknowledgement that echoes the
 * request's TransactionID. An environment variable and the "CA File" setting point the program at
 * this server and its certificate. The script and both records share one mutex, so the test thread
 * can swap the script or read the records while requests are served. Every answer builder goes
 * through govTalkAnswer, while answerFixture reads a stored answer and edits it.
 */
#include "gateway_standin.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../net/loopback_server.h"
#include "../net/tls_identity.h"
#include "functions/efiling/gateway_settings.h"
#include "runtime/core/ini.h"

GatewayStandIn::GatewayStandIn(const std::string& folder) {
  // The identity is made before the server because the server is given its TLS context.
  tls_ = std::make_unique<testnet::TlsIdentity>(folder + "/gateway.pem");
  server_ = std::make_unique<testnet::TcpServer>(
      [this](testnet::Conn& c) {
        std::string line, header;
        // Without a request line, the connection is dropped with no reply and nothing is recorded.
        if (!c.readLine(line)) return;
        size_t length = 0;
        while (c.readLine(header) && !header.empty()) {
          std::string lower = header;
          for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
          // Header names match whatever their case. 15 is the length of "content-length:", and
          // stoul skips the following space, so "Content-Length: 42" gives 42.
          if (lower.rfind("content-length:", 0) == 0) length = std::stoul(header.substr(15));
        }
        std::string body;
        // Without a Content-Length, no body is read and an empty body is recorded.
        if (length) c.readBytes(length, body);
        Script script;
        {
          // The records and a copy of the script are taken under one lock. The script then runs on
          // its copy outside the lock, so answer() can replace it in the meantime.
          std::lock_guard lock(mutex_);
          bodies_.push_back(body);
          paths_.push_back(line);
          script = script_;
        }
        // With no script, the reply is the default acknowledgement for the request's own
        // TransactionID.
        std::string reply = script ? script(body) : acknowledgement(transactionIdOf(body));
        // The exact Content-Length and Connection: close let the client read the whole answer, and
        // each connection serves one request.
        c.write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(reply.size()) +
                "\r\nConnection: close\r\n\r\n" + reply);
      },
      tls_->context());
  // The third argument, 1, overwrites any earlier value; the port is the one the server was given.
  setenv("TESSALON_CH_GATEWAY_HOST", ("localhost:" + std::to_string(server_->port())).c_str(), 1);
  rt::putIni("Downloads", "CA File", tls_->certFile(), "tessalon.ini");
}

GatewayStandIn::~GatewayStandIn() {
  // The server is dropped before the host variable goes. Because it is declared after the mutex,
  // script and records, it is also destroyed before them.
  server_.reset();
  unsetenv("TESSALON_CH_GATEWAY_HOST");
}

void GatewayStandIn::answer(Script script) {
  std::lock_guard lock(mutex_);
  // Setting an empty Script brings back the default acknowledgement.
  script_ = std::move(script);
}

std::vector<std::string> GatewayStandIn::bodies() const {
  std::lock_guard lock(mutex_);
  // Copies under the lock, so the caller gets a snapshot while the handler may still append.
  return bodies_;
}

std::vector<std::string> GatewayStandIn::paths() const {
  std::lock_guard lock(mutex_);
  return paths_;
}

int GatewayStandIn::port() const { return server_->port(); }

std::string transactionIdOf(const std::string& body) {
  size_t p = body.find("<TransactionID>");
  if (p == std::string::npos) return {};
  // 15 is the length of "<TransactionID>", and the text up to the closing tag is returned. For
  // example, "<TransactionID>42</TransactionID>" gives "42"; with no opening tag, the result is
  // empty.
  p += 15;
  return body.substr(p, body.find("</TransactionID>", p) - p);
}

std::string govTalkAnswer(const std::string& transactionId, const std::string& qualifier,
                          const std::string& className, const std::string& body, const std::string& errors,
                          const std::string& headerExtra) {
  // The GatewayTimestamp is fixed, and an empty body becomes "<Body/>".
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GovTalkMessage xmlns=\"" + tq::efiling::envelopeNamespace() +
         "\" xmlns:dsig=\"http://www.w3.org/2000/09/xmldsig#\" xmlns:gt=\"" + tq::efiling::govTalkCoreNamespace() +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n<EnvelopeVersion>1.0</EnvelopeVersion>\n"
         "<Header><MessageDetails><Class>" + className + "</Class><Qualifier>" + qualifier +
         "</Qualifier><TransactionID>" + transactionId + "</TransactionID>" + headerExtra +
         "<GatewayTimestamp>2026-03-15T09:30:06</GatewayTimestamp></MessageDetails><SenderDetails/></Header>\n"
         "<GovTalkDetails><Keys/>" + errors + "</GovTalkDetails>\n" +
         (body.empty() ? std::string("<Body/>") : "<Body>" + body + "</Body>") + "\n</GovTalkMessage>\n";
}

std::string acknowledgement(const std::string& transactionId) {
  // The class is "X" and the body is empty.
  return govTalkAnswer(transactionId, "acknowledgement", "X", "");
}

std::string govTalkError(const std::string& transactionId, const std::string& number, const std::string& text,
                         const std::string& raisedBy) {
  return govTalkAnswer(transactionId, "error", "X", "",
                       "<GovTalkErrors><Error><RaisedBy>" + raisedBy + "</RaisedBy><Number>" + number +
                           "</Number><Type>fatal</Type><Text>" + text + "</Text></Error></GovTalkErrors>");
}

std::string statusAnswer(const std::string& transactionId, const std::string& statuses) {
  return govTalkAnswer(transactionId, "response", "GetSubmissionStatus",
                       "<SubmissionStatus xmlns=\"" + tq::efiling::formsNamespace() + "\">" + statuses +
                           "</SubmissionStatus>");
}

std::string dataServiceAnswer(const std::string& transactionId, const std::string& element, const std::string& inner,
                              const std::string& headerExtra) {
  return govTalkAnswer(transactionId, "response", element,
                       "<" + element + " xmlns=\"" + tq::efiling::dataServiceNamespace() + "\">" + inner + "</" +
                           element + ">",
                       {}, headerExtra);
}

std::string dataServiceError(const std::string& transactionId, const std::string& className,
                             const std::string& number) {
  // RaisedBy repeats the class name, and the error text is "Error " followed by the number.
  return govTalkAnswer(transactionId, "error", className, "",
                       "<GovTalkErrors><Error><RaisedBy>" + className + "</RaisedBy><Number>" + number +
                           "</Number><Type>fatal</Type><Text>Error " + number + "</Text></Error></GovTalkErrors>");
}

std::string answerFixture(const std::string& name, const std::string& transactionId,
                          const std::vector<std::pair<std::string, std::string>>& replacements) {
  // The file is read in binary so its line ends stay as stored; a missing or empty file throws.
  std::ifstream in(std::string(ANSWER_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  if (s.empty()) throw std::runtime_error("no answer fixture " + name);
  if (!transactionId.empty()) {
    // Adding 15 skips the opening tag, and everything up to the closing tag is replaced by the
    // given identifier.
    const size_t open = s.find("<TransactionID>") + 15, close = s.find("</TransactionID>");
    s.replace(open, close - open, transactionId);
  }
  for (const auto& [from, to] : replacements)
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
  return s;
}
