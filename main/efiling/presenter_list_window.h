#pragma once
// PresenterList: the window "Presenters": every presenter of the practice by
// name, with ticks for e-filing and Consentry; New, Open and Delete through
// the presenter form. One instance at a time: a second start brings the open
// one to the front.
namespace tq {

void PresenterList();

}  // namespace tq
