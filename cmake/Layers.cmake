# Makes the current folder's `folder` a library whose headers are included as "<folder>/...". Each layer has an include
# root of its own that holds nothing else, so including a layer that is not linked fails to build.
#
# Layers are object libraries because components register themselves and nothing else may refer to them.
function(quillo_layer target folder)
    get_filename_component(source ${folder} ABSOLUTE)
    get_filename_component(name ${source} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${root})
endfunction()
