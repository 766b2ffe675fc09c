// The page's build of the program: main.cpp as it is, handing the page each
// answer it takes and the sum it writes. The page draws the matrix and the
// sum below the terminal from these, from what the program took and
// wrote, never from a second reading of the input or of the screen; the
// dialogue is the same, byte for byte.
#include <emscripten.h>

EM_JS(void, order_taken, (int order), {
	if (Module['onOrderTaken']) Module['onOrderTaken'](order);
});

// Row and column counted from 0, as the program counts them.
EM_JS(void, element_taken, (int row, int column, int value), {
	if (Module['onElementTaken']) Module['onElementTaken'](row, column, value);
});

// The sum, as the program writes it: a double holds it exactly, since
// ten 32-bit elements add up to less than 2^53.
EM_JS(void, sum_written, (double sum), {
	if (Module['onSumWritten']) Module['onSumWritten'](sum);
});

#define ORDER_TAKEN(order) order_taken(order)
#define ELEMENT_TAKEN(row, column, value) element_taken(row, column, value)
#define SUM_WRITTEN(sum) sum_written(static_cast<double>(sum))

#include "../main.cpp"
