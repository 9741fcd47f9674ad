#pragma once
// The e-filing data print-out of Form 88(2): the shareholders, share classes
// and currencies of the work files joined into one PDF, offered through the
// print options of the current company. Started on a thread of its own.
namespace tq {

void Efile882DataPDF();

}  // namespace tq
