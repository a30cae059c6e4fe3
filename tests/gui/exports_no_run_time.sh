#!/bin/bash
# The program carries its own copy of the C++ run time and of GCC's
# unwinder, while the spell checker's libraries (and a GL driver) load the
# shared libstdc++ and libgcc_s into the same process. The two copies stay
# apart only as long as the executable exports none of its symbols: an
# exported operator new or __cxa_begin_cleanup would be what a shared
# library's calls bind to, ahead of its own run time. So the executable's
# dynamic symbol table may define only the linker's markers and the C
# library's data it holds by copy (versioned GLIBC_*). Read with readelf,
# which reads every architecture's ELF files, so a cross-build checks its
# own executable too.
set -u
program=$1
symbols=$(readelf --dyn-syms --wide "$program") || {
  echo "readelf could not read the dynamic symbols of $program"
  exit 1
}
# Columns: Num: Value Size Type Bind Vis Ndx Name [(version index)]; a
# defined symbol has a section number in Ndx.
defined=$(awk '$5 != "LOCAL" && $7 ~ /^[0-9]+$/' <<<"$symbols")
echo "$defined"
exported=$(awk '{ print $8 }' <<<"$defined" |
  grep -Ev '^(_edata|_end|__end__|__bss_start|__bss_start__|__bss_end__|_bss_end__)$|@GLIBC_[0-9.]+$')
if [[ -n $exported ]]; then
  echo "the program exports symbols of its own:"
  echo "$exported"
  exit 1
fi
