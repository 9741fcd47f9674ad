#pragma once
// A member and its person as the share documents print them: the name, the
// joint holder's line, the address parts and the payee line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::sharedocs {

struct Holder {
  bool found = false;          // the member was read
  std::string folio;           // MEM:MEMBERID
  std::string memberCompanyId;
  int32_t personId = 0;
  std::string title, forenames, surname;
  std::string name;            // title, forenames and surname
  std::string joint;           // "& " and the joint holder's name, or blank
  std::array<std::string, 7> address;  // address lines 1 to 3, town, county, postcode, country
  std::string payee;           // "(Dividend paid to: ...)" or blank
  std::string niNumber;
  bool noTax = false;
  // The name, the joint holder's line when not blank, then the non-blank
  // address parts, one per line (CR LF between).
  std::string nameAndAddress() const;
  // The non-blank address parts, each followed by CR LF.
  std::string addressText() const;
};

// Reads the member by its member-company identifier, and its person; a record
// that cannot be read leaves its values blank.
Holder readHolder(std::string_view memberCompanyId);

// The person of the current PERSON buffer into `h` (name and address).
void takePerson(Holder& h);

// The current COMPANY record's full name: the long-name memo when not blank, else COM:NAME.
std::string companyFullName();

// Reads the company `id` into the thread's COMPANY buffer (cleared when missing).
bool readCompany(int32_t id);

}  // namespace tq::sharedocs
