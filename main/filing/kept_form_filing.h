#pragma once
// The steps an e-filing window of a return or company form takes once its form is kept in
// the work files, written once: the company and its presenter read again,
// the presenter's PIN asked, the presenter's gateway credential handed on,
// the printed form made for a client-authority request, the presenter's XML
// filing checked, then the form's own submission. The window holds whatever
// lock keeps its work tables for the whole of it.
#include <functional>

namespace tq::filing {

struct KeptFormFiling {
  bool awaitAuthority = false;
  std::function<void()> readRecords;        // the company and its presenter into the thread's buffers
  std::function<void()> printForAuthority;  // the printed form the client is asked to authorise
  std::function<void()> submit;             // files the kept form
  bool checksXmlFiling = true;              // false: a form filed whatever the presenter's method
};

// False when the PIN was refused: nothing filed, the work files released.
// A presenter that does not file by XML (or XML filing switched off) is told
// so, with the work files released and nothing submitted.
bool fileKeptForm(const KeptFormFiling& steps);

}  // namespace tq::filing
