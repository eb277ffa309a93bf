# cmake -DZIP=<zip> -DOUT_DIR=<folder> -P unzip_into_scratch.cmake
# Unpacks the Windows zip into an empty OUT_DIR, as a player unpacks it anywhere.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT_DIR})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${OUT_DIR})
message(STATUS "unpacked ${ZIP} into ${OUT_DIR}")
