# The suite's catalogues, built from the .ts files in this folder and embedded into the
# target that installs them (platform/core/Translations), so every program and tool that
# links it carries them:
#   verbask_en.ts  every user text in English (the texts are written in Russian);
#   verbask_ru.ts  only the texts with a count, in Russian's three plural forms.
#
# `cmake --build build --target update_translations` brings both files up to date with
# the sources (by hand, after adding or changing texts; CI never runs it); the test
# i18n_catalogues fails while an English text is missing or unfinished.
#
# Included from the folder that defines the target VERBASK_TRANSLATIONS_TARGET.

set(VERBASK_I18N_DIR ${PROJECT_SOURCE_DIR}/i18n)

# Every source with user texts: the three programs and the platform they share (not the
# tests' helpers, whose texts never reach a user).
file(GLOB_RECURSE VERBASK_I18N_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/core/*.cpp ${PROJECT_SOURCE_DIR}/platform/core/*.h
    ${PROJECT_SOURCE_DIR}/platform/desktop/*.cpp ${PROJECT_SOURCE_DIR}/platform/desktop/*.h
    ${PROJECT_SOURCE_DIR}/stylesheet-editor/*.cpp ${PROJECT_SOURCE_DIR}/stylesheet-editor/*.h
    ${PROJECT_SOURCE_DIR}/colour-picker/*.cpp ${PROJECT_SOURCE_DIR}/colour-picker/*.h
    ${PROJECT_SOURCE_DIR}/gradient/*.cpp ${PROJECT_SOURCE_DIR}/gradient/*.h)
list(SORT VERBASK_I18N_SOURCES)

# Shared by the build and by the catalogue check, which runs lupdate the same way.
set(VERBASK_LUPDATE_OPTIONS -source-language ru -no-obsolete -locations none)
set(VERBASK_LUPDATE_PLURAL_OPTIONS -pluralonly ${VERBASK_LUPDATE_OPTIONS})

# English: lupdate (update_translations), lrelease and the resource :/i18n/verbask_en.qm.
qt_add_translations(${VERBASK_TRANSLATIONS_TARGET}
    TS_FILES ${VERBASK_I18N_DIR}/verbask_en.ts
    SOURCES ${VERBASK_I18N_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    LUPDATE_OPTIONS ${VERBASK_LUPDATE_OPTIONS})

# Russian plurals: lupdate with -pluralonly and lrelease under a target of their own (the
# catalogues' target has its <target>_lupdate and _lrelease already), then the resource
# :/i18n/verbask_ru.qm.
add_custom_target(verbask_plurals)
qt_add_lupdate(verbask_plurals
    TS_FILES ${VERBASK_I18N_DIR}/verbask_ru.ts
    SOURCES ${VERBASK_I18N_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    OPTIONS ${VERBASK_LUPDATE_PLURAL_OPTIONS})
qt_add_lrelease(verbask_plurals
    TS_FILES ${VERBASK_I18N_DIR}/verbask_ru.ts
    QM_FILES_OUTPUT_VARIABLE verbask_plurals_qm)
add_dependencies(${VERBASK_TRANSLATIONS_TARGET} verbask_plurals)
qt_add_resources(${VERBASK_TRANSLATIONS_TARGET} verbask_plurals
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${verbask_plurals_qm})

# The sources as a list file (one a line) for the catalogue check's own lupdate run.
string(REPLACE ";" "\n" verbask_i18n_source_lines "${VERBASK_I18N_SOURCES}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/i18n/sources.lst CONTENT "${verbask_i18n_source_lines}\n")
