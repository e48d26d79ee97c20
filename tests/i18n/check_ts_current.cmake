# SPDX-License-Identifier: MIT
# Fails when a text marked for translation in the sources has no finished English translation:
# lupdate reads the sources into a copy of the translation file, which must then hold no new,
# unfinished entry. Run as cmake -DLUPDATE=... -DTS=... -DCOPY=... -DSOURCES=a;b;... -P this.
file(COPY_FILE ${TS} ${COPY})
execute_process(COMMAND ${LUPDATE} -silent -locations none ${SOURCES} -ts ${COPY}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
file(READ ${COPY} text)
string(REGEX MATCHALL "<source>[^<]*</source>[^/]*<translation type=\"unfinished\"" new
    "${text}")
string(FIND "${text}" "type=\"unfinished\"" unfinished)
if(NOT unfinished EQUAL -1)
    string(REGEX REPLACE "</source>[^/]*<translation type=\"unfinished\"" "" new "${new}")
    string(REPLACE "<source>" "" new "${new}")
    string(REPLACE ";" "\n  " new "${new}")
    message(FATAL_ERROR "Texts without an English translation in i18n/pelltar_en.ts (run the "
        "update_translations target and translate them):\n  ${new}")
endif()
