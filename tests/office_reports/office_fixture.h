#pragma once
// A scratch data, settings and temporary folder for each office report test,
// the Company List's selection and action filter at their start-up values,
// the print options replaced by a record of the PDFs handed over, and
// builders of fixture companies and presenters.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HandedOver {
  std::string pdf;
  int32_t companyId = 0;
  int defaultNoSave = 0;
};

class OfficeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void resetGlobals();

  // The PDFs handed to the print options, each copied aside so that it outlives the run.
  std::vector<HandedOver> handed;
  // pdftotext -layout of the last PDF handed over ("" when none).
  std::string lastText() const;
  // The messages shown, as title ": " text.
  std::vector<std::string> messages() const;
  std::string root() const { return root_; }

 private:
  std::string root_, previous_;
};

// Adds a company through the calling thread's COMPANY (opened and closed here).
void addCompany(int32_t id, const std::string& name, const std::function<void()>& edit = {});
void addPresenter(int32_t id, const std::string& name, const std::string& add1 = {}, const std::string& add2 = {},
                  const std::string& add3 = {}, const std::string& postcode = {});
// pdftotext -layout of a PDF.
std::string pdfText(const std::string& pdf);
