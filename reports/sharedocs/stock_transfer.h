#pragma once
// STOCK_TRANSFER: the stock transfer form of the transfer TRANSFERNO of the
// company COID, two portrait pages (the form, and the certificate of exemption
// below the stamp duty threshold), after the margin window. A transfer is two
// "Transfer" entries with one number: the transferor's negative entry and the
// transferee's positive one; anything else is refused with a message and
// nothing is printed.
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq {

void STOCK_TRANSFER();

namespace stock_transfer {
// The refusal for a count of "Transfer" entries other than 2 (blank for 2).
std::string countRefusal(int count, std::string_view transferNo);
// The consideration text: the payment reference when the entry carries no
// amount credited, total or amount per share, else blank.
std::string considerationWords(const rt::Decimal& credited, const rt::Decimal& total, const rt::Decimal& perShare,
                               std::string_view paidRef);
// The holder block: the name, the joint holder's line when there is one,
// then the address text (each part followed by CR LF).
std::string holderBlock(std::string_view name, std::string_view joint, std::string_view addressText);
}  // namespace stock_transfer

}  // namespace tq
