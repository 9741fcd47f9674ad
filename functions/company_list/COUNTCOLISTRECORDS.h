#pragma once
// COUNTCOLISTRECORDS: counts the companies the action filter lets through,
// refreshing each company's list flags and rebuilding the MANAGER list.
// COMPANY, COLISTFLAGS, EF_LOG_HEADER and ALIAS_FILINGACTION are open on the
// calling thread.
#include <cstdint>

namespace tq {

namespace colist {
struct Companies;
}

// 0 without counting when GLO::DISABLECOLISTFILTERCOUNT is set.
int32_t COUNTCOLISTRECORDS();
// The same over the companies already read (the recount reads them once).
int32_t COUNTCOLISTRECORDS(const colist::Companies& companies);

}  // namespace tq
