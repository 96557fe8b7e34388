// Prints the seconds that opening a library takes. A process can do that only once.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 2 || !dlopen(argv[1], RTLD_NOW))
        return 1;
    std::printf("%.9f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
