# Cross-build for 32-bit ARM Linux with hard-float (Debian's armhf) using
# Debian's cross packages: g++-arm-linux-gnueabihf, libc6-dev-armhf-cross
# and qemu-user to run the results on the build machine.
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake \
#         -DBRUMALINE_CORE_ONLY=ON

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(BRUMALINE_ARMHF_TRIPLET arm-linux-gnueabihf)
set(BRUMALINE_ARMHF_ROOT /usr/${BRUMALINE_ARMHF_TRIPLET})

set(CMAKE_C_COMPILER ${BRUMALINE_ARMHF_TRIPLET}-gcc-12)
set(CMAKE_CXX_COMPILER ${BRUMALINE_ARMHF_TRIPLET}-g++-12)

# Pin Debian's armhf baseline (ARMv7-A with VFPv3-D16, hard-float ABI) so
# the binaries run on every armhf board, not only on the newer VFPv4 ones
# whose fused multiply-add the top level already rules out with
# -ffp-contract=off.
set(CMAKE_C_FLAGS_INIT "-march=armv7-a+fp -mfloat-abi=hard")
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a+fp -mfloat-abi=hard")

# Headers and libraries come from the target's tree only; build tools
# still come from the host.
set(CMAKE_FIND_ROOT_PATH ${BRUMALINE_ARMHF_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests (and gtest_discover_tests, which runs each test binary to list its
# cases) go through user-mode emulation with the target's loader and libc.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm;-L;${BRUMALINE_ARMHF_ROOT})
