# Copies the compile database `in` to `out` without the GCC-only flags `flags`, which clang refuses. Leaves `out`
# untouched when it would not change, so that what was read against it is not read again.

file(READ "${in}" commands)
foreach(flag IN LISTS flags)
  string(REPLACE " ${flag}" "" commands "${commands}")
endforeach()
# Nor the standard headers precompiled by GCC: without them, a source that leaves out a header it uses fails here.
string(REGEX REPLACE " -Winvalid-pch -include [^ ]*/cmake_pch\\.hxx" "" commands "${commands}")
file(WRITE "${out}.new" "${commands}")
file(COPY_FILE "${out}.new" "${out}" ONLY_IF_DIFFERENT)
file(REMOVE "${out}.new")
