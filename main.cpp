// suma-diagonala: asks for the order of a square matrix of integers and for
// each of its elements, then writes the sum of the main diagonal.

#include <cstdint>
#include <cstdio>
#include <iostream>

namespace {

const char program[] = "suma-diagonala";
const std::int32_t max_order = 10;
const char order_too_large[] = "poate fi cel mult 10";
static_assert(max_order == 10, "order_too_large names the limit");
const char unreadable[] = "nu s-a putut citi";

// Reads the next integer from standard input. Returns nullptr when it was
// read, otherwise why there is no number to take: `unreadable` when
// standard input itself failed.
const char *read_number(std::int32_t &value)
{
	// Skipping the blanks first tells a missing number from a lone sign.
	bool ended = (std::cin >> std::ws).eof();
	if (!ended)
		std::cin >> value;
	// The C++ stream takes a read error for the end of the input; the C
	// stream under it, which it stays synchronised with, tells them apart.
	if (std::ferror(stdin))
		return unreadable;
	if (ended)
		return "lipseste (intrarea s-a terminat)";
	if (!std::cin.fail())
		return nullptr;
	// A failed extraction leaves 0 when no digits came, and the nearest
	// limit when the number does not fit.
	if (value == 0)
		return "nu este un numar intreg";
	return "numar in afara intervalului [-2147483648, 2147483647]";
}

// Says on standard error what stopped the run, and returns its exit status.
int fail(const char *about, const char *why)
{
	// A read error is standard input's, whichever number it was reading.
	if (why == unreadable)
		about = "intrarea standard";
	std::cerr << program << ": " << about << ": " << why << '\n';
	return 1;
}

} // namespace

int main()
{
	std::int32_t a[max_order][max_order];
	std::int32_t n;
	std::int64_t suma = 0; // ten 32-bit elements always fit
	const char *error;

	// Standard input is tied to standard output, so each prompt is
	// flushed before the read that waits for its answer.
	std::cout << "Matricea patratica de ordin ";
	if ((error = read_number(n)) != nullptr)
		return fail("ordinul", error);
	if (n > max_order)
		return fail("ordinul", order_too_large);

	for (std::int32_t i = 0; i < n; i++)
		for (std::int32_t j = 0; j < n; j++) {
			std::cout << "a[" << i + 1 << "][" << j + 1 << "]=";
			if ((error = read_number(a[i][j])) != nullptr) {
				char element[sizeof "elementul a[-2147483648][-2147483648]"];
				std::snprintf(element, sizeof element, "elementul a[%d][%d]",
				              static_cast<int>(i + 1), static_cast<int>(j + 1));
				return fail(element, error);
			}
		}

	for (std::int32_t i = 0; i < n; i++)
		suma += a[i][i];
	std::cout << "Suma elementelor de pe diagonala principala este " << suma;

	// A sum that never reached its reader is no success.
	if (!std::cout.flush())
		return fail("iesirea standard", "nu s-a putut scrie");
	return 0;
}
