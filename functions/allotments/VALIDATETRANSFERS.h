#pragma once
// VALIDATETRANSFERS: lists the share classes and transfers whose registered
// transfer entries do not net to zero.
#include <cstdint>
#include <string>

namespace tq {

// The report (CR LF lines, at most 10000 characters) of the company's
// transfers up to asAtDate; empty when every transfer nets to zero.
std::string VALIDATETRANSFERS(int32_t coid, int32_t asAtDate);

}  // namespace tq
