# Makes the one-file page: the template with its style, its scripts joined into one module
# and the engine as base64 written in, and a C++ source that holds the same bytes.
#   cmake -DTEMPLATE= -DSTYLE= -DSCRIPTS=a.js;b.js -DENGINE= -DBASE64= -DPAGE= -DSOURCE= -P assemble.cmake
file(READ "${TEMPLATE}" page)
file(READ "${STYLE}" style)

# Each module without its import lines and with its exports as plain declarations: one
# inline module, in which two declarations of one name are an error.
set(script "")
foreach(module IN LISTS SCRIPTS)
    file(READ "${module}" text)
    get_filename_component(name "${module}" NAME)
    string(PREPEND text "\n")
    string(REGEX REPLACE "\nimport [^\n]*" "" text "${text}")
    string(REGEX REPLACE "\nexport (function|const|let|class|async function) " "\n\\1 " text "${text}")
    string(FIND "${text}" "\nexport " at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${module}: only `export function|const|let|class` declarations can be joined")
    endif()
    string(APPEND script "// ${name}${text}\n")
endforeach()

execute_process(COMMAND "${BASE64}" -w 0 "${ENGINE}" OUTPUT_VARIABLE engine RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "base64 of ${ENGINE} failed")
endif()

foreach(mark IN ITEMS "/*STYLE*/" "/*SCRIPT*/" "/*ENGINE*/")
    string(FIND "${page}" "${mark}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${TEMPLATE} has no ${mark}")
    endif()
endforeach()
# the script must not end its element early
string(FIND "${script}" "</script" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "a page script holds </script, which would end the script element")
endif()
string(REPLACE "/*STYLE*/" "${style}" page "${page}")
string(REPLACE "/*ENGINE*/" "${engine}" page "${page}")
string(REPLACE "/*SCRIPT*/" "${script}" page "${page}")
file(WRITE "${PAGE}" "${page}")

# the C++ source: the page's bytes, so that no text in it can end a literal
file(READ "${PAGE}" hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes
       "${bytes}")
file(WRITE "${SOURCE}"
     "// Made by page/assemble.cmake from the page's sources; not to be edited.\n"
     "#include \"page/step_page.h\"\n\n"
     "namespace {\nconst unsigned char Bytes[${size}] = {\n${bytes}};\n}\n\n"
     "const std::string_view StepPage(reinterpret_cast<const char*>(Bytes), sizeof Bytes);\n")
