# Debian armhf package for every 32-bit Raspberry Pi, the Pi 1 and Zero
# (ARMv6) included. Debian's own armhf is built for ARMv7, down to its loader
# and C library, so the program is ARMv5TE code from Debian's armel cross
# compiler, linked statically as every package's program is: it brings its
# own C library and runs on ARMv6, ARMv7 and ARMv8 alike, whatever the
# system's.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_TRIPLE arm-linux-gnueabi)
set(DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
