#pragma once
// A scratch data folder with one fixture company for the register tests: its
// persons, members, share classes and movements, minutes and certificate log
// rows, the register switches at a known state and a fixed "today".
#include <cstdint>
#include <string>
#include <vector>

#include "tests/office_reports/office_fixture.h"

class RegistersTest : public OfficeTest {
 public:
  // Every switch of the combined register on, or off.
  static void allSwitches(uint8_t on);
  // The day number of d/m/y.
  static int32_t day(int d, int m, int y);

 protected:
  void SetUp() override;
  void TearDown() override;

  // The part file `file` under the temporary folder's Reports folder.
  std::string partFile(const std::string& file) const;
  bool partExists(const std::string& file) const;
};

constexpr int32_t kCompany = 7;

void addPerson(int32_t id, const std::string& title, const std::string& forenames, const std::string& surname);
// A member of kCompany with folio `folio` and member-company identifier "M<id>".
void addMember(int32_t id, const std::string& folio, int32_t personId, int32_t entered = 0, int32_t ceased = 0,
               int32_t company = kCompany);
void addShareType(int32_t id, const std::string& description, int32_t company = kCompany);
// A movement of member "M<member>"; ids are counted here.
void addMovement(int32_t member, int32_t shareType, int32_t date, long long shares, const std::string& number = "",
                 bool unregistered = false, int32_t company = kCompany, const std::string& type = "Allotment",
                 const std::string& payable = "1");
void addMinute(int32_t id, int32_t date, const std::string& subject, int32_t company = kCompany,
               const std::string& narrative = "");
void addCertificate(int32_t id, int32_t date, const std::string& type, const std::string& prefix, int32_t suffix,
                    int32_t member, long long shares, bool cancelled = false, const std::string& notes = "");
// The one record of CERT that the record-less pages read.
void addCertRecord();
