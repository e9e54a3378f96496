# The generators of image files, well-formed and hostile, that the loader's tests read and that
# write the loader fuzzer's seeds: included by tests/ and fuzz/, whichever the build has, and
# defined once.
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
add_library(colourlab_test_file_makers STATIC ${CMAKE_CURRENT_LIST_DIR}/TestFileMakers.cpp)
target_link_libraries(colourlab_test_file_makers PUBLIC Qt6::Gui PRIVATE JPEG::JPEG PNG::PNG
                      colourlab_warnings)
