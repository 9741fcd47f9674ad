#pragma once
// The five lists of the person form without the window: the person's
// directorships and secretaryships (hidden companies left out), external
// directorships, memberships (hidden companies left out) and share
// certificates, each limited to the person; and the company password that
// guards opening a row of a protected company.
#include <cstdint>
#include <string>
#include <vector>

#include "main/common/paged_list.h"

namespace tq::persons {

enum class PersonList { Directorships, Others, Secretaryships, Memberships, Certificates };

// `certificateOrder`: 1 by share description (also the Date heading), 2 by company name.
common::PagedView personListView(PersonList list, int32_t personId, int certificateOrder = 1);
std::vector<rt::ui::Column> personListColumns(PersonList list);

// Memberships of the person in companies of type "LLP" that are not hidden
// (MEMBERS and COMPANY open).
long llpMemberships(int32_t personId);

// Whether the typed entry opens a company with this password: not blank and
// equal to the company's password or the master password.
bool companyPasswordAccepted(std::string_view entered, std::string_view companyPassword,
                             std::string_view masterPassword);
std::string companyPasswordNotes(bool masterPasswordSet);

}  // namespace tq::persons
