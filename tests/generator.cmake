# A pupil's generator: its file, its levels, its numbers and the presets in
# examples/generators. No Qt.
add_executable(generator_tests
  generator_numbers_test.cpp
  generator_drawing_test.cpp
  generator_overlap_test.cpp
  generator_file_test.cpp
  generator_fuzz_test.cpp
)
target_link_libraries(generator_tests PRIVATE trevanos_generator trevanos_figures GTest::gtest_main)
target_compile_definitions(generator_tests PRIVATE TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(generator_tests NO_PRETTY_VALUES)
