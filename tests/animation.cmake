# Watching a figure grow: the construction, its frames, the faint level before,
# the GIF and PNG frames of the render command, and the window's player.
add_executable(animation_core_tests animation_construction_test.cpp)
target_link_libraries(animation_core_tests PRIVATE trevanos_logic trevanos_animation GTest::gtest_main)
gtest_discover_tests(animation_core_tests NO_PRETTY_VALUES)

find_package(GIF REQUIRED)
add_executable(animation_pixels_tests animation_pixels_test.cpp animation_level_change_test.cpp pixels_main.cpp)
target_link_libraries(animation_pixels_tests PRIVATE trevanos_export trevanos_animation GIF::GIF GTest::gtest)
gtest_discover_tests(animation_pixels_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

add_executable(animation_cli_tests animation_cli_test.cpp)
target_link_libraries(animation_cli_tests PRIVATE trevanos_test_support Qt6::Gui GTest::gtest_main)
target_compile_definitions(animation_cli_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
add_dependencies(animation_cli_tests trevanos-render)
gtest_discover_tests(animation_cli_tests NO_PRETTY_VALUES
  # The command speaks English in the C locale; its messages are checked in English.
  PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=C.UTF-8")

add_executable(animation_window_tests animation_window_test.cpp window_test_main.cpp)
target_link_libraries(animation_window_tests PRIVATE
  trevanos_window trevanos_test_support Qt6::Test Qt6::PrintSupport GTest::gtest)
target_compile_definitions(animation_window_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
gtest_discover_tests(animation_window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)
