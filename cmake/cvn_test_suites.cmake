# Run after a test program is linked: lists its cases and writes one CTest test per test suite or group
# of small suites ("test_cvnpr:CheckLayoutTest" runs --gtest_filter=CheckLayoutTest.*,
# "test_cvnpr:PayTest+SaveTest" runs both), so that ctest -j spreads a program's suites over the cores
# while each suite keeps its cases in one process (a suite's shared set-up, such as the throwaway
# database server, is paid once). Called with
#   -D PROGRAM=<test program> -D NAME=<target name> -D OUT=<file to write>
#   -D EXCLUDE=<gtest negative patterns, may be empty> -D ENV=<environment, ';' as '|'>
#   -D GROUP=<cases a group of small suites may hold; 0: a process per suite>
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
# Consecutive suites are run together, one process for up to GROUP cases (a larger suite runs alone):
# starting a test program is not free (its sanitized start is about half a second of processor time),
# and most suites take less than their start. GROUP 0 or unset: one process per suite.
if(NOT GROUP)
  set(GROUP 0)
endif()
set(body "")
set(group "")
set(group_cases 0)
macro(cvn_flush_group)
  if(group)
    list(JOIN group "+" group_name)
    list(TRANSFORM group APPEND ".*" OUTPUT_VARIABLE patterns)
    list(JOIN patterns ":" pattern)
    if(EXCLUDE)
      set(pattern "${pattern}-${EXCLUDE}")
    endif()
    string(APPEND body "add_test([=[${NAME}:${group_name}]=] [=[${PROGRAM}]=] --gtest_brief=1 [=[--gtest_filter=${pattern}]=])\n")
    string(APPEND body "set_tests_properties([=[${NAME}:${group_name}]=] PROPERTIES ENVIRONMENT [=[${env}]=] LABELS [=[${NAME}]=] COST ${group_cases})\n")
  endif()
  set(group "")
  set(group_cases 0)
endmacro()
foreach(suite IN LISTS suites)
  math(EXPR after "${group_cases} + ${cases_${suite}}")
  if(after GREATER GROUP)
    cvn_flush_group()
  endif()
  list(APPEND group "${suite}")
  math(EXPR group_cases "${group_cases} + ${cases_${suite}}")
endforeach()
cvn_flush_group()
file(WRITE "${OUT}.new" "${body}")
file(RENAME "${OUT}.new" "${OUT}")
