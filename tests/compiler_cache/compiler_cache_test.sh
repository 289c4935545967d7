#!/bin/sh
# The compiler cache as the build calls it (CMakeLists.txt) never serves a file an object compiled from
# an older text of its headers. A header saved while a file that includes it compiles (an editor's save
# during a build, a checkout changing files under a running build; each test file is a header of its
# batch) leaves the cache to hash the header's new text after the compile: with the check of headers
# newer than the compile turned off (CCACHE_SLOPPINESS include_file_mtime, include_file_ctime) the
# object of the old text was kept under the new text, in the cache every checkout shares, and each later
# build of that text took it until the text changed again (a statement that ran as if it were not there,
# "gone" as soon as anything else in the file was edited).
#
#   compiler_cache_test.sh COMPILER LAUNCHER...   (the build's CMAKE_CXX_COMPILER and CMAKE_CXX_COMPILER_LAUNCHER)
set -eu
compiler=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/cvn-ccache-XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin" "$dir/src"
# the compiler under its own name (the cache tells compilers by name), saving the header anew once it
# has compiled, as the cache has yet to hash the headers
cat >"$dir/bin/$(basename "$compiler")" <<WRAP
#!/bin/sh
"$compiler" "\$@" || exit \$?
if [ -n "\${SAVE_DURING:-}" ]; then printf 'int value() { return 2; }\n' >"$dir/src/b.h"; fi
WRAP
chmod +x "$dir/bin/$(basename "$compiler")"
cd "$dir/src"
printf '#include "b.h"\n#include <cstdio>\nint main() { std::printf("%%d\\n", value()); }\n' >a.cpp
printf 'int value() { return 1; }\n' >b.h
export CCACHE_DIR="$dir/cache"
build() { "$@" "$dir/bin/$(basename "$compiler")" -MD -MF a.d -c a.cpp -o a.o && "$compiler" a.o -o a; }
SAVE_DURING=1 build "$@"
first=$(./a)
rm -f a.o a
build "$@"
second=$(./a)
echo "compiled while b.h was saved from 1 to 2: $first; compiled again with b.h at 2: $second"
[ "$second" = 2 ] || { echo "the compiler cache served the object of b.h's older text" >&2; exit 1; }
