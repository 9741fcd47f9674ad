#pragma once
// The office-report fixture with the one-row CERT table filled, and builders
// of e-filing log instructions and transactions.
#include <cstdint>
#include <functional>
#include <string>

#include "tests/office_reports/office_fixture.h"

class EfilingTest : public OfficeTest {
 protected:
  void SetUp() override;
};

// Adds an instruction through the thread's EF_LOG_HEADER; `edit` sets further fields.
void addInstruction(int32_t id, int32_t companyId, int32_t envelope, const std::string& status, int32_t created,
                    const std::function<void()>& edit = {});
// Adds a transaction of instruction `headerId`.
void addTransaction(int32_t id, int32_t headerId, int32_t date, int32_t time, const std::string& typeEntry,
                    const std::function<void()>& edit = {});
// Number of pages of a PDF (qpdf), -1 when it cannot be read.
int pageCount(const std::string& pdf);
