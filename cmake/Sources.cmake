# quillo_sources(variable folder [RECURSE]): the .cpp files in a folder, or at any depth in it with RECURSE.
#
# CMake runs again when a folder that was searched gains or loses an entry, which the build tool sees by the folder's
# time. A glob with CONFIGURE_DEPENDS would search again at every build instead, and say so each time.
function(quillo_sources variable folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "RECURSE" "" "")
    get_filename_component(folder ${folder} ABSOLUTE)
    set(folders ${folder})
    if(arg_RECURSE)
        file(GLOB_RECURSE entries LIST_DIRECTORIES true ${folder}/*)
        foreach(entry IN LISTS entries)
            if(IS_DIRECTORY ${entry})
                list(APPEND folders ${entry})
            endif()
        endforeach()
        file(GLOB_RECURSE sources ${folder}/*.cpp)
    else()
        file(GLOB sources ${folder}/*.cpp)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
