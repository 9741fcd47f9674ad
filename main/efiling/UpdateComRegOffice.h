#pragma once
// UpdateComRegOffice: copies the address of the presenter in the thread's
// PRESENTERS buffer into the registered office of every company of that
// presenter marked "Registered Office at Presenter", through the company's
// integrity routine, and leaves an AD01 (LL AD01 for an LLP) reminder for each
// office that really changed. Shows its progress; companies it could not
// update are listed at the end. Also registered by name (p1: presenter ID).
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

void UpdateComRegOffice(int32_t presenterId);

namespace efiling {

// The run without its window: the names of the companies whose office could
// not be written (or whose reminder could not be added).
std::vector<std::string> moveRegisteredOffices(int32_t presenterId, const std::vector<int32_t>& companies);
// The companies of the presenter with their office at the presenter, in name order.
std::vector<int32_t> companiesWithOfficeAtPresenter(int32_t presenterId);

}  // namespace efiling

}  // namespace tq
