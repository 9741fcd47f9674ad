#include "gateway_standin.h"

#include <cstdlib>

#include "../net/loopback_server.h"
#include "../net/tls_identity.h"
#include "runtime/core/ini.h"

GatewayStandIn::GatewayStandIn(const std::string& folder) {
  tls_ = std::make_unique<testnet::TlsIdentity>(folder + "/gateway.pem");
  server_ = std::make_unique<testnet::TcpServer>(
      [this](testnet::Conn& c) {
        std::string line, header;
        if (!c.readLine(line)) return;
        size_t length = 0;
        while (c.readLine(header) && !header.empty()) {
          std::string lower = header;
          for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
          if (lower.rfind("content-length:", 0) == 0) length = std::stoul(header.substr(15));
        }
        std::string body;
        if (length) c.readBytes(length, body);
        Script script;
        {
          std::lock_guard lock(mutex_);
          bodies_.push_back(body);
          paths_.push_back(line);
          script = script_;
        }
        std::string reply = script ? script(body) : acknowledgement(transactionIdOf(body));
        c.write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(reply.size()) +
                "\r\nConnection: close\r\n\r\n" + reply);
      },
      tls_->context());
  setenv("TESSALON_CH_GATEWAY_HOST", ("localhost:" + std::to_string(server_->port())).c_str(), 1);
  rt::putIni("Downloads", "CA File", tls_->certFile(), "tessalon.ini");
}

GatewayStandIn::~GatewayStandIn() {
  server_.reset();
  unsetenv("TESSALON_CH_GATEWAY_HOST");
}

void GatewayStandIn::answer(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

std::vector<std::string> GatewayStandIn::bodies() const {
  std::lock_guard lock(mutex_);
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
  p += 15;
  return body.substr(p, body.find("</TransactionID>", p) - p);
}

std::string acknowledgement(const std::string& transactionId) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GovTalkMessage><EnvelopeVersion>1.0</EnvelopeVersion><Header>"
         "<MessageDetails><Class>X</Class><Qualifier>acknowledgement</Qualifier><TransactionID>" +
         transactionId + "</TransactionID></MessageDetails></Header><GovTalkDetails><Keys/></GovTalkDetails><Body/>"
                         "</GovTalkMessage>";
}

std::string govTalkError(const std::string& transactionId, const std::string& number, const std::string& text,
                         const std::string& raisedBy) {
  return "<GovTalkMessage><Header><MessageDetails><Qualifier>error</Qualifier><TransactionID>" + transactionId +
         "</TransactionID></MessageDetails></Header><GovTalkDetails><GovTalkErrors><Error><RaisedBy>" + raisedBy +
         "</RaisedBy><Number>" + number + "</Number><Type>fatal</Type><Text>" + text +
         "</Text></Error></GovTalkErrors></GovTalkDetails><Body/></GovTalkMessage>";
}
