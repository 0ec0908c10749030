# Each movie is a build target, made by tools/publish from the drawings and tunes of one folder.

set(publish_dir ${PROJECT_BINARY_DIR}/bin/Publish)
if(QUENVALE_MOVIES)
    set(publish_dir ${QUENVALE_MOVIES})
endif()
file(GLOB shared_art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.svg ${PROJECT_SOURCE_DIR}/art/*.abc)
add_custom_target(movies ALL)

# One movie already keeps every core busy; a second fills the gaps.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS publishing=2)

# add_movie(CLASS FOLDER FILE [THUMBNAIL...]): files are named from the Publish folder.
function(add_movie class folder file)
    if(QUENVALE_MOVIES)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/art/* ${PROJECT_SOURCE_DIR}/${folder}/*.abc)
    list(TRANSFORM ARGN PREPEND ${publish_dir}/ OUTPUT_VARIABLE thumbnails)
    add_custom_command(
        OUTPUT ${publish_dir}/${file} ${thumbnails}
        COMMAND publish ${class} ${folder} ${publish_dir}/${file} ${thumbnails} --cache ${PROJECT_BINARY_DIR}/baked
        DEPENDS publish ${sources} ${shared_art}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Publishing ${folder} as ${file}"
        JOB_POOL publishing
        VERBATIM)
    add_custom_target(${class}_movie DEPENDS ${publish_dir}/${file})
    add_dependencies(movies ${class}_movie)
endfunction()

# add_room(ROW FOLDER FUNCTION): the editions of a room share its folder and its library.
function(add_room row folder function)
    if(QUENVALE_ROWS AND NOT row IN_LIST QUENVALE_ROWS)
        return()
    endif()
    string(REPLACE "/" "_" library ${folder})
    if(NOT TARGET ${library})
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        add_library(${library} ${sources})
        if(folder MATCHES "^timeline_rooms/")
            target_link_libraries(${library} PUBLIC timeline_rooms)
        else()
            target_link_libraries(${library} PUBLIC runtime)
        endif()
        set_property(GLOBAL APPEND PROPERTY room_libraries ${library})
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY room_rows "ROOM(${row}, \"${folder}\", ${function})\n")
    set_property(GLOBAL APPEND PROPERTY listed_rows ${row})
    string(REGEX REPLACE "^(.)$" "0\\1" two_digits ${row})
    add_movie(${function} ${folder} "Quenvale - ${two_digits}.movie" Thumb/${row}.png)
endfunction()
