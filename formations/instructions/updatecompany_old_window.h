#pragma once
// updatecompany_old: the form of an instruction of the generation before
// October 2009 (memorandum and articles, authorised share capital). It shows
// the thread's ECORPATION record whatever the request, stores nothing and
// ends with GLOBALRESPONSE 2.
namespace tq::ef {

void updatecompany_old();

}  // namespace tq::ef
