# "Juego del caos": its die, rules, points and picture. No Qt.
add_executable(chaos_tests chaos_game_test.cpp)
target_link_libraries(chaos_tests PRIVATE trevanos_chaos GTest::gtest_main)
gtest_discover_tests(chaos_tests NO_PRETTY_VALUES)
