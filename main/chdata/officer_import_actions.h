#pragma once
// The work of the officer import on one row of CHDATA_OFFICERS, with its log:
// a Companies House officer the own records lack is added (its person found
// or created), a linked officer that differs is reported (only its
// occupation for this directorship is brought into line), an own officer
// that Companies House does not show is reported. The company is the one in
// the COMPANY buffer.
#include <string>
#include <string_view>

#include "main/chcheck/chdata_request.h"

namespace tq::chdata {

// The import log: lines ended by CR LF, at most 1,000,000 characters.
class ImportLog {
 public:
  void add(std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class OfficerImport {
 public:
  // `residential`: new persons take the Companies House address as their
  // residential address (current rules).
  OfficerImport(chcheck::Rules rules, bool residential) : rules_(rules), residential_(residential) {}

  void addOfficer();
  void reportDifferences();
  void reportNotShown();
  const std::string& log() const { return log_.text(); }

 private:
  bool current() const { return rules_ == chcheck::Rules::Current; }
  bool findPerson(const std::string& line1);
  void buildPerson(const std::string& line1);
  void buildDirectorship(const std::string& line1, int32_t directorId);
  void syncOut();

  chcheck::Rules rules_;
  bool residential_;
  ImportLog log_;
};

}  // namespace tq::chdata
