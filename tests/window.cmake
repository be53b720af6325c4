# The window's widgets, clicked for real on the offscreen platform; the figure's
# print command is answered with a PDF printer.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
add_executable(window_tests
  window_test_main.cpp
  window_clicks_test.cpp
  window_model_test.cpp
  window_layout_test.cpp
  window_copies_test.cpp
  window_keys_test.cpp
  window_zoom_test.cpp
  window_app_test.cpp
  window_classroom_export_test.cpp
  window_classroom_actions_test.cpp
  window_classroom_access_test.cpp
  window_classroom_print_test.cpp
  window_language_test.cpp
  window_startup_test.cpp
)
target_link_libraries(window_tests PRIVATE
  trevanos_startup trevanos_window trevanos_test_support Qt6::Test Qt6::Svg Qt6::PrintSupport GTest::gtest)
target_compile_definitions(window_tests PRIVATE
  TREVANOS_APP="$<TARGET_FILE:trevanos>" TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>")
add_dependencies(window_tests trevanos trevanos-render)
gtest_discover_tests(window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)

# The built program on a real X server, found and clicked with xdotool; the
# script starts the server, and skips where a tool it needs is missing.
add_test(NAME window_smoke_xvfb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window_smoke.sh $<TARGET_FILE:trevanos>)
set_tests_properties(window_smoke_xvfb PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
