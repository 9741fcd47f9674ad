#pragma once
// The companies that the Company List currently shows (its presenter,
// manager and archive selection and its action filter), worked out once when
// a report across companies starts, with the list's two descriptions of that
// selection: a change on the list meanwhile cannot mix two selections.
#include <cstdint>
#include <string>
#include <unordered_set>

namespace tq::registers {

class CompanySelection {
 public:
  // Walks COMPANY (opened here) through PROCESSACTIONFILTER.
  CompanySelection();
  bool shows(int32_t companyId) const { return shown_.count(companyId) != 0; }
  const std::string& managerPresenter() const { return managerPresenter_; }
  const std::string& description() const { return description_; }
  // The heading, CR LF, the two descriptions without trailing blanks, CR LF between them.
  std::string longDescription(const std::string& heading) const;

 private:
  std::unordered_set<int32_t> shown_;
  std::string managerPresenter_, description_;
};

}  // namespace tq::registers
