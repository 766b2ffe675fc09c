// The least a program can do that writes: one byte, through C stdio. What
// it costs is loading, linking and starting a program at all, the floor
// under which no dialogue can go.
#include <cstdio>

int main()
{
	return std::fputs("0", stdout) < 0;
}
