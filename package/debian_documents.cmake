# Debian's documents of the package: the copyright, the changelog and a manual page for each
# command, compressed with gzip -9n as Debian asks (-n: no name or time stamp, so every build
# gives the same bytes).
set(WIZARD_DEBIAN_REVISION 1)
set(WIZARD_DEBIAN_VERSION ${PROJECT_VERSION}-${WIZARD_DEBIAN_REVISION})
# The changelog's latest entry names the version the package is built as.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog WIZARD_CHANGELOG_TOP LIMIT_COUNT 1)
string(REGEX MATCH "^${WIZARD_PACKAGE_NAME} \\(([^)]*)\\)" WIZARD_CHANGELOG_ENTRY
       "${WIZARD_CHANGELOG_TOP}")
if(NOT CMAKE_MATCH_1 STREQUAL WIZARD_DEBIAN_VERSION)
  message(FATAL_ERROR "package/changelog starts with \"${WIZARD_CHANGELOG_TOP}\": its latest "
                      "entry must be version ${WIZARD_DEBIAN_VERSION} of ${WIZARD_PACKAGE_NAME}")
endif()
set(WIZARD_DOC_DIR usr/share/doc/${WIZARD_PACKAGE_NAME})
set(WIZARD_COMPRESSED_DOCS)
function(wizard_compressed_doc source output)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${output})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(WIZARD_COMPRESSED_DOCS ${WIZARD_COMPRESSED_DOCS} ${copy}.gz PARENT_SCOPE)
endfunction()
wizard_compressed_doc(${CMAKE_CURRENT_SOURCE_DIR}/changelog changelog.Debian)
foreach(command IN ITEMS quorvex-wizard quorvex-planner)
  configure_file(man/${command}.1.in ${CMAKE_CURRENT_BINARY_DIR}/man/${command}.1 @ONLY)
  wizard_compressed_doc(${CMAKE_CURRENT_BINARY_DIR}/man/${command}.1 ${command}.1)
endforeach()
add_custom_target(wizard_package_docs ALL DEPENDS ${WIZARD_COMPRESSED_DOCS})
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${WIZARD_DOC_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvex-wizard.1.gz
              ${CMAKE_CURRENT_BINARY_DIR}/quorvex-planner.1.gz
        DESTINATION usr/share/man/man1)
# The program folder stays in /opt, where vendors' packages keep theirs: lintian's tags about
# the files there are expected, and said so in the package.
install(FILES quorvex-wizard.lintian-overrides
        DESTINATION usr/share/lintian/overrides RENAME ${WIZARD_PACKAGE_NAME})
