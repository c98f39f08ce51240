# verbask_add_subfolders()
#   Adds every folder directly below the current source folder that has a CMakeLists.txt,
#   in name order: each area of the tests and of the benchmarks keeps its own folder.
function(verbask_add_subfolders)
    file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _dirs)
    foreach(_dir IN LISTS _dirs)
        if(IS_DIRECTORY ${_dir} AND EXISTS ${_dir}/CMakeLists.txt)
            add_subdirectory(${_dir})
        endif()
    endforeach()
endfunction()
