// The page's build of the program: main.cpp as it is, handing the page each
// answer it takes. The page draws the matrix from these, from what the
// program took, never from a second reading of the input; the dialogue is
// the same, byte for byte.
#include <emscripten.h>

EM_JS(void, order_taken, (int order), {
	if (Module['onOrderTaken']) Module['onOrderTaken'](order);
});

// Row and column counted from 0, as the program counts them.
EM_JS(void, element_taken, (int row, int column, int value), {
	if (Module['onElementTaken']) Module['onElementTaken'](row, column, value);
});

#define ORDER_TAKEN(order) order_taken(order)
#define ELEMENT_TAKEN(row, column, value) element_taken(row, column, value)

#include "../main.cpp"
