# Each part of the program keeps its own translations, so that the parts can be
# translated apart: translations/<part>_<language>.ts, read by lupdate from the
# part's folders (`cmake --build build --target update_translations` brings
# them all up to date) and built by lrelease into .qm files embedded in <target> under
# :/i18n. One part a target: <target>_lupdate and <target>_lrelease are its own.
# Spanish is the language of the sources and needs no translation, except for
# the forms of a plural (<part>_es.ts holds only those: "1 trazo", "2 trazos").
set(TREVANOS_LANGUAGES ca gl eu en)

function(trevanos_translations target part)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  set(ts_files)
  foreach(language IN LISTS TREVANOS_LANGUAGES)
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/${part}_${language}.ts)
  endforeach()
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    # The browser's page marks its words in JavaScript, with qsTranslate.
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.js)
    list(APPEND sources ${found})
  endforeach()
  qt_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${sources} OPTIONS -no-obsolete -locations none)
  set(plurals ${PROJECT_SOURCE_DIR}/translations/${part}_es.ts)
  add_custom_target(${target}_lupdate_plurals
    COMMAND Qt6::lupdate -pluralonly -no-obsolete -locations none ${sources} -ts ${plurals}
    VERBATIM)
  if(TARGET update_translations)
    add_dependencies(update_translations ${target}_lupdate_plurals)
  endif()
  qt_add_lrelease(${target} TS_FILES ${ts_files} ${plurals} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} ${part}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${qm_files})
endfunction()
