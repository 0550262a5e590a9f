# Text and languages: the SDL-free core, then drawing with the software renderer.
add_executable(text_test_languages text_test_languages.cpp)
target_link_libraries(text_test_languages PRIVATE snovari_text_core GTest::gtest_main)
gtest_discover_tests(text_test_languages)
