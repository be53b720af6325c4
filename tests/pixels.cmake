# The raster surface, its QPainter reference and the picture output of the
# render command; they need a GUI application, run on the offscreen platform.
add_executable(pixels_tests
  pixels_main.cpp
  pixels_support.cpp
  pixels_reference_test.cpp
  pixels_lines_test.cpp
  pixels_fuzz_test.cpp
  reference_surface.cpp
  pixels_surface_test.cpp
  pixels_figures_test.cpp
  pixels_render_test.cpp
  pixels_generator_test.cpp
  pixels_copies_test.cpp
  pixels_kept_test.cpp
)
target_link_libraries(pixels_tests PRIVATE
  trevanos_picture trevanos_explain trevanos_figures trevanos_measure trevanos_generator trevanos_export trevanos_fractal trevanos_test_support Qt6::Svg
  GTest::gtest)
target_compile_definitions(pixels_tests PRIVATE TREVANOS_RENDER="$<TARGET_FILE:trevanos-render>"
  TREVANOS_GENERATORS="${PROJECT_SOURCE_DIR}/examples/generators")
add_dependencies(pixels_tests trevanos-render)
gtest_discover_tests(pixels_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
