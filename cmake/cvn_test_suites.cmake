# Run after a test program is linked: lists its cases and writes one CTest test per test suite
# ("test_cvnpr:CheckLayoutTest" runs --gtest_filter=CheckLayoutTest.*), so that ctest -j spreads a
# program's suites over the cores while each suite keeps its cases in one process (a suite's shared set-up,
# such as the throwaway database server, is paid once). Called with
#   -D PROGRAM=<test program> -D NAME=<target name> -D OUT=<file to write>
#   -D EXCLUDE=<gtest negative patterns, may be empty> -D ENV=<environment, ';' as '|'>
if(EXCLUDE)
  set(filter "--gtest_filter=-${EXCLUDE}")
else()
  set(filter "--gtest_filter=*")
endif()
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "${filter}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc})")
endif()
string(REPLACE "|" ";" env "${ENV}")
string(REPLACE "\n" ";" lines "${listing}")
# Each suite's number of cases is its COST: without timings of an earlier run (a fresh clone), ctest -j
# starts the largest suites first, so that the run does not end on one long suite started last.
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(suite AND line MATCHES "^  [^ ]")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()
list(LENGTH suites count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test suite")
endif()
set(body "")
foreach(suite IN LISTS suites)
  set(pattern "${suite}.*")
  if(EXCLUDE)
    set(pattern "${pattern}-${EXCLUDE}")
  endif()
  string(APPEND body "add_test([=[${NAME}:${suite}]=] [=[${PROGRAM}]=] --gtest_brief=1 [=[--gtest_filter=${pattern}]=])\n")
  string(APPEND body "set_tests_properties([=[${NAME}:${suite}]=] PROPERTIES ENVIRONMENT [=[${env}]=] LABELS [=[${NAME}]=] COST ${cases_${suite}})\n")
endforeach()
file(WRITE "${OUT}.new" "${body}")
file(RENAME "${OUT}.new" "${OUT}")
