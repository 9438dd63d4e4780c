# nlohmann_json for the Windows build: Debian's header-only package, without putting the
# host's /usr/include (its C library's headers) on the cross compiler's path.
include("${CMAKE_CURRENT_LIST_DIR}/../HostHeaders.cmake")
sortdemo_host_headers(nlohmann_json::nlohmann_json nlohmann)
set(nlohmann_json_FOUND TRUE)
