# Pictures for paper (SVG, PDF) rendered back to pixels by rsvg-convert and
# pdftoppm and held to the PNG; their sizes at the top levels.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
add_executable(paper_tests
  pixels_main.cpp
  paper_differential_test.cpp
  paper_vector_surface_test.cpp
)
target_link_libraries(paper_tests PRIVATE trevanos_export trevanos_test_support Qt6::PrintSupport GTest::gtest)
gtest_discover_tests(paper_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# What the files say in each language: numbers, names, save errors and the
# worksheet read back.
add_executable(export_languages_tests export_languages_test.cpp outside_text_test.cpp spoken_text_test.cpp
  unicode_rules_test.cpp)
target_link_libraries(export_languages_tests PRIVATE trevanos_export trevanos_test_support Qt6::Gui GTest::gtest)
gtest_discover_tests(export_languages_tests NO_PRETTY_VALUES)

# The worksheets as a pupil reads them, with poppler's pdftotext.
add_executable(worksheet_tests worksheet_test.cpp)
target_link_libraries(worksheet_tests PRIVATE trevanos_export trevanos_test_support Qt6::Gui GTest::gtest)
gtest_discover_tests(worksheet_tests NO_PRETTY_VALUES)
