# The explanation box: its steps and drawings need no Qt; the fit of its lines
# is measured with the box's real font, and the rendered box through the tool.
add_executable(explain_tests
  explain_steps_test.cpp
  explain_diagrams_test.cpp
)
target_link_libraries(explain_tests PRIVATE trevanos_explain trevanos_figures trevanos_test_support GTest::gtest_main)
gtest_discover_tests(explain_tests NO_PRETTY_VALUES)

add_executable(explain_fit_tests explain_fit_test.cpp)
target_link_libraries(explain_fit_tests PRIVATE
  trevanos_explain trevanos_figures trevanos_picture trevanos_language trevanos_test_support Qt6::Gui GTest::gtest)
gtest_discover_tests(explain_fit_tests NO_PRETTY_VALUES)

add_executable(explain_render_tests explain_render_test.cpp)
target_link_libraries(explain_render_tests PRIVATE trevanos_figures trevanos_test_support Qt6::Gui GTest::gtest_main)
target_compile_definitions(explain_render_tests PRIVATE
  TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
add_dependencies(explain_render_tests trevanos-render)
gtest_discover_tests(explain_render_tests NO_PRETTY_VALUES)
