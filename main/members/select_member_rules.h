#pragma once
// The member selection list: which members it shows as at a date, which in
// red, and its two orders.
#include <cstdint>
#include <string>
#include <string_view>

#include "main/common/paged_list.h"

namespace tq::members {

// Listed: not the member left out (`leftOut`, compared as text), and with
// "Include All" (`all`) every member, otherwise only those entered on or
// before `asAt` and not ceased on or before it.
bool memberListed(int32_t entered, int32_t ceased, int32_t asAt, bool all, std::string_view folio,
                  std::string_view leftOut);

// Shown in red: not a member on `asAt` (entered after it, or ceased on or before it).
bool notMemberOn(int32_t entered, int32_t ceased, int32_t asAt);

enum class SelectOrder { Name, Folio };

// The view of company `companyId`'s members in one order (MEMBERS and PERSON
// open); each row's cells: surname, forenames, folio.
common::PagedView selectMemberView(int32_t companyId, SelectOrder order, int32_t asAt, bool all,
                                   const std::string& leftOut);

}  // namespace tq::members
