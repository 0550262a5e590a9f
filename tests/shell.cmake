# Command line and data files, built from their sources so they can be
# tested without SDL or the other subsystems.
add_executable(shell_test shell_test.cpp ${PROJECT_SOURCE_DIR}/src/shell/options.cpp
                          ${PROJECT_SOURCE_DIR}/src/shell/data_files.cpp)
target_include_directories(shell_test PRIVATE ${PROJECT_SOURCE_DIR}/src/shell)
target_link_libraries(shell_test PRIVATE snovari_text_core GTest::gtest_main)
gtest_discover_tests(shell_test)
