#pragma once
// A scratch data folder with a presenter, a company, a director and the
// work file named; the loopback gateway stand-in on request.
#include <memory>
#include <string>

#include "efiling_fixture.h"
#include "gateway_standin.h"

class OfficerFormsTest : public EfilingTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Company 7 "Acme Ltd" (00001234, code "AB12CD" accepted) with presenter 1.
  void addCompanyWithPresenter(const std::string& type = "");
  // Person 11 and appointment 21 of company 7: a director with every
  // particular and three personal authentication items.
  void addDirector(const std::string& flag = "Director", int corporate = 0);
  // Sets the hand-over values from the records in the buffers.
  void handOverDirector();
  void startGateway();
  std::unique_ptr<GatewayStandIn> gateway;

 private:
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

// The rows of the e-filing log.
struct LoggedInstruction {
  int id;
  std::string status, memo, form, body, directorMember;
  int envelope;
  std::string transactionId;
  int submitted;
};
std::vector<LoggedInstruction> loggedInstructions();
struct LoggedRow {
  int id, header;
  std::string type, rejectText, memo, form;
};
std::vector<LoggedRow> loggedRows();
