#pragma once
// REMOVEUNLINKEDPERSONS: deletes every person who is an officer or member of
// no company (with the person's reminders and other directorships), behind a
// progress window that cannot be cancelled.
namespace tq {

// Ends with the message "<n> entries were deleted.".
void REMOVEUNLINKEDPERSONS();

}  // namespace tq
