#pragma once
// A scratch data folder with a presenter and a company ready to e-file, the
// work files named, the hand-over values set, the loopback gateway stand-in
// on request, and small stand-ins for the printed forms that record each
// call and write a PDF.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "efiling_fixture.h"
#include "gateway_standin.h"

class CompanyFormsTest : public EfilingTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Company 7 "Acme Ltd" (regno, code "AB12CD" accepted, registered office
  // in Leeds) with presenter 1, and the hand-over values of its filing.
  void addCompanyWithPresenter(const std::string& type = "", const std::string& regNo = "1234");
  void handOver();
  void startGateway();
  // A REGISTERS row of company 7 (the buffer REG is filled by the test first).
  void saveRegisters();
  // Registers printed-form stand-ins under these names: each records
  // "NAME(p1|p2|p3)" and writes a small PDF named in PDF_FILENAME.
  void standInPrintedForms(const std::vector<std::string>& names);
  std::vector<std::string> printedCalls() const;
  // Every message shown so far, "title: text" a line.
  std::string shown();
  std::unique_ptr<GatewayStandIn> gateway;

 private:
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

// The rows of the e-filing log.
struct LoggedInstruction {
  int id;
  std::string status, memo, form, body, details, authCode;
  int envelope;
  std::string transactionId;
  int submitted;
};
std::vector<LoggedInstruction> loggedInstructions();
// The one row of the work file.
struct WorkRow {
  std::string formRef, otherChange, otherChangeText, add1, country, countryIso, dateFrom, dateTo;
};
WorkRow workRow();
