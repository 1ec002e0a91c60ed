# wizard_embed_files(<output.cpp> <symbol> <base dir> <files...>)
# Generates a C++ source that holds the given files as byte arrays, looked up by their path
# relative to <base dir>. The data is compiled into the program; no file is read at run time.
function(wizard_embed_files output symbol base_dir)
  set(files ${ARGN})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DSYMBOL=${symbol} -DBASE_DIR=${base_dir}
            "-DFILES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    COMMENT "Embedding ${symbol}"
    VERBATIM)
endfunction()
