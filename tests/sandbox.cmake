# The folder every test of the suite runs in as its HOME and TMPDIR (see CMakeLists.txt): made
# empty before the first test, and found empty again after the last, so that a test that leaves
# something behind, or writes to its home, fails the suite.
#   cmake -DSANDBOX=DIR -DSTEP=make|check -P sandbox.cmake
if(STEP STREQUAL "make")
  file(REMOVE_RECURSE "${SANDBOX}")
  file(MAKE_DIRECTORY "${SANDBOX}/home" "${SANDBOX}/tmp")
elseif(STEP STREQUAL "check")
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${SANDBOX}/home/*" "${SANDBOX}/tmp/*")
  if(left)
    list(JOIN left "\n  " listed)
    message(FATAL_ERROR "Tests left these behind in their home or temporary folder:\n  ${listed}")
  endif()
  file(REMOVE_RECURSE "${SANDBOX}")
else()
  message(FATAL_ERROR "STEP must be make or check")
endif()
