# libFuzzer targets (clang++ with TALLOWICK_FUZZ, as the clang preset sets):
# the save reader on its own, and the whole game starting on a fuzzed save.
# Each runs for TALLOWICK_FUZZ_SECONDS from its seed corpus (a longer soak:
# configure with a larger value, or run the target by hand); any crash, leak
# or sanitizer report fails the test.
if(TALLOWICK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TALLOWICK_FUZZ needs clang++")
  endif()
  set(TALLOWICK_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test runs, in seconds")
  # clang 14 cannot emit the check of indirect calls' types ("function")
  # together with the fuzzer's coverage in some files ("Cannot represent a
  # difference across sections"); the game is fuzzed without that one check.
  set(fuzz_checks -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

  # The save reader: the codec and the mapping.
  file(GLOB fuzz_codec_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/player/save/nrbf/*.cpp)
  list(APPEND fuzz_codec_sources ${PROJECT_SOURCE_DIR}/player/save/record_mapping.cpp
       ${PROJECT_SOURCE_DIR}/player/save/record_bounds.cpp ${PROJECT_SOURCE_DIR}/platform/utf8.cpp)
  add_executable(save_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/save_reader_fuzz.cpp ${fuzz_codec_sources})
  target_include_directories(save_reader_fuzz PRIVATE ${PROJECT_SOURCE_DIR})

  # The game: the engine and every subsystem, built again with the fuzzer's
  # coverage and the sanitizers.
  add_library(tallowick_game_fuzzed STATIC ${PLATFORM_SOURCES} ${GAME_SOURCES}
                                           ${PROJECT_BINARY_DIR}/generated/embedded_assets.cpp)
  target_include_directories(tallowick_game_fuzzed PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tallowick_game_fuzzed PUBLIC ${PLATFORM_PUBLIC_LIBS} tallowick_time_service PRIVATE ${PLATFORM_PRIVATE_LIBS})
  target_compile_definitions(tallowick_game_fuzzed PUBLIC TALLOWICK_VERSION="${PROJECT_VERSION}")
  target_compile_options(tallowick_game_fuzzed PRIVATE -fsanitize=fuzzer-no-link ${fuzz_checks})
  target_link_options(tallowick_game_fuzzed PUBLIC ${fuzz_checks})
  add_executable(game_load_fuzz ${CMAKE_CURRENT_LIST_DIR}/game_load_fuzz.cpp)
  target_link_libraries(game_load_fuzz PRIVATE tallowick_game_fuzzed)

  set(save_reader_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/corpus)
  set(game_load_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/game_corpus)
  foreach(target IN ITEMS save_reader_fuzz game_load_fuzz)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer ${fuzz_checks})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer ${fuzz_checks})
    # New inputs go to a corpus in the build tree; the seeds stay as they are.
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}-corpus)
    file(MAKE_DIRECTORY ${work})
    add_test(NAME ${target}
             COMMAND ${CMAKE_COMMAND} -E env UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1
                     ALSOFT_DRIVERS=null $<TARGET_FILE:${target}> -max_total_time=${TALLOWICK_FUZZ_SECONDS} -timeout=10
                     -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${target}- ${work}
                     ${CMAKE_CURRENT_LIST_DIR}/corpus)
    set_tests_properties(${target} PROPERTIES TIMEOUT 600)
  endforeach()
endif()
