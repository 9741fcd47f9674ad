#pragma once
// The rules of the annual return's member-list extracts that need no table:
// the member balances per share class at the return date, which members and
// classes the list takes, when addresses are listed, when only significant
// holders are listed, the sort name and the address lines of a row.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace tq::forms_pre2009 {

// The balances of one return period, per member key and share class, built
// from the registered movements dated up to the return date.
class MemberBalances {
 public:
  MemberBalances(int32_t fromDate, int32_t toDate) : from_(fromDate), to_(toDate) {}
  // One movement; unregistered movements and those after the return date
  // are left out by the caller (and ignored here when passed).
  void add(std::string_view memberKey, int32_t shareTypeId, int32_t date, long long shares);
  // The member holds shares of the class at the return date, or dealt in
  // the class within the period.
  bool qualifies(std::string_view memberKey, int32_t shareTypeId) const;

 private:
  struct Entry {
    long long balance = 0;
    bool inPeriod = false;
  };
  int32_t from_, to_;
  std::map<std::pair<std::string, int32_t>, Entry> entries_;
};

// The first day of the return periods whose lists carry addresses only for
// traded public companies: 1 October 2008.
int32_t newListRulesFrom();

// A public company traded on a regulated market ("PLC" and the traded flag).
bool tradedPlc(std::string_view typeCompany, uint8_t tradedFlag);
// Only members with a significant holding are listed.
bool significantOnly(std::string_view typeCompany, uint8_t tradedFlag, int32_t toDate);
// The rows carry the members' addresses.
bool addressesListed(std::string_view typeCompany, uint8_t tradedFlag, int32_t toDate);

// The sort name: the clipped surname immediately followed by the forenames.
std::string sortName(std::string_view surname, std::string_view forenames);

// ADD1 to ADD5 of a row: the first line; the second, with ", " and the third
// when that is not blank; the town; the county; the postcode, with a line
// break and the country when there is one (the country alone without a postcode).
std::array<std::string, 5> addressRows(std::string_view add1, std::string_view add2, std::string_view add3,
                                       std::string_view town, std::string_view county, std::string_view postcode,
                                       std::string_view country);

// What decides whether a qualifying movement becomes a row.
struct RowFacts {
  int32_t movementDate = 0;
  int32_t entered = 0;         // MEM:DATE_ENTERED
  int32_t ceased = 0;          // MEM:DATE_CEASED (0 while a member)
  std::string_view memberId;   // MEM:MEMBERID (blank when the member row is missing)
  std::string_view memberKey;  // MOV:MEMBE_COMPANYRID
  // The changes list: the member is among the members with changes (in
  // place of the entry-date test of the full list).
  bool changesList = false;
  bool hasChanges = false;
  // Only significant holders are listed and this member is not one.
  bool notSignificant = false;
};
bool rowListed(const RowFacts& row, int32_t fromDate, int32_t toDate);

}  // namespace tq::forms_pre2009
