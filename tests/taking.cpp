// The program as the web page builds it (web/program.cpp), handing what it
// takes and the sum it writes to file descriptor 3, a line each: "order N",
// "element ROW COLUMN VALUE" (counted from 0) and "sum S". The browser
// tests run it at a terminal to know what the page's matrix and sum must
// be; its dialogue is the program's, byte for byte.
#include <cinttypes>
#include <cstdio>
#include <unistd.h>

#define ORDER_TAKEN(order) dprintf(3, "order %" PRId32 "\n", order)
#define ELEMENT_TAKEN(row, column, value) dprintf(3, "element %" PRId32 " %" PRId32 " %" PRId32 "\n", row, column, value)
#define SUM_WRITTEN(sum) dprintf(3, "sum %" PRId64 "\n", sum)

#include "../main.cpp"
