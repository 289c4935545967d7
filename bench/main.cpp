// The main of every benchmark program: CVN_BENCH names the program (bench_tables), whose code is
// bench/<program>.cpp in a namespace of that name (bench/CMakeLists.txt).
namespace CVN_BENCH {
int run(int argc, char** argv);
}

int main(int argc, char** argv) { return CVN_BENCH::run(argc, argv); }
