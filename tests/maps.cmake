# A set of maps: its chance game, levels, numbers, presets and file. No Qt.
add_executable(maps_tests maps_presets_test.cpp maps_file_test.cpp)
target_link_libraries(maps_tests PRIVATE trevanos_maps GTest::gtest_main)
target_compile_definitions(maps_tests PRIVATE TREVANOS_MAPS="${PROJECT_SOURCE_DIR}/examples/maps")
gtest_discover_tests(maps_tests NO_PRETTY_VALUES)
