# The projector: its picture drawn headlessly, and its keys on the offscreen
# platform; the window's pictures at the screen's device pixels, and its marks
# grown with the form.
add_executable(projector_tests projector_picture_test.cpp projector_reference_test.cpp drawing_runs_test.cpp projected_rows_test.cpp
  reference_surface.cpp
  pixels_main.cpp)
target_link_libraries(projector_tests PRIVATE trevanos_projector trevanos_picture GTest::gtest)
gtest_discover_tests(projector_tests NO_PRETTY_VALUES)

find_package(Qt6 REQUIRED COMPONENTS Charts)
add_executable(projector_window_tests projector_keys_test.cpp projector_look_test.cpp projector_levels_test.cpp projector_forms_test.cpp generator_classroom_test.cpp window_device_pixels_test.cpp
  share_window_test.cpp
  canvas_surface_test.cpp
  window_scaled_style_test.cpp window_test_main.cpp)
target_link_libraries(projector_window_tests PRIVATE trevanos_window trevanos_test_support Qt6::Charts Qt6::Test Qt6::PrintSupport GTest::gtest)
target_compile_definitions(projector_window_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>"
  TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
add_dependencies(projector_window_tests trevanos-render)
gtest_discover_tests(projector_window_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30)

# The model both faces show, without widgets: the construction's states, the
# projector's keys, the zoom's steps and the texts it hands up.
add_executable(shown_model_tests shown_model_test.cpp)
target_link_libraries(shown_model_tests PRIVATE trevanos_shown GTest::gtest_main)
gtest_discover_tests(shown_model_tests NO_PRETTY_VALUES)

# The link that carries what is shown to another screen. No Qt.
add_executable(share_link_tests share_link_test.cpp)
target_link_libraries(share_link_tests PRIVATE trevanos_shown GTest::gtest_main)
target_compile_definitions(share_link_tests PRIVATE TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
gtest_discover_tests(share_link_tests NO_PRETTY_VALUES)
