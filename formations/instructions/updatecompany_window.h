#pragma once
// updatecompany: the formation instruction form. It works on the thread's
// ECORPATION record with the request in GLOBALREQUEST (1 insert, 2 change,
// 3 delete, 6 view) and ends with GLOBALRESPONSE 1 (completed) or 2.
namespace tq::ef {

void updatecompany();

// updatecompany_old: an instruction of the generation before October 2009,
// shown read-only whatever the request; ends with GLOBALRESPONSE 2.
void updatecompany_old();


}  // namespace tq::ef
