#pragma once
// COUNTCOLISTRECORDS: counts the companies the action filter lets through,
// refreshing each company's list flags and rebuilding the MANAGER list.
// COMPANY, COLISTFLAGS, EF_LOG_HEADER and ALIAS_FILINGACTION are open on the
// calling thread.
#include <cstdint>

namespace tq {

// 0 without counting when GLO::DISABLECOLISTFILTERCOUNT is set.
int32_t COUNTCOLISTRECORDS();

}  // namespace tq
