# A set of maps: its chance game, levels, numbers, presets and file. No Qt.
add_executable(maps_tests maps_presets_test.cpp maps_file_test.cpp maps_editor_test.cpp)
target_link_libraries(maps_tests PRIVATE trevanos_maps GTest::gtest_main)
target_compile_definitions(maps_tests PRIVATE TREVANOS_MAPS="${PROJECT_SOURCE_DIR}/examples/maps")
gtest_discover_tests(maps_tests NO_PRETTY_VALUES)

# A set of maps as every face takes a fractal: its levels, numbers, box
# count, worksheet and the points picture.
add_executable(maps_fractal_tests maps_fractal_test.cpp)
target_link_libraries(maps_fractal_tests PRIVATE trevanos_export trevanos_maps trevanos_test_support Qt6::Gui GTest::gtest)
gtest_discover_tests(maps_fractal_tests NO_PRETTY_VALUES)

add_executable(maps_cli_tests maps_cli_test.cpp)
target_link_libraries(maps_cli_tests PRIVATE trevanos_export trevanos_maps trevanos_test_support Qt6::Gui GTest::gtest)
target_compile_definitions(maps_cli_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>"
  TREVANOS_MAPS="${PROJECT_SOURCE_DIR}/examples/maps")
add_dependencies(maps_cli_tests trevanos-render)
gtest_discover_tests(maps_cli_tests NO_PRETTY_VALUES
  # The command speaks English in the C locale; its messages are checked in English.
  PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=C.UTF-8")

add_executable(maps_fuzz_tests maps_fuzz_test.cpp)
target_link_libraries(maps_fuzz_tests PRIVATE trevanos_export trevanos_maps Qt6::Gui GTest::gtest)
gtest_discover_tests(maps_fuzz_tests NO_PRETTY_VALUES)

# "Haz tus mapas" clicked on the offscreen platform.
add_executable(maps_window_tests maps_window_test.cpp window_test_main.cpp)
target_link_libraries(maps_window_tests PRIVATE trevanos_window trevanos_test_support Qt6::Test Qt6::PrintSupport GTest::gtest)
# The shared window helpers name the render command, which these tests do not run.
target_compile_definitions(maps_window_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
gtest_discover_tests(maps_window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)
