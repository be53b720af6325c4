# A pupil's generator: its file, its levels, its numbers and the presets in
# examples/generators. No Qt.
add_executable(generator_tests
  generator_numbers_test.cpp
  generator_drawing_test.cpp
  generator_overlap_test.cpp
  generator_file_test.cpp
  generator_edit_test.cpp
  generator_editor_model_test.cpp
  generator_shortest_number_test.cpp
  generator_boxcount_test.cpp
)
target_link_libraries(generator_tests PRIVATE trevanos_generator trevanos_figures trevanos_raster GTest::gtest_main)
target_compile_definitions(generator_tests PRIVATE TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(generator_tests NO_PRETTY_VALUES)

# Seeded random generator files, valid and broken, through everything a
# generator goes through, its worksheet included; scripts/check's sanitized run
# draws many more than the few dozen of a plain run.
add_executable(generator_fuzz_tests generator_fuzz_test.cpp)
target_link_libraries(generator_fuzz_tests PRIVATE trevanos_export trevanos_generator trevanos_raster Qt6::Gui GTest::gtest)
target_compile_definitions(generator_fuzz_tests PRIVATE TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(generator_fuzz_tests NO_PRETTY_VALUES)

# "Haz tu fractal" clicked on the offscreen platform, and trevanos-render --generator.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(generator_window_tests generator_window_test.cpp window_test_main.cpp)
target_link_libraries(generator_window_tests PRIVATE trevanos_window Qt6::Test GTest::gtest)
target_compile_definitions(generator_window_tests PRIVATE
  TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators"
  TREVANOS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
gtest_discover_tests(generator_window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)

add_executable(generator_cli_tests generator_cli_test.cpp)
target_link_libraries(generator_cli_tests PRIVATE trevanos_test_support trevanos_export Qt6::Gui GTest::gtest_main)
target_compile_definitions(generator_cli_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>"
  TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
add_dependencies(generator_cli_tests trevanos-render)
gtest_discover_tests(generator_cli_tests NO_PRETTY_VALUES
  # The command speaks English in the C locale; its messages are checked in English.
  PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=C.UTF-8")

# The worksheet of a pupil's generator, read back with pdftotext.
add_executable(generator_worksheet_tests generator_worksheet_test.cpp)
target_link_libraries(generator_worksheet_tests PRIVATE trevanos_export trevanos_generator trevanos_test_support Qt6::Gui GTest::gtest)
target_compile_definitions(generator_worksheet_tests PRIVATE TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(generator_worksheet_tests NO_PRETTY_VALUES)
