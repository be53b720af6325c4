# The measures of the figures and the box counter: no Qt.
add_executable(measure_tests measure_model_test.cpp measure_powers_test.cpp measure_boxcount_test.cpp measure_sheet_test.cpp)
target_link_libraries(measure_tests PRIVATE trevanos_measure GTest::gtest_main)
gtest_discover_tests(measure_tests NO_PRETTY_VALUES)

# The numbers every kind of fractal gives its faces, a figure's and a pupil's
# generator's alike: no Qt.
add_executable(fractal_numbers_tests fractal_numbers_test.cpp)
target_link_libraries(fractal_numbers_tests PRIVATE trevanos_fractal trevanos_test_support GTest::gtest_main)
target_compile_definitions(fractal_numbers_tests PRIVATE TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(fractal_numbers_tests NO_PRETTY_VALUES)

# The command line's numbers: tables, box counts and worksheets.
add_executable(measure_cli_tests measure_cli_test.cpp)
target_link_libraries(measure_cli_tests PRIVATE trevanos_test_support Qt6::Core GTest::gtest_main)
target_compile_definitions(measure_cli_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
add_dependencies(measure_cli_tests trevanos-render)
gtest_discover_tests(measure_cli_tests NO_PRETTY_VALUES
  # The command speaks English in the C locale; its messages are checked in English.
  PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=C.UTF-8")

# "Medidas" and its lab inside the real window, on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Charts)
add_executable(measure_window_tests measure_window_test.cpp window_test_main.cpp)
target_link_libraries(measure_window_tests PRIVATE trevanos_window Qt6::Charts Qt6::Test GTest::gtest)
target_compile_definitions(measure_window_tests PRIVATE TREVANOS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
  TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(measure_window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)
