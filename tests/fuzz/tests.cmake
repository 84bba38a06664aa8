# libFuzzer target for the save reader (clang++ with TALLOWICK_FUZZ, as the
# clang preset sets), run for 60 seconds from the seed corpus; any crash, leak
# or sanitizer report fails the test.
if(TALLOWICK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TALLOWICK_FUZZ needs clang++")
  endif()
  set(fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  file(GLOB fuzz_game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/player/save/nrbf/*.cpp)
  list(APPEND fuzz_game_sources ${PROJECT_SOURCE_DIR}/player/save/record_mapping.cpp
       ${PROJECT_SOURCE_DIR}/player/save/record_bounds.cpp ${PROJECT_SOURCE_DIR}/platform/utf8.cpp)
  add_executable(save_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/save_reader_fuzz.cpp ${fuzz_game_sources})
  target_include_directories(save_reader_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(save_reader_fuzz PRIVATE ${fuzz_flags})
  target_link_options(save_reader_fuzz PRIVATE ${fuzz_flags})

  set(fuzz_work ${CMAKE_CURRENT_BINARY_DIR}/fuzz-corpus)
  add_test(NAME save_reader_fuzz_60s
           COMMAND ${CMAKE_COMMAND} -E env UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1
                   $<TARGET_FILE:save_reader_fuzz> -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${fuzz_work} ${CMAKE_CURRENT_LIST_DIR}/corpus)
  set_tests_properties(save_reader_fuzz_60s PROPERTIES TIMEOUT 180)
  file(MAKE_DIRECTORY ${fuzz_work})
endif()
