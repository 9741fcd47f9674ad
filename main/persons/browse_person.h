#pragma once
// BrowsePerson: the window "People in All Companies", one list of every
// person with its task panel. Called on the caller's thread; GLOBALRESPONSE
// 1 after "Close", else 2. One list per process: a second call brings the
// open one forward.
namespace tq {

void BrowsePerson();

enum BrowsePersonControl : int {
  BP_SHOWDUPLICATES = 1, BP_HELP, BP_CLOSE, BP_LIST, BP_TASKPANEL, BP_INSERT, BP_CHANGE, BP_DELETE, BP_SHEET,
  BP_TAB1, BP_REMOVEUNLINKED, BP_AGEEXCEPTION, BP_PRINTDETAIL, BP_PRINTALLPERSONS, BP_PRINTALLDIRECTORS,
  BP_PRINTALLMEMBERS, BP_EXCLUDE, BP_BUTTONHELP, BP_TOTALS, BP_PROTECTED, BP_CHECKDUPLICATES, BP_MERGE,
};

}  // namespace tq
