#pragma once
// The share classes of the statement of capital with their rights, as the
// rights pages of the return of allotment and the voting-rights pages of the
// annual return print them.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::forms2009 {

struct ShareClass {
  int32_t id = 0;
  std::string description, rights;
};

enum class Rights { Prescribed, Voting };

// Each class of SHARETYPECAPITAL once, in the order of its currency key, with
// its SHARETYPES description and its prescribed particulars or voting rights
// cut to `limit` characters.
std::vector<ShareClass> shareClasses(Rights rights, size_t limit);

// The classes in pages of `perPage`, the last holding the remainder; none
// for no class.
std::vector<std::vector<ShareClass>> classPages(const std::vector<ShareClass>& classes, size_t perPage);

}  // namespace tq::forms2009
