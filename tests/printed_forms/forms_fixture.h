#pragma once
// A scratch data and temporary folder for each printed-form test, the
// presenter prompt and print options replaced by records of what they were
// asked, and one fixture company with a presenter, a person and officers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reports/forms2009/form_run.h"

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The prompt's answer: proceed (with this presenter choice) or cancel.
  bool promptCancels = false;
  uint8_t promptPresenterFlag = 1;
  int prompts = 0;
  struct Handed {
    std::string pdf;  // a kept copy
    tq::forms2009::PrintOptionsIds ids;
  };
  std::vector<Handed> handed;
  std::vector<std::string> messages() const;
  int events() const;
  std::string root() const { return root_; }

 private:
  std::string root_, previous_;
};

// The fixture: company 1 "ACME WIDGETS LIMITED" number "01234567" with
// presenter 7; person 20 (Mr John Smith); director appointment 10 (appointed
// 4 October 2009), secretary appointment 11; LLP 2 with member "M1".
void addFixture();
int32_t date(int day, int month, int year);

std::string pdfText(const std::string& pdf);
int pdfPages(const std::string& pdf);
