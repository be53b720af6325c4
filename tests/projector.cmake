# The projector's picture, drawn headlessly.
add_executable(projector_tests projector_picture_test.cpp pixels_main.cpp)
target_link_libraries(projector_tests PRIVATE trevanos_projector trevanos_picture GTest::gtest)
gtest_discover_tests(projector_tests NO_PRETTY_VALUES)
