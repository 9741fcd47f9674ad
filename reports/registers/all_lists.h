#pragma once
// The lists across companies of the Company List's selection:
// "List of All Directors and Secretaries" (every appointment without a
// leaving date) and "List of All Members" (every membership without a date
// ceased), grouped under each person's name. Started on threads of their own
// by the Company List and the people list.
namespace tq {

void PRINTALLDIRECTORS();
void PRINTALLMEMBERS();

}  // namespace tq
