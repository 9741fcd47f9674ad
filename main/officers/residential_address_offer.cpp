/*
 * Offers to copy an address into the person in PER when the service-address option moves from 2 or
 * 3 back to 1 and the person has no residential address. residentialAddressQuestion decides
 * whether the question is due and builds its text. offerResidentialAddress asks the question,
 * fills PER from COM or from the given lines, and rewrites the PERSON row. Either function gives
 * an empty or false result whenever the question is not due.
 */
#include "main/officers/residential_address_offer.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::officers {

std::string residentialAddressQuestion(int opening, int option) {
  // Example: opening 3 with option 1 passes this test, while opening 1, or any option other than
  // 1, gives an empty string.
  if (option != 1 || (opening != 2 && opening != 3)) return {};
  for (const auto* part : {&PER.ADDRESS1, &PER.ADDRESS2, &PER.ADDRESS3})
    if (!part->blank()) return {};
  if (!PER.ADDRESSTOWN.blank() || !PER.ADDRESSCOUNTY.blank() || !PER.ADDRESSPOSTCODE.blank()) return {};
  const bool office = opening == 2;
  return std::string("You have changed the Service Address option from \"") + (office ? "Registered Office" : "Other") +
         "\" to \"Residential Address\" but this person does not have a Residential Address.||Do you want to make "
         "this person's \"Residential Address\" the same as the " +
         (office ? "Registered Office Address?" : "\"Other\" Service Address?");
}

bool offerResidentialAddress(int opening, int option, const AddressLines& other) {
  const std::string question = residentialAddressQuestion(opening, option);
  if (question.empty()) return false;
  if (rt::message(question, "Service Address", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) != rt::BUTTON_YES)
    return false;
  if (opening == 2) {
    PER.ADDRESS1 = COM.ADD1, PER.ADDRESS2 = COM.ADD2, PER.ADDRESS3.clear();
    PER.ADDRESSTOWN = COM.ADD3, PER.ADDRESSCOUNTY = COM.ADD4;
    // The office address has no third line here, so ADDRESS3 is cleared, and the company's fifth
    // line is clipped and limited to 15 characters by rt::cut to become the postcode.
    PER.ADDRESSPOSTCODE = rt::cut(COM.ADD5.clip(), 15);
    PER.ADDRESSCOUNTRY = COM.ADD_COUNTRY, PER.COUNTRYISO = COM.COUNTRYISO;
  } else {
    PER.ADDRESS1 = other.line1, PER.ADDRESS2 = other.line2, PER.ADDRESS3 = other.line3;
    PER.ADDRESSTOWN = other.town, PER.ADDRESSCOUNTY = other.county;
    PER.ADDRESSPOSTCODE = other.postcode, PER.ADDRESSCOUNTRY = other.country;
    PER.COUNTRYISO = other.countryIso;
  }
  // The row is read again under the new values, so the write replaces the
  // person's own row whatever the buffer's position was.
  const PERSON_RECORD now = PER;
  PERSON.clear();
  PER.PERSONID = now.PERSONID;
  // If the person's row is not found, nothing is written and the function answers false, even
  // though PER already holds the copied address.
  const bool found = PERSON.get(PER.BYPERSONID) == rt::kNoError;
  PER = now;
  if (found && PERSON.put() != rt::kNoError) {
    rt::message("The person's Residential Address could not be written: " + rt::clip(PERSON.errorText()),
                "Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
    return false;
  }
  return found;
}

}  // namespace tq::officers
