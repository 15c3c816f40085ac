# Runs clang-tidy on one source: `tidy` the program, `database` its folder, `source` the file, `headers` the pattern
# of the headers whose findings count, `done` the file that marks it clean. Writes `done`.d, the files it read, so
# that the build reads the source again when one of them changes.

execute_process(
  COMMAND "${tidy}" -p "${database}" --quiet --warnings-as-errors=* "--header-filter=${headers}"
          # Handed to the preprocessor as they are, since clang-tidy drops every flag of its own that starts with -M.
          "--extra-arg=-Wp,-dependency-file,${done}.d,-MT,${done}"
          "${source}"
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE findings
  ERROR_VARIABLE notes)
# clang counts the warnings that it left out, in the standard library's headers and the like, on every file.
string(REGEX REPLACE "[0-9]+ warnings? (and [0-9]+ errors? )?generated\\.\n" "" notes "${notes}")
if(failed)
  file(REMOVE "${done}")
  message(NOTICE "${findings}${notes}")
  message(FATAL_ERROR "clang-tidy has findings in ${source} or the headers it includes")
endif()
file(TOUCH "${done}")
