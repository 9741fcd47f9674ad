#pragma once
// The favourites of company searches: AddFavourite saves the current option
// under a description (on a thread of its own, from the hand-over values);
// UpdateFavourite amends the description of the favourite in the thread's
// ES_FAVOURITES buffer or deletes it (GLOBALREQUEST 2 or 3; 1 is refused),
// leaving GLOBALRESPONSE 1 completed or 2 cancelled.
namespace tq::ecorp {

void AddFavourite();
void UpdateFavourite();

namespace favourite {
enum Control { DESCRIPTION_PROMPT = 1, DESCRIPTION, ADD, EXIT, OK };
}

}  // namespace tq::ecorp
