#pragma once
// updatecompany: the formation instruction form. It works on the thread's
// ECORPATION record with the request in GLOBALREQUEST (1 insert, 2 change,
// 3 delete, 6 view) and ends with GLOBALRESPONSE 1 (completed) or 2.
namespace tq::ef {

void updatecompany();

}  // namespace tq::ef
