# A shared link: its QR code, decoded back by zbarimg where it is installed,
# and the code's place on the projector.
add_executable(share_tests qr_code_test.cpp)
target_link_libraries(share_tests PRIVATE trevanos_qrcode trevanos_logic GTest::gtest_main)
gtest_discover_tests(share_tests NO_PRETTY_VALUES)
