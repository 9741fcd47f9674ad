#pragma once
// The orders of "Select Person": the columns whose heading sorts the list
// (Surname, which sorts by the name the person is filed as, Address 1, Town,
// County, Postcode and Reference) and what a click on a heading does.
namespace tq::ef {

struct PersonOrder {
  int column = 1;  // the list column sorted by
  bool descending = false;
};

// A click on the heading of `column`: the sort column again reverses the
// order, another sorting column becomes the order ascending, the other
// columns change nothing.
PersonOrder afterPersonHeadingClick(PersonOrder order, int column);
bool sortsPersons(int column);

}  // namespace tq::ef
