#pragma once
// PresenterList: the window "Presenters": every presenter of the practice by
// name, with ticks for e-filing and Consentry; New, Open and Delete through
// the presenter form. One instance at a time: a second start brings the open
// one to the front.
#include <cstdint>
#include <string_view>

#include "dictionary/tables/person/presenters.h"

namespace tq {

void PresenterList();

namespace presenter_list {

enum : int { LIST = 1, NEW, OPEN, REMOVE, CLOSE };

// The two ticks of a row: e-filing when the method is "XM", Consentry when it
// is switched on as well.
bool efilingTick(const PRESENTERS_RECORD& p);
bool consentryTick(const PRESENTERS_RECORD& p);

}  // namespace presenter_list

}  // namespace tq
