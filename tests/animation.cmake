# Watching a figure grow: the construction, its frames, the faint level before,
# the GIF and PNG frames of the render command, and the window's player.
add_executable(animation_core_tests animation_construction_test.cpp)
target_link_libraries(animation_core_tests PRIVATE trevanos_logic trevanos_animation GTest::gtest_main)
gtest_discover_tests(animation_core_tests)

find_package(GIF REQUIRED)
add_executable(animation_pixels_tests animation_pixels_test.cpp pixels_main.cpp)
target_link_libraries(animation_pixels_tests PRIVATE trevanos_window trevanos_animation GIF::GIF GTest::gtest)
gtest_discover_tests(animation_pixels_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
