// suma-diagonala: asks for the order of a square matrix of integers and for
// each of its elements, then writes the sum of the main diagonal.

#include <cstdint>
#include <iostream>

namespace {

const char program[] = "suma-diagonala";
const std::int32_t max_order = 10;

// Reads the next integer from standard input. Returns nullptr when it was
// read, otherwise why there is no number to take.
const char *read_number(std::int32_t &value)
{
	// Skipping the blanks first tells a missing number from a lone sign.
	if ((std::cin >> std::ws).eof())
		return "lipseste (intrarea s-a terminat)";
	if (std::cin >> value)
		return nullptr;
	// A failed extraction leaves 0 when no digits came, and the nearest
	// limit when the number does not fit.
	if (value == 0)
		return "nu este un numar intreg";
	return "numar in afara intervalului [-2147483648, 2147483647]";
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
	if ((error = read_number(n)) != nullptr) {
		std::cerr << program << ": ordinul: " << error << '\n';
		return 1;
	}
	if (n > max_order) {
		std::cerr << program << ": ordinul: poate fi cel mult "
		          << max_order << '\n';
		return 1;
	}

	for (std::int32_t i = 0; i < n; i++)
		for (std::int32_t j = 0; j < n; j++) {
			std::cout << "a[" << i + 1 << "][" << j + 1 << "]=";
			if ((error = read_number(a[i][j])) != nullptr) {
				std::cerr << program << ": elementul a[" << i + 1
				          << "][" << j + 1 << "]: " << error << '\n';
				return 1;
			}
		}

	for (std::int32_t i = 0; i < n; i++)
		suma += a[i][i];
	std::cout << "Suma elementelor de pe diagonala principala este " << suma;

	// A sum that never reached its reader is no success.
	if (!std::cout.flush()) {
		std::cerr << program << ": iesirea standard: nu s-a putut scrie\n";
		return 1;
	}
	return 0;
}
