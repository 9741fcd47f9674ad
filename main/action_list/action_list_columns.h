#pragma once
// The columns of the action list: the heading line and one company's line,
// written into the XMAILMERGE2 buffer of the calling thread (61 columns A to
// BJ without AV; the 56 named ones are A to BE, BF to BJ stay empty).
#include <cstdint>

namespace tq::action_list {

inline constexpr int kNamedColumns = 56;

// The headings; those of the ten user dates are the captions of the MINWIZ
// buffer.
void fillHeadings();

// The line of the company in the COMPANY buffer; `presenterFound` tells
// whether PRESENTERS holds its presenter, `awaitingAuthority` whether an
// authority to file is awaited.
void fillCompany(bool presenterFound, bool awaitingAuthority);

}  // namespace tq::action_list
