#pragma once
// What the persons lists do alike with a sort order of PERSON: the key walked,
// the sort field for the thumb and the locator that puts a typed text into it.
#include <string>

#include "main/common/paged_list.h"

namespace tq::persons {

// The sort field's text of an order in the buffer, and putting a text into it.
using PersonSortText = std::string (*)(int order);
using PersonSetSortText = void (*)(int order, const std::string& text);

// A view of PERSON in key `key` sorted by `order`, with its sort field, locator
// and thumb key table; the caller adds the rows and any filter.
common::PagedView personOrderView(int key, int order, PersonSortText sortText, PersonSetSortText setSortText);

}  // namespace tq::persons
