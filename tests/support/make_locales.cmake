# Compiles the locales the separator tests use into FOLDER with LOCALEDEF. One that
# cannot be made (no locale sources installed) is left out rather than failing the build.
foreach(locale IN ITEMS de_DE de_CH en_US)
    execute_process(COMMAND ${LOCALEDEF} -i ${locale} -f UTF-8 ${FOLDER}/${locale}.UTF-8
                    OUTPUT_QUIET ERROR_QUIET)
endforeach()
file(TOUCH ${FOLDER}/made)
