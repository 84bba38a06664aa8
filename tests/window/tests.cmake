# The window backend's tests: screenshots under a virtual X screen, judged by a
# small checker that needs no display.
if(NOT TALLOWICK_WINDOW)
  return()
endif()

set(WINDOW_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(window-image-check ${WINDOW_TEST_DIR}/image_check.cpp)
target_link_libraries(window-image-check PRIVATE sfml-graphics nlohmann_json::nlohmann_json)

add_executable(window-showcase ${WINDOW_TEST_DIR}/showcase.cpp ${WINDOW_TEST_DIR}/art_scene.cpp)
target_link_libraries(window-showcase PRIVATE tallowick_window tallowick_game)

# The parts of the backend that need no display.
file(GLOB WINDOW_UNIT_TESTS CONFIGURE_DEPENDS ${WINDOW_TEST_DIR}/*_test.cpp)
# SFML rasterises glyphs into a texture, which takes a GL context: the text
# layout's tests run on a virtual X screen like the screenshots.
list(FILTER WINDOW_UNIT_TESTS EXCLUDE REGEX "/(text_layout|screen_capture|plain_shapes|painter|mipmaps|figure_swap)_test\\.cpp$")
add_executable(tallowick_text_layout_tests ${WINDOW_TEST_DIR}/text_layout_test.cpp)
target_link_libraries(tallowick_text_layout_tests PRIVATE tallowick_window GTest::gtest_main)
# Reading the window's picture back takes a window too.
add_executable(tallowick_screen_capture_tests ${WINDOW_TEST_DIR}/screen_capture_test.cpp)
target_link_libraries(tallowick_screen_capture_tests PRIVATE tallowick_window GTest::gtest_main)
# So does drawing through the canvas.
add_executable(tallowick_plain_shapes_tests ${WINDOW_TEST_DIR}/plain_shapes_test.cpp)
target_link_libraries(tallowick_plain_shapes_tests PRIVATE tallowick_window GTest::gtest_main)
# And painting through the painter.
add_executable(tallowick_painter_tests ${WINDOW_TEST_DIR}/painter_test.cpp)
target_link_libraries(tallowick_painter_tests PRIVATE tallowick_window GTest::gtest_main)
# And comparing mipmaps with the driver's, and drawing through the figure swap.
add_executable(tallowick_mipmaps_tests ${WINDOW_TEST_DIR}/mipmaps_test.cpp)
target_link_libraries(tallowick_mipmaps_tests PRIVATE tallowick_window GTest::gtest_main)
add_executable(tallowick_figure_swap_tests ${WINDOW_TEST_DIR}/figure_swap_test.cpp)
target_link_libraries(tallowick_figure_swap_tests PRIVATE tallowick_window GTest::gtest_main)
add_executable(tallowick_window_tests ${WINDOW_UNIT_TESTS})
target_link_libraries(tallowick_window_tests PRIVATE tallowick_window GTest::gtest_main)
gtest_discover_tests(tallowick_window_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")

find_program(XVFB Xvfb)
if(NOT XVFB)
  message(STATUS "Xvfb not found: the window screenshot tests are left out")
  return()
endif()

set(SHOTS ${CMAKE_CURRENT_BINARY_DIR}/window-shots)
function(window_screenshot_test name)
  add_test(NAME ${name} COMMAND sh ${WINDOW_TEST_DIR}/screenshot_test.sh ${ARGN})
  # Each test starts its own X server; the lock keeps several from loading the machine at once.
  # The software GL driver leaves allocations behind when it unloads, which
  # sanitised builds would report as ours; leaks of our own code are the unit
  # tests' business.
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb SKIP_RETURN_CODE 77 TIMEOUT 180
                                          ENVIRONMENT "ALSOFT_DRIVERS=null;XVFB=${XVFB};ASAN_OPTIONS=detect_leaks=0")
endfunction()

foreach(scene board warRoom title)
  window_screenshot_test(window.scene.${scene} scene $<TARGET_FILE:tallowick> $<TARGET_FILE:window-image-check> ${SHOTS} ${scene})
endforeach()
# A swipe must change what is on screen.
window_screenshot_test(window.board.reload reload $<TARGET_FILE:tallowick> $<TARGET_FILE:window-image-check> ${SHOTS} ${WINDOW_TEST_DIR})
# The moments a player reads, in a tall, a wide and a narrow window.
foreach(size 720x1280 1280x720 600x1400)
  window_screenshot_test(window.moments.${size} moments $<TARGET_FILE:tallowick> $<TARGET_FILE:window-image-check> ${SHOTS}
                         ${WINDOW_TEST_DIR}/moments $<TARGET_FILE:tallowick-save> ${size})
endforeach()
window_screenshot_test(window.board.swipe swipe $<TARGET_FILE:tallowick> $<TARGET_FILE:window-image-check> ${SHOTS} ${WINDOW_TEST_DIR})
window_screenshot_test(window.text_layout display $<TARGET_FILE:tallowick_text_layout_tests> - ${SHOTS} -)
window_screenshot_test(window.screen_capture display $<TARGET_FILE:tallowick_screen_capture_tests> - ${SHOTS} -)
window_screenshot_test(window.plain_shapes display $<TARGET_FILE:tallowick_plain_shapes_tests> - ${SHOTS} -)
window_screenshot_test(window.painter display $<TARGET_FILE:tallowick_painter_tests> - ${SHOTS} -)
window_screenshot_test(window.mipmaps display $<TARGET_FILE:tallowick_mipmaps_tests> - ${SHOTS} -)
window_screenshot_test(window.figure_swap display $<TARGET_FILE:tallowick_figure_swap_tests> - ${SHOTS} -)
window_screenshot_test(window.showcase showcase $<TARGET_FILE:window-showcase> $<TARGET_FILE:window-image-check> ${SHOTS} ${WINDOW_TEST_DIR})
