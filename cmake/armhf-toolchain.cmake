# Cross-build for 32-bit ARM Linux with hard-float (Debian's armhf) using
# Debian's cross compiler (g++-arm-linux-gnueabihf) and the target's own
# libraries through multiarch: with `dpkg --add-architecture armhf`,
# libgtk-3-dev:armhf puts GTK 3 and everything below it, down to
# libc6:armhf, in /usr/lib/arm-linux-gnueabihf beside the native ones.
# qemu-user runs the results on the build machine.
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
#
# or `cmake --preset armhf` (CMakePresets.json has it and armhf-vfpv4).
# (-DBRUMALINE_CORE_ONLY=ON builds the desktop-free part alone; it needs no
# GTK but still libc6:armhf and libstdc++6:armhf to run.)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(BRUMALINE_ARMHF_TRIPLET arm-linux-gnueabihf)

set(CMAKE_C_COMPILER ${BRUMALINE_ARMHF_TRIPLET}-gcc-12)
set(CMAKE_CXX_COMPILER ${BRUMALINE_ARMHF_TRIPLET}-g++-12)

# The CPU the code is built for. The default pins Debian's armhf baseline
# (ARMv7-A with VFPv3-D16, hard-float ABI) so the binaries run on every
# armhf board. A build for the newer VFPv4 cores (the armhf-vfpv4 preset)
# lets the compiler use fused multiply-add, so its unit tests prove that the
# top level's -ffp-contract=off keeps it out of the formulas.
set(BRUMALINE_ARMHF_CPU_FLAGS "-march=armv7-a+fp -mfloat-abi=hard" CACHE STRING
  "Target CPU flags of the armhf build (it stays hard-float)")
# try_compile reads this file again in a project of its own: hand it the flags.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRUMALINE_ARMHF_CPU_FLAGS)
set(CMAKE_C_FLAGS_INIT "${BRUMALINE_ARMHF_CPU_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${BRUMALINE_ARMHF_CPU_FLAGS}")
# GCC notes on ARM that passing some std::span and std::variant arguments
# changed with GCC 7.1, hundreds of times per build. One compiler builds
# every part of the program, so the note never applies; it is no warning, and
# builds that make warnings errors keep doing so.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-psabi")

# Libraries come from the target's trees only: the cross C library's and
# the multiarch one under the real root (/usr/lib/arm-linux-gnueabihf,
# reached through the library architecture below). Build tools still come
# from the host.
set(CMAKE_LIBRARY_ARCHITECTURE ${BRUMALINE_ARMHF_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${BRUMALINE_ARMHF_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's pkg-config named after the triplet (from pkgconf:armhf) knows the
# armhf library folders; it reads the armhf .pc files and the shared ones
# alone, whatever the caller's environment says. Multiarch keeps every
# path real, so there is no sysroot.
set(PKG_CONFIG_EXECUTABLE /usr/bin/${BRUMALINE_ARMHF_TRIPLET}-pkg-config
  CACHE FILEPATH "pkg-config for the armhf libraries")
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${BRUMALINE_ARMHF_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
unset(ENV{PKG_CONFIG_SYSROOT_DIR})

# Tests (and gtest_discover_tests, which runs each test binary to list its
# cases) go through user-mode emulation. The loader and every library come
# from the real root, where libc6:armhf and the rest live: the cross
# package's loader under /usr/arm-linux-gnueabihf is a different build of
# the C library from the multiarch libc.so.6 it would then load.
# The emulated core matches the build: a baseline build runs on a
# Cortex-A9 (ARMv7-A, VFPv3, no VFPv4), which proves it needs nothing
# newer; the VFPv4 build on a Cortex-A15, which executes fused multiply-add
# (qemu's cortex-a8 and cortex-a9 stop on it with SIGILL).
set(BRUMALINE_ARMHF_EMULATED_CPU "cortex-a9" CACHE STRING
  "The core qemu-arm emulates for the armhf tests")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRUMALINE_ARMHF_EMULATED_CPU)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm;-cpu;${BRUMALINE_ARMHF_EMULATED_CPU};-L;/)
