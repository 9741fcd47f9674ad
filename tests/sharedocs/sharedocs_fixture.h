#pragma once
// The register tests' scratch data folder with the share documents' set-up
// windows answered (margins, date windows), their print options recorded
// with the arguments passed, and builders of dividends and waivers.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/registers/registers_fixture.h"
#include "reports/sharedocs/document_run.h"

class ShareDocsTest : public RegistersTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The print options' arguments, one per PDF handed over.
  std::vector<tq::sharedocs::PrintOptionsCall> calls;
  // What the print options leave in GLO:SAVECERTLOG, and whether they add
  // an events-log row for the company (as keeping the PDF does).
  uint8_t ticksEventBox = 1;
  bool addsEvent = true;
  // Answers of the set-up windows.
  std::string marginsAnswer = "N";
  std::string datesAnswer = "N";
  uint8_t form42Answer = 0;

  // Pages of the last PDF handed over.
  int lastPages() const;
};

// A dividend of kCompany; the hand-over globals are set from it.
void addDividend(int32_t id, int32_t shareType, int32_t paid, int32_t registered, const std::string& rate,
                 const std::string& taxRate, const std::string& description = "Interim dividend");
void handOver(int32_t dividendId);
void addWaiver(int32_t dividend, int32_t member, bool percentage, const std::string& value);
// The rows of SORT in member order as "S1|S2|S3|S4|S5".
std::vector<std::string> sortRows();
