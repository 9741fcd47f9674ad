#pragma once
// A scratch data folder for the detailed and batch checks: a presenter,
// company 7 "Acme Ltd" (00123456, code "AB12CD" accepted) with its own
// records held open, the loopback gateway stand-in on request, and answers of
// the shape Companies House sends.
#include <memory>
#include <string>
#include <vector>

#include "efiling_fixture.h"
#include "gateway_standin.h"

class ChCheckTest : public EfilingTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void startGateway();
  // Director or secretary `directorId` of company 7 for a new person.
  void addOfficer(int directorId, int personId, const std::string& surname, const std::string& forenames,
                  const std::string& flag = "Director", int32_t appointed = 0, int32_t left = 0);
  std::unique_ptr<GatewayStandIn> gateway;

 private:
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

// A company-data answer echoing `transactionId` whose CompanyData holds
// `body` (the elements of the company, officers, holdings, capital).
std::string companyDataAnswer(const std::string& transactionId, const std::string& body);
// The company section matching company 7 as the fixture makes it.
std::string matchingCompany();
// A director element of a person at the registered office.
std::string directorElement(const std::string& surname, const std::string& forenames,
                            const std::string& extra = "");
