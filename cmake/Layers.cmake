# Makes the current folder's `folder` a library whose headers are included as "<folder>/...". Each layer has an include
# root of its own that holds nothing else, so including a layer that is not linked fails to build.
#
# With ORDER, the layer's sub-folders are ranked, and a source sees only its own sub-folder and those before it, so an
# include that points the wrong way within the layer fails to build too. Whoever links the layer sees all of them. Every
# sub-folder must be ranked.
#
# Layers are object libraries because components register themselves and nothing else may refer to them.
function(quillo_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ORDER")
    get_filename_component(source ${folder} ABSOLUTE)
    get_filename_component(name ${source} NAME)

    quillo_sources(sources ${source} RECURSE)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} OBJECT ${sources})

    if(NOT arg_ORDER)
        set(root ${CMAKE_BINARY_DIR}/include/${target})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
        target_include_directories(${target} PUBLIC ${root})
        return()
    endif()

    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${source} ${source}/*) # a folder that quillo_sources watches
    foreach(entry IN LISTS entries)
        if(NOT entry IN_LIST arg_ORDER)
            message(FATAL_ERROR "${source}/${entry} has no place in the order of ${target}")
        endif()
    endforeach()

    set(visible)
    foreach(part IN LISTS arg_ORDER)
        set(root ${CMAKE_BINARY_DIR}/include/${target}/${part})
        file(MAKE_DIRECTORY ${root}/${name})
        file(CREATE_LINK ${source}/${part} ${root}/${name}/${part} SYMBOLIC)
        list(APPEND visible ${root})
        target_include_directories(${target} INTERFACE ${root})

        quillo_sources(own ${source}/${part} RECURSE)
        if(own)
            set_source_files_properties(${own} PROPERTIES INCLUDE_DIRECTORIES "${visible}")
        endif()
    endforeach()
endfunction()
