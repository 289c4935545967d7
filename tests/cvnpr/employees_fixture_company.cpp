#include "tests/fixtures/company.cpp"
