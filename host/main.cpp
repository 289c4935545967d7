// cvnhost: the stand-in for the suite's main program (see app.h).
#include <iostream>

#include "host/app.h"

int main(int argc, char** argv) { return host::runHost(argc, argv, std::cout, std::cerr); }
