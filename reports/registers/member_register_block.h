#pragma once
// The register of members entry of one member: the member block, its
// registered movements class by class with running balances and class
// totals, or the no-detail line. Section 8 of the combined register prints
// it for every member of the period, the single register for one member
// (its own footer with "Page n", "Surname:" alone, no rule above "Notes:").
#include <memory>

namespace rt::report {
class Report;
struct Control;
}  // namespace rt::report

namespace tq::registers {

class MemberRegister {
 public:
  explicit MemberRegister(bool single);
  ~MemberRegister();
  rt::report::Report& report();
  // The page header's long company name (the body moves down by its extra lines).
  const rt::report::Control* longName() const;
  // Prints the current member (MEMBERS, PERSON and COMPANY buffers); with the
  // residential address when `residential`.
  void print(rt::report::Report& r, bool residential);

 private:
  struct Layout;
  std::unique_ptr<Layout> layout_;
};

}  // namespace tq::registers
