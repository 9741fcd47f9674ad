/*
 * Turns an error number from the Companies House gateway into a message for the user. A fixed set
 * of numbers and ranges reads as the output service being unavailable, with the number quoted.
 * Other numbers are looked up in a table, where one text can serve several numbers. A number not
 * in the table gets a general text with the number and advice to contact the supplier. Every
 * result is cut to 500.
 */
#include "functions/messages/GETCH_ERRORTEXT.h"

#include <initializer_list>
#include <string_view>

#include "runtime/core/text_value.h"

namespace tq {
namespace {

// One entry: all the numbers that share a text.
struct ErrorText {
  std::initializer_list<int32_t> numbers;
  std::string_view text;
};

// Shared by 606, 5003 and 9821.
const std::string_view kAccountDetails =
    "Invalid account details - Please check the \"Sender ID\" and \"Customer Password\" in File > Subscription "
    "Details > XML Gateway tab.";

// No number appears in two entries, and none falls in outputServiceDown's set, so the order of the
// entries does not change any result.
const ErrorText kTexts[] = {
    {{502},
     "Authorisation Failure - Please check the \"Sender ID\" and \"Customer Password\" in File > Subscription "
     "Details > XML Gateway tab."},
    {{503}, "Repeat/non-incremental Transaction ID"},
    {{504}, "Companies House have reported \"Too many requests submitted\""},
    {{600, 601, 9001}, "Company not found at Companies House."},
    {{606, 5003, 9821}, kAccountDetails},
    {{700},
     "Data returned is that of the branch company.  Company name & number reflect that of the parent company."},
    {{701}, "No data available for this company."},
    {{702}, "Server Temporarily Busy."},
    {{703}, "Document order may take some time to satisfy."},
    {{5006, 9984}, "Companies House reports \"You have insufficient funds on your account to proceed\"."},
    {{5007}, "Companies House reports \"This customer account has been suspended\"."},
    {{7015}, "The previously scanned image is no longer available on the Image Server."},
    {{8023}, "Companies House reports \"No Documents Found\"."},
    {{8026}, "Companies House reports \"No Documents in an accepted or rejected state\"."},
    {{9003}, "No appointments found."},
    {{9005}, "There are no transactions for this company."},
    {{9007}, "There are no valid transactions for transaction type or dates given."},
    {{9011}, "No information available - Details for the selected company have been archived from the service."},
    {{9101}, "The Company number is not in a valid format."},
    {{9201}, "No directors found to meet the input criteria."},
    {{9211, 9221}, "No appointments found to meet the input criteria."},
    {{9212, 9213},
     "Access to this information is not available.||Please contact Companies House on (029) 2034 8404 for further "
     "details."},
    {{9361, 9362}, "This company has no insolvency details registered - insolvency details available since 1986."},
    {{9363, 9364},
     "This case has no practitioner details registered - Practitioner details available since 23/11/1998 - Please "
     "Note: Practitioner details for voluntary liquidations are only available when the form 600 has been filed - "
     "Practitioner details for compulsory liquidations are only available if the winding up order was made after "
     "1996"},
    {{9501}, "Company is not an overseas company."},
    {{9502}, "Query on Northern Ireland company - refer to Belfast registry."},
    {{9503}, "No supplementary overseas company information available."},
    {{9511}, "No branch details available for this company."},
    {{9602}, "This company has no mortgages registered."},
    {{9603}, "There are no mortgage details available."},
    {{9604}, "No mortgage details available for the dates specified."},
    {{9611}, "There are no charge details available."},
    {{999990}, "Request cancelled by user."},
    {{999997}, "The response from Companies House does not relate to the query sent.||Please try again."},
    {{999998, 999999},
     "Could not communicate with Companies House.||This may be due to either:|a problem with your Internet "
     "connection|or that Companies House \"XML Gateway\" is not running||Please note that Companies House XML "
     "gateway may not be operational during evenings, weekends and public holidays."},
};

// The set is 0 to 16, 1100, 1101, 1200, 1201 and 6001 to 6005, all inclusive. For example, 12
// gives the service text, while 17 or any negative number goes on to the table.
bool outputServiceDown(int32_t n) {
  return (n >= 0 && n <= 16) || n == 1100 || n == 1101 || n == 1200 || n == 1201 || (n >= 6001 && n <= 6005);
}

}  // namespace

std::string GETCH_ERRORTEXT(int32_t chErrorNumber) {
  std::string number = std::to_string(chErrorNumber);
  std::string text;
  // This test comes before the table lookup, so a number in both would get the service text.
  if (outputServiceDown(chErrorNumber)) {
    text = "Companies House \"Output Service\" is not currently available (errorcode " + number +
           "). Please try again later.";
  } else {
    // The search does not stop at a match, so the last matching entry wins; with each number
    // listed once, that is the only match.
    for (const auto& e : kTexts)
      for (int32_t n : e.numbers)
        if (n == chErrorNumber) text = e.text;
    // For example, 1234 is not in the table and gets the general text quoting "errorcode 1234".
    if (text.empty())
      text = "An unexpected error has ocurred (errorcode " + number +
             ").||If this problem persists, please contact your supplier.";
  }
  // The cut applies to every branch, including the quoted-number texts.
  return rt::cut(text, 500);
}

}  // namespace tq
