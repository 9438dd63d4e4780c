# CLI11 for the Windows build: Debian's header-only package, without putting the host's
# /usr/include (its C library's headers) on the cross compiler's path.
include("${CMAKE_CURRENT_LIST_DIR}/../HostHeaders.cmake")
sortdemo_host_headers(CLI11::CLI11 CLI)
set(CLI11_FOUND TRUE)
