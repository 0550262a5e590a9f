# Interactive game: input logic and name entry without a display, then the
# real executable under Xvfb driven by xdotool.
if(TARGET snovari_shell)
  add_executable(interactive_test interactive_test.cpp interactive_test_names.cpp interactive_test_controller.cpp)
  target_link_libraries(interactive_test PRIVATE snovari_shell GTest::gtest_main)
  gtest_discover_tests(interactive_test PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endif()
