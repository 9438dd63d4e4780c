# Takes the module script out of the page and has Node check its syntax: a name declared
# twice by two of the joined modules, or a stray import, is an error there.
#   cmake -DNODE= -DPAGE= -DOUT= -P check_script.cmake
file(READ "${PAGE}" page)
string(FIND "${page}" "<script type=\"module\">" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no module script")
endif()
math(EXPR start "${start} + 22")
string(SUBSTRING "${page}" ${start} -1 rest)
string(FIND "${rest}" "</script>" end)
string(SUBSTRING "${rest}" 0 ${end} script)
file(WRITE "${OUT}" "${script}")
execute_process(COMMAND "${NODE}" --check "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the page's script does not parse")
endif()
