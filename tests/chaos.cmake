# "Juego del caos": its die, rules, points and picture. No Qt.
add_executable(chaos_tests chaos_game_test.cpp)
target_link_libraries(chaos_tests PRIVATE trevanos_chaos GTest::gtest_main)
gtest_discover_tests(chaos_tests NO_PRETTY_VALUES)

# Its window clicked on the offscreen platform.
add_executable(chaos_window_tests chaos_window_test.cpp window_test_main.cpp)
target_link_libraries(chaos_window_tests PRIVATE trevanos_window trevanos_test_support Qt6::Test Qt6::PrintSupport GTest::gtest)
target_compile_definitions(chaos_window_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
add_dependencies(chaos_window_tests trevanos-render)
gtest_discover_tests(chaos_window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)

# Its picture files, its worksheet and trevanos-render --chaos.
add_executable(chaos_paper_tests chaos_paper_test.cpp)
target_link_libraries(chaos_paper_tests PRIVATE trevanos_export trevanos_test_support Qt6::Gui GTest::gtest)
target_compile_definitions(chaos_paper_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
add_dependencies(chaos_paper_tests trevanos-render)
gtest_discover_tests(chaos_paper_tests NO_PRETTY_VALUES
  # The command speaks English in the C locale; its messages are checked in English.
  PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=C.UTF-8")
