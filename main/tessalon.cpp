// Entry of tessalon.
#include "main/frame/program_entry.h"

int main(int argc, char** argv) { return tq::tessalonMain(argc, argv); }
