#pragma once
// What the Company List's recount needs of each company, read in one walk of
// the companies file: the list's count and flags and the annual-return
// reminders then work from it, instead of a walk (and look-ups) of their own.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tq::colist {

struct CompanyFacts {
  int32_t id = 0;
  int32_t nextArTo = 0;   // next annual return made up to
  int32_t archiveFlag = 0;  // 1: hidden
  bool named = false;     // the name is not blank
  bool llp = false;
  std::string regNo, name;
  std::string manager;    // in capitals, at most 20 characters
};

struct Companies {
  std::vector<CompanyFacts> all;  // in file order
  // The first company of each registration number (the one a look-up by that
  // key finds: its duplicates come after it in file order).
  std::unordered_map<std::string, size_t> byRegNo;

  const CompanyFacts* findRegNo(const std::string& regNo) const;
};

// COMPANY is open on the calling thread.
Companies readCompanies();

}  // namespace tq::colist
